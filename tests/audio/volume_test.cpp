// Effects and music at the volume steps: the two sliders of the menu's options panel, the
// music retry, the sound board and the make-food sound.

#include <gtest/gtest.h>

#include "audio/fill_bar_bgm.h"
#include "audio/fill_bar_sound.h"
#include "engine/scene.h"
#include "state/settings.h"
#include "tests/menu/menu_test_support.h"

namespace {

using menutest::DataDir;
using menutest::voicesOf;

// The object must exist and carry a Slider.
float sliderValue(headless::Host& host, const std::string& name) {
    return host.object(name)->get<engine::Slider>()->value();
}

// No settings are written beforehand, so this pins the defaults: step 1 for both sliders, which is
// 1 * 0.25 = 0.25 as volume and as slider position.
TEST(Volume, FirstStartPlaysEffectsAndMusicAtAQuarter) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    EXPECT_TRUE(menutest::sameColor(menutest::normalColor(host, "btn_eng"), menutest::kRed));
    EXPECT_TRUE(menutest::sameColor(menutest::normalColor(host, "btn_idn"), menutest::kGray));
    const auto music = voicesOf(host, "music_menu");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].volume, 0.25f);
    EXPECT_TRUE(music[0].loop);
    // The log names the step, not the volume: step 1 sounds at 0.25.
    EXPECT_TRUE(host.log().contains("bgm volume 1"));
    ASSERT_EQ(host.tap("btn_options"), "");
    ASSERT_EQ(voicesOf(host, "click").size(), 1u);
    EXPECT_EQ(voicesOf(host, "click")[0].volume, 0.25f);
    EXPECT_EQ(sliderValue(host, "slidervolume"), 0.25f);
    EXPECT_EQ(sliderValue(host, "sliderbgm"), 0.25f);
}

// Two hosts share one data directory. The inner scope destroys the first before the second starts,
// so whatever the second one knows has come from the stored files.
TEST(Volume, LanguageAndVolumesChosenInTheOptionsSurviveARestart) {
    DataDir dir;
    {
        headless::Host host(menutest::options(dir.path()));
        ASSERT_TRUE(host.start("Menu"));
        // From step 1, two presses up take the effects to 3 (0.75) and one press down takes the
        // music to 0. The close button must come last, because closing the panel is what stores
        // the settings.
        for (const char* button : {"btn_options", "btn_idn", "btn_sound_plus", "btn_sound_plus",
                                   "btn_bgm_minus", "btn_close_options"})
            ASSERT_EQ(host.tap(button), "") << button;
    }
    headless::Host next(menutest::options(dir.path()));
    ASSERT_TRUE(next.start("Menu"));
    EXPECT_TRUE(menutest::sameColor(menutest::normalColor(next, "btn_idn"), menutest::kRed));
    EXPECT_TRUE(menutest::sameColor(menutest::normalColor(next, "btn_eng"), menutest::kGray));
    EXPECT_EQ(sliderValue(next, "slidervolume"), 0.75f);
    EXPECT_EQ(sliderValue(next, "sliderbgm"), 0.0f);
    // At step 0 the music still has a voice, only at volume 0, so at(0) finds one.
    EXPECT_EQ(voicesOf(next, "music_menu").at(0).volume, 0.0f);
    ASSERT_EQ(next.tap("btn_options"), "");
    EXPECT_EQ(voicesOf(next, "click").at(0).volume, 0.75f);
}

// Checks both sides of the close: after the plus press the music is already at step 2 (0.5) while
// no settings file exists, and closing the panel then writes step 2.
TEST(Volume, StepChangesAreHeardAtOnceButStoredOnlyWhenThePanelCloses) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    ASSERT_EQ(host.tap("btn_options"), "");
    ASSERT_EQ(host.tap("btn_bgm_plus"), "");
    EXPECT_EQ(voicesOf(host, "music_menu").back().volume, 0.5f);
    EXPECT_FALSE(host.saves().exists("/settingsave.save"));
    ASSERT_EQ(host.tap("btn_close_options"), "");
    EXPECT_EQ(menutest::savedSettings(host)->bgmSetting, 2);
}

// One run of presses on a slider. The same cases serve the effects and the music, as both follow
// the same rules.
struct StepCase {
    const char* name;
    int savedStep;             // the step in the settings record at start
    std::vector<int> presses;  // +1 plus, -1 minus
    // Also the expected volume, as step * 0.25.
    int step;                  // the step afterwards
    // The slider position for `step`, a quarter for each step.
    float slider;
};

// Starts the menu with a chosen step already stored and the options panel open. Each test calls
// start() itself before it uses host_, which is null until then.
class VolumeSteps : public testing::TestWithParam<StepCase> {
  protected:
    void start() {
        host_ = std::make_unique<headless::Host>(menutest::options());
        menutest::writeMarker(*host_);
        // The last two arguments are the effects step and the music step. They are written before
        // the scene starts, so that the menu reads them as it loads.
        menutest::writeSettings(*host_, 1, GetParam().savedStep, GetParam().savedStep);
        ASSERT_TRUE(host_->start("Menu"));
        ASSERT_EQ(host_->tap("btn_options"), "");
    }
    std::unique_ptr<headless::Host> host_;
};

// A press at either end changes nothing but still clicks, so the number of clicks grows by one
// with each press whatever the step does.
TEST_P(VolumeSteps, EffectsSliderMovesByOneStepWithinZeroToFourAndClicks) {
    start();
    const StepCase& c = GetParam();
    for (int press : c.presses) {
        // Counted afresh before each press, since opening the panel has already clicked once.
        const size_t clicks = voicesOf(*host_, "click").size();
        ASSERT_EQ(host_->tap(press > 0 ? "btn_sound_plus" : "btn_sound_minus"), "");
        ASSERT_EQ(voicesOf(*host_, "click").size(), clicks + 1);
    }
    auto* effects = host_->object("slidervolume")->get<FillBarSound>();
    EXPECT_EQ(effects->getVolume(), c.step);
    EXPECT_EQ(sliderValue(*host_, "slidervolume"), c.slider);
    // The last click is heard at the new step, silent at step 0.
    EXPECT_EQ(voicesOf(*host_, "click").back().volume, c.step * 0.25f);
}

// Each press starts the music anew, even at either end where the step stays the same, so a new
// voice is expected every time.
TEST_P(VolumeSteps, MusicSliderMovesByOneStepWithinZeroToFourAndRestartsTheMusic) {
    start();
    const StepCase& c = GetParam();
    for (int press : c.presses) {
        const size_t starts = voicesOf(*host_, "music_menu").size();
        ASSERT_EQ(host_->tap(press > 0 ? "btn_bgm_plus" : "btn_bgm_minus"), "");
        ASSERT_EQ(voicesOf(*host_, "music_menu").size(), starts + 1);
    }
    EXPECT_EQ(host_->object("sliderbgm")->get<FillBarBGM>()->getVolume(), c.step);
    EXPECT_EQ(sliderValue(*host_, "sliderbgm"), c.slider);
    const auto music = voicesOf(*host_, "music_menu");
    EXPECT_EQ(music.back().volume, c.step * 0.25f);
    // Holds at step 0 as well: the music then runs on silently instead of stopping.
    EXPECT_TRUE(music.back().playing);
    // A restart stops the earlier voice: one music at a time.
    for (size_t i = 0; i + 1 < music.size(); ++i)
        EXPECT_FALSE(music[i].playing);
}

// UpAndDown goes from 3 through 2, 3, 4 and 3 to 2. UpPastTheTop goes from 1 through 2 and 3 to 4,
// where the last two presses leave it. StoredStepBeyondFour is held to 4 first, so one press down
// gives 3 and not 8. The case names become part of the test names, so they must be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, VolumeSteps,
    testing::Values(StepCase{"UpFromTheDefault", 1, {1}, 2, 0.5f},
                    StepCase{"UpAtTheTopStaysAtFour", 4, {1}, 4, 1.0f},
                    StepCase{"DownAtZeroStaysAtZero", 0, {-1}, 0, 0.0f},
                    StepCase{"UpPastTheTop", 1, {1, 1, 1, 1, 1}, 4, 1.0f},
                    StepCase{"DownPastZero", 2, {-1, -1, -1}, 0, 0.0f},
                    StepCase{"UpAndDown", 3, {-1, 1, 1, -1, -1}, 2, 0.5f},
                    // A stored step out of range (a damaged but readable record) is held to 4.
                    StepCase{"StoredStepBeyondFour", 9, {-1}, 3, 0.75f}),
    [](const testing::TestParamInfo<StepCase>& c) { return std::string(c.param.name); });

// Quarters are exact in binary floating point, so the volumes can be compared with EXPECT_EQ.
// Steps outside 0 to 4 are checked for the slider alone, where both 5 and -1 give the full
// position.
TEST(Volume, StepsMapToVolumesAndSliderPositions) {
    const std::vector<std::pair<int, float>> positions = {
        {0, 0.0f}, {1, 0.25f}, {2, 0.5f}, {3, 0.75f}, {4, 1.0f}, {5, 1.0f}, {-1, 1.0f}};
    for (const auto& [step, position] : positions)
        EXPECT_EQ(state::sliderPositionForStep(step), position) << step;
    for (int step = 0; step <= 4; ++step)
        EXPECT_EQ(state::volumeForStep(step), step * 0.25f);
}

// Effects at step 0 and music at step 1 show that the two settings act apart from each other.
TEST(Volume, AtStepZeroEveryEffectIsSilentAndTheMusicIsNot) {
    headless::Host host(menutest::options());
    menutest::writeMarker(host);
    menutest::writeSettings(host, 1, 0, 1);
    ASSERT_TRUE(host.start("Menu"));
    for (const char* op :
         {"FillBarSound.playSound", "FillBarSound.playSlideSound", "FillBarSound.playCookSound"})
        ASSERT_EQ(host.press("slidervolume", op), "");
    // A silent effect is still started: each clip has its one voice, at volume 0.
    for (const char* clip : {"click", "slide", "cook"}) {
        ASSERT_EQ(voicesOf(host, clip).size(), 1u) << clip;
        EXPECT_EQ(voicesOf(host, clip)[0].volume, 0.0f) << clip;
    }
    EXPECT_EQ(voicesOf(host, "music_menu").at(0).volume, 0.25f);
}

// With the effects at step 2 and the music at step 1, a volume of 0.5 can only come from the
// effects step.
TEST(Volume, EffectsOfTheCafePlayOnceEachAtTheEffectsStep) {
    headless::Host host(menutest::options());
    menutest::writeMarker(host);
    menutest::writeSettings(host, 1, 2, 1);
    ASSERT_TRUE(host.start("Menu"));
    ASSERT_EQ(host.press("slidervolume", "FillBarSound.playSlideSound"), "");
    ASSERT_EQ(host.press("slidervolume", "FillBarSound.playCookSound"), "");
    for (const char* clip : {"slide", "cook"}) {
        const auto v = voicesOf(host, clip);
        ASSERT_EQ(v.size(), 1u) << clip;
        EXPECT_EQ(v[0].volume, 0.5f) << clip;
        EXPECT_FALSE(v[0].loop) << clip;
    }
}

TEST(MusicRetry, MusicAskedForBeforeTheSliderHasItsSourcesStartsOnTheRetryASecondLater) {
    // The stand-in screen puts its controller first, as the café does.
    headless::HostOptions o = menutest::options();
    // The scene asks for its music while the music slider has no sources yet, which makes the
    // first attempt fail.
    o.extraScenes.push_back(
        {"StandIn",
         "placeholder.json",
         {{"scene", "StandIn"}, {"about", "A stand-in"}, {"music", "music_story"}}});
    headless::Host host(o);
    ASSERT_TRUE(host.start("StandIn"));
    EXPECT_EQ(host.log().count("bgm failure, retrying"), 1u);
    EXPECT_TRUE(voicesOf(host, "music_story").empty());
    // A second is 60 frames here: after 59 the music must still be missing, and the next frame
    // brings it.
    host.frames(59);
    EXPECT_TRUE(voicesOf(host, "music_story").empty());
    host.frames(1);
    ASSERT_EQ(voicesOf(host, "music_story").size(), 1u);
    EXPECT_EQ(voicesOf(host, "music_story")[0].volume, 0.25f);
    EXPECT_TRUE(voicesOf(host, "music_story")[0].loop);
    // Still one failure but two volume lines: the retry ran and did not fail.
    EXPECT_EQ(host.log().count("bgm failure, retrying"), 1u);
    EXPECT_EQ(host.log().count("bgm volume 1"), 2u);
}

// The press asks for music while a retry is already pending. It must not add a second chain: two
// chains would log 2 + 2 * 3 = 8 failures in these 3 seconds, where one logs 2 + 3 = 5.
TEST(MusicRetry, RetriesEverySecondWhileTheSourcesAreMissingOneChainAtATime) {
    headless::Host host(menutest::testSceneOptions());
    ASSERT_TRUE(host.start("NoSources"));
    ASSERT_EQ(host.press("sliderbgm", "FillBarBGM.playBgm"), "");
    host.seconds(3);
    // The start at creation, the press, and one retry a second since.
    EXPECT_EQ(host.log().count("bgm failure, retrying"), 5u);
    EXPECT_TRUE(host.audio().voices.empty());
}

// Each operation must return normally and start no voice, including the volume button's, which
// changes the step as well as clicking.
TEST(MissingSources, EffectsAreIgnoredWithoutSources) {
    headless::Host host(menutest::testSceneOptions());
    ASSERT_TRUE(host.start("NoSources"));
    for (const char* op : {"FillBarSound.playSound", "FillBarSound.playSlideSound",
                           "FillBarSound.playCookSound", "FillBarSound.addVolume"})
        ASSERT_EQ(host.press("slidervolume", op), "");
    ASSERT_EQ(host.press("kitchencanvas", "SoundCook.playCookSound"), "");
    EXPECT_TRUE(host.audio().voices.empty());
}

// The volumes 0.75 and 0.5 differ from the 0.25 of a first start, which tells the sources' own
// volumes from the effects and music steps.
TEST(SoundBoard, StartsItsMusicLoopingAndPlaysEachClipOnceAtItsSourcesVolume) {
    headless::Host host(menutest::testSceneOptions());
    ASSERT_TRUE(host.start("SoundBoard"));
    const auto music = voicesOf(host, "music_story");
    ASSERT_EQ(music.size(), 1u);
    EXPECT_TRUE(music[0].loop);
    EXPECT_EQ(music[0].volume, 0.75f);
    for (const char* op : {"soundManager.clicked", "soundManager.cook", "soundManager.slide"})
        ASSERT_EQ(host.press("Main Camera", op), "");
    for (const char* clip : {"click", "cook", "slide"}) {
        ASSERT_EQ(voicesOf(host, clip).size(), 1u) << clip;
        EXPECT_EQ(voicesOf(host, clip)[0].volume, 0.5f) << clip;
        EXPECT_FALSE(voicesOf(host, clip)[0].loop) << clip;
    }
}

TEST(MakeFoodSound, AMakeRequestNeverCutsOffAnEffectThatIsPlaying) {
    menutest::DataDir dir;
    headless::Host host(menutest::testSceneOptions(dir.path()));
    // Effects at step 3, so the make sound is expected at 3 * 0.25 = 0.75.
    menutest::writeSettings(host, 1, 3, 1);
    ASSERT_TRUE(host.start("SoundBoard"));
    ASSERT_EQ(host.press("Main Camera", "soundManager.cook"), "");
    // Taken after the cook effect has started, so the comparisons below see only what the make
    // requests add.
    const size_t voices = host.audio().voices.size();
    // Unloaded, the request has no sound of its own.
    ASSERT_EQ(host.press("Main Camera", "SoudScript.playSound"), "");
    EXPECT_EQ(host.audio().voices.size(), voices);
    // Loaded, it plays its clip once at the effects step, beside the effect.
    ASSERT_EQ(host.press("Main Camera", "SoudScript.LoadSetting"), "");
    ASSERT_EQ(host.press("Main Camera", "SoudScript.playSound"), "");
    ASSERT_EQ(host.audio().voices.size(), voices + 1);
    EXPECT_EQ(host.audio().voices.back().clip, "click");
    EXPECT_EQ(host.audio().voices.back().volume, 0.75f);
    // Covers the music and the cook effect too: the new voice must not have stopped either.
    for (const auto& v : host.audio().voices)
        EXPECT_TRUE(v.playing) << v.clip;
}

}  // namespace

namespace {

// Stopped voices stay in the list, so `loop` alone would count earlier tracks as well; `playing`
// leaves them out, and `loop` leaves out the effects.
size_t loopsPlaying(headless::Host& host) {
    size_t n = 0;
    for (const auto& v : host.audio().voices)
        if (v.loop && v.playing) ++n;
    return n;
}

// Each scene's music ends with its scene: going from the menu to another scene and back never
// leaves an earlier track looping under the new one.
TEST(Music, EndsWithItsScene) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    ASSERT_EQ(loopsPlaying(host), 1u);
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.KeChat"), "");
    // The scene change takes a while, so the test lets time pass before it looks at the scene name
    // and the voices.
    host.seconds(2);
    ASSERT_EQ(host.sceneName(), "SceneConversation1");
    EXPECT_FALSE(voicesOf(host, "music_menu").at(0).playing);
    EXPECT_TRUE(voicesOf(host, "music_story").at(0).playing);
    EXPECT_EQ(loopsPlaying(host), 1u);
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.KembaliKeMenu"), "");
    host.seconds(1);
    ASSERT_EQ(host.sceneName(), "Menu");
    EXPECT_FALSE(voicesOf(host, "music_story").at(0).playing);
    // Two menu voices by now: the one stopped on leaving and the one started on return. Only the
    // second still loops, which the next check confirms.
    EXPECT_EQ(voicesOf(host, "music_menu").size(), 2u);
    EXPECT_EQ(loopsPlaying(host), 1u);
}

}  // namespace
