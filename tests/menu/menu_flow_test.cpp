// The main menu end to end: the first-run decision, the first-language panel, the loading
// sequence, the panels, the privacy page, the way back to the menu and the walkable scene map.

#include <build_settings.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "engine/layout.h"
#include "engine/scene.h"
#include "tests/menu/menu_test_support.h"

namespace {

using menutest::DataDir;

TEST(FirstRun, PlayShowsTheLanguagePanelClearsThePreferencesAndLoadsNothing) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    // Preferences alone do not make a returning player:
    // OnePlayLoadsTheCafeWithTheLoadingPictureInFrontUntilReady also writes a marker and a
    // SaveChara record. Here both keys have to be gone after the press.
    host.prefs().setString("sysString", "1");
    host.prefs().setInt("cheesecake", 1);
    ASSERT_EQ(host.tap("btn_play"), "");
    EXPECT_EQ(menutest::layerOf(host, "FirstLang"), "Foreground");
    EXPECT_TRUE(host.prefs().keys().empty());
    // A second gives a load that should not have been started the time to show.
    host.seconds(1);
    EXPECT_EQ(host.sceneName(), "Menu");
    EXPECT_EQ(menutest::layerOf(host, "canvas_loading"), "Default");
    // The panel lies over the whole menu.
    EXPECT_NE(menutest::whyNotTappable(host, "btn_options"), "");
    // whyNotTappable() gives an empty string when a tap would get through, so the panel's own
    // button is free while the menu's is not.
    EXPECT_EQ(menutest::whyNotTappable(host, "btn_firstlang_play"), "");
}

TEST(FirstRun, TheChosenLanguageIsSavedAtOnceAndPlayStartsAraIntroduction) {
    DataDir dir;
    {
        // The inner block ends the first run before the second host opens the same directory, and
        // dir outlives both.
        headless::Host host(menutest::options(dir.path()));
        ASSERT_TRUE(host.start("Menu"));
        ASSERT_EQ(host.tap("btn_play"), "");
        ASSERT_EQ(host.tap("btn_firstlang_idn"), "");
        EXPECT_TRUE(
            menutest::sameColor(menutest::normalColor(host, "btn_firstlang_idn"), menutest::kRed));
        EXPECT_TRUE(
            menutest::sameColor(menutest::normalColor(host, "btn_firstlang_eng"), menutest::kGray));
        // Read before play is pressed: choosing a language writes the record by itself. 0 is
        // Indonesian, and the two sound settings are at 1.
        const auto saved = menutest::savedSettings(host);
        ASSERT_TRUE(saved);
        EXPECT_EQ(*saved,
                  (nrbf::MainSettingSave{.langSetting = 0, .soundSetting = 1, .bgmSetting = 1}));
        ASSERT_EQ(host.tap("btn_firstlang_play"), "");
        EXPECT_NE(menutest::framesUntilSceneChanges(host), -1);
        EXPECT_EQ(host.sceneName(), "araIntroduced");
    }
    // The introduction, and every later start, read the language from the record.
    headless::Host next(menutest::options(dir.path()));
    ASSERT_TRUE(next.start("Menu"));
    EXPECT_TRUE(menutest::sameColor(menutest::normalColor(next, "btn_idn"), menutest::kRed));
    EXPECT_TRUE(menutest::sameColor(menutest::normalColor(next, "btn_eng"), menutest::kGray));
}

TEST(FirstRun, PlayPressedTwiceWithoutChoosingTakesTheNewPlayerPath) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    ASSERT_EQ(host.tap("btn_play"), "");
    // The panel now lies over the menu's play button, so a tap could not reach it; the second
    // press goes to the handler directly.
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.CekMulaiPermainan"), "");
    EXPECT_NE(menutest::framesUntilSceneChanges(host), -1);
    EXPECT_EQ(host.sceneName(), "araIntroduced");
    EXPECT_FALSE(host.saves().exists("/settingsave.save"));
}

TEST(ReturningPlayer, OnePlayLoadsTheCafeWithTheLoadingPictureInFrontUntilReady) {
    DataDir dir;
    headless::Host host(menutest::options(dir.path()));
    menutest::writeMarker(host);
    // The marker, this record and the preference together stand for a player who has been here
    // before; a record with default values is enough.
    menutest::writeRecord(host, nrbf::SaveChara{});
    host.prefs().setString("sysString", "1");
    ASSERT_TRUE(host.start("Menu"));
    ASSERT_EQ(host.tap("btn_play"), "");
    int loadingFrames = 0;
    // Runs for as long as the menu is still there, at most 30 frames, so a load that never ends
    // fails below instead of hanging.
    while (host.sceneName() == "Menu" && loadingFrames < 30) {
        EXPECT_EQ(menutest::layerOf(host, "ara_hp_loading"), "Convo");
        EXPECT_EQ(menutest::layerOf(host, "canvas_loading"), "Convo");
        const auto frame = engine::layoutScene(host.scene(), host.game().viewport());
        ASSERT_FALSE(frame.items.empty());
        // Items are laid out from back to front, so the last one is what the player sees on top.
        EXPECT_EQ(frame.items.back().object->name(), "ara_hp_loading");
        EXPECT_NE(menutest::whyNotTappable(host, "btn_play").find("covered"), std::string::npos);
        host.frames(1);
        ++loadingFrames;
    }
    // Without this a scene change within the press itself would skip the loop and its checks
    // unnoticed.
    EXPECT_GT(loadingFrames, 0);
    EXPECT_EQ(host.sceneName(), "Level1");
    // "(missing)" is what layerOf() gives for an object that the scene does not have; the language
    // panel went with the menu.
    EXPECT_EQ(menutest::layerOf(host, "FirstLang"), "(missing)");
    // A returning player keeps the preferences.
    EXPECT_TRUE(host.prefs().hasKey("sysString"));
}

struct PanelCase {
    const char* open;
    const char* close;
    const char* panel;
};

class MenuPanel : public testing::TestWithParam<PanelCase> {};

TEST_P(MenuPanel, OpensInFrontAndClosesBehind) {
    const PanelCase& c = GetParam();
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    EXPECT_EQ(menutest::layerOf(host, c.panel), "Default");
    ASSERT_EQ(host.tap(c.open), "");
    EXPECT_EQ(menutest::layerOf(host, c.panel), "Convo");
    // An open panel must keep taps from the menu below it, and give the play button back once it
    // is closed.
    EXPECT_NE(menutest::whyNotTappable(host, "btn_play"), "");
    ASSERT_EQ(host.tap(c.close), "");
    EXPECT_EQ(menutest::layerOf(host, c.panel), "Default");
    EXPECT_EQ(menutest::whyNotTappable(host, "btn_play"), "");
    EXPECT_EQ(menutest::voicesOf(host, "click").size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Panels, MenuPanel,
                         testing::Values(PanelCase{"btn_options", "btn_close_options", "Options"},
                                         PanelCase{"btn_about", "btn_close_about", "canvas_about"},
                                         PanelCase{"btn_comingsoon", "btn_close_comingsoon",
                                                   "comingsoon"}));

TEST(MenuPanels, ClosingTheOptionsSavesTheSettingsAndAboutShowsTheVersion) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    ASSERT_EQ(host.tap("btn_about"), "");
    std::string shown;
    // Only the direct children of this one box are read, so the version label has to stay among
    // them.
    for (engine::GameObject* c : host.object("canvas_about")->child(1)->child(0)->children())
        if (auto* t = c->get<engine::Text>()) shown += t->text + "\n";
    EXPECT_NE(shown.find(std::string("Version ") + build_settings::kVersion), std::string::npos);
    // Reading the about panel must not write settings; the file first appears when the options are
    // closed, even though nothing was changed in them.
    EXPECT_FALSE(host.saves().exists("/settingsave.save"));
    ASSERT_EQ(host.tap("btn_close_about"), "");
    ASSERT_EQ(host.tap("btn_options"), "");
    ASSERT_EQ(host.tap("btn_close_options"), "");
    EXPECT_EQ(host.log().count("Setting Saved"), 1u);
    EXPECT_TRUE(host.saves().exists("/settingsave.save"));
}

TEST(MenuPanels, PrivacyPolicyOpensTheBuildsAddressInTheBrowser) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    ASSERT_EQ(host.tap("btn_privacy"), "");
    EXPECT_EQ(host.browser().opened, std::vector<std::string>{build_settings::kPrivacyPolicyUrl});
    EXPECT_EQ(host.sceneName(), "Menu");
}

// Every press of a menu button is heard as exactly one click, at the effects volume.
TEST(MenuButtons, EveryPressClicksOnce) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    // The order matters: a button must be free when its turn comes. "btn_deletedata_no" follows
    // "btn_deletedata", each panel is closed before the next opens, and "btn_play" comes late
    // because its language panel covers the menu. "btn_firstlang_play" is last, as it leaves the
    // menu.
    const std::vector<std::string> presses = {"btn_options",       "btn_eng",
                                              "btn_idn",           "btn_sound_plus",
                                              "btn_sound_minus",   "btn_bgm_plus",
                                              "btn_bgm_minus",     "btn_deletedata",
                                              "btn_deletedata_no", "btn_close_options",
                                              "btn_about",         "btn_close_about",
                                              "btn_comingsoon",    "btn_close_comingsoon",
                                              "btn_privacy",       "btn_play",
                                              "btn_firstlang_eng", "btn_firstlang_idn",
                                              "btn_firstlang_play"};
    for (const std::string& button : presses) {
        const size_t before = menutest::voicesOf(host, "click").size();
        ASSERT_EQ(host.tap(button), "") << button;
        EXPECT_EQ(menutest::voicesOf(host, "click").size(), before + 1) << button;
    }
}

// The scenes that still stand in for their real ones, from the scene index.
std::vector<std::pair<std::string, std::string>> placeholderScenes() {
    // The index maps a scene's name to its source; entries that are not objects or name another
    // file are passed over. A missing or broken index makes parse() throw, so the tests fail
    // rather than run over nothing.
    std::ifstream in(headless::defaultResourceDir() + "/scenes/index.json");
    const auto index = nlohmann::json::parse(in);
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [name, source] : index.at("scenes").items())
        if (source.is_object() && source.value("file", "") == "placeholder.json")
            out.emplace_back(name, source.at("params").at("next").get<std::string>());
    return out;
}

// What the player reads is large enough: labels at least 36 canvas units, wrapped reading
// text at least 46; every object named as a button is one.
TEST(MenuLayout, TextSizesAndButtons) {
    // Placeholders join the menu for as long as the index lists them, so a scene drops out of this
    // check once its real one is in.
    std::vector<std::string> scenes = {"Menu"};
    for (const auto& [scene, next] : placeholderScenes())
        scenes.push_back(scene);
    for (const std::string& scene : scenes) {
        headless::Host host(menutest::options());
        ASSERT_TRUE(host.start(scene));
        for (const auto& o : host.scene().objects()) {
            if (auto* t = o->get<engine::Text>()) {
                EXPECT_GE(t->fontSize, t->wrap ? 46 : 36) << scene << ": " << o->path();
            }
            if (o->name().rfind("btn_", 0) == 0) {
                EXPECT_NE(o->get<engine::Button>(), nullptr) << o->path();
            }
        }
    }
}

// Where the object's tap area lies on the screen, in device pixels.
std::optional<engine::Rect> tapAreaOf(headless::Host& host, const std::string& name) {
    // Laid out afresh at each call, so the area is that of the panels as they stand now. A name
    // without a tap area gives nullopt, and of several with the same name the first is taken.
    const auto frame = engine::layoutScene(host.scene(), host.game().viewport());
    for (const auto& area : frame.taps)
        if (area.object && area.object->name() == name) return area.rect;
    return std::nullopt;
}

class PhoneShape : public testing::TestWithParam<std::pair<int, int>> {};

// Narrow, tall and wide screens show the whole menu and its panels, every button on screen
// and free to press.
TEST_P(PhoneShape, ShowsEveryButtonWholeAndFreeToPress) {
    headless::HostOptions o = menutest::options();
    // Width and height come from the pair in that order and must be set before the host is made
    // from the options.
    std::tie(o.screenWidth, o.screenHeight) = GetParam();
    headless::Host host(o);
    ASSERT_TRUE(host.start("Menu"));
    const engine::Rect screen{0, 0, static_cast<float>(o.screenWidth),
                              static_cast<float>(o.screenHeight)};
    // A failed ASSERT_TRUE leaves only this lambda, so the buttons after a missing one are still
    // checked.
    auto onScreen = [&](const std::string& name) {
        const auto r = tapAreaOf(host, name);
        ASSERT_TRUE(r) << name;
        // The area is an upright rectangle, so having its top left and bottom right corners on the
        // screen puts all of it there.
        EXPECT_TRUE(screen.contains({r->x, r->y}) && screen.contains({r->x + r->w, r->y + r->h}))
            << name;
        EXPECT_EQ(menutest::whyNotTappable(host, name), "") << name;
    };
    for (const char* b : {"btn_play", "btn_options", "btn_about", "btn_comingsoon", "btn_privacy"})
        onScreen(b);
    // The options' buttons can be pressed only while their panel is in front. It is closed again
    // below because it would cover the play button.
    ASSERT_EQ(host.tap("btn_options"), "");
    for (const char* b : {"btn_close_options", "btn_eng", "btn_idn", "btn_sound_minus",
                          "btn_sound_plus", "btn_bgm_minus", "btn_bgm_plus", "btn_deletedata"})
        onScreen(b);
    ASSERT_EQ(host.tap("btn_close_options"), "");
    ASSERT_EQ(host.tap("btn_play"), "");
    for (const char* b : {"btn_firstlang_eng", "btn_firstlang_idn", "btn_firstlang_play"})
        onScreen(b);
    // The buttons keep their place on the café front, below its sign, whatever the shape.
    const auto vp = host.game().viewport();
    const auto play = engine::canvasRect(*host.object("btn_play"), vp);
    const auto stage = engine::canvasRect(*host.object("menu_stage"), vp);
    ASSERT_TRUE(play && stage);
    // Measured from the stage and not from the screen, so the same number holds for each shape,
    // wherever the stage itself comes to lie.
    EXPECT_NEAR(play->y - stage->y, 1020, 1);
}

// The shapes run from narrow 1440 x 3200 (width 0.45 of the height) to wide 1536 x 2048 (0.75);
// the first two share one shape at different sizes.
INSTANTIATE_TEST_SUITE_P(Screens, PhoneShape,
                         testing::Values(std::pair{1080, 1920}, std::pair{720, 1280},
                                         std::pair{1080, 2340}, std::pair{1440, 3200},
                                         std::pair{1536, 2048}, std::pair{480, 800}));

TEST(SceneFlow, KeChatAndKembaliKeMenuLoadAtOnce) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.KeChat"), "");
    // Exactly one frame: the scene changes in the next one, with no loading sequence in between as
    // after play.
    EXPECT_EQ(menutest::framesUntilSceneChanges(host), 1);
    EXPECT_EQ(host.sceneName(), "SceneConversation1");
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.KembaliKeMenu"), "");
    EXPECT_EQ(menutest::framesUntilSceneChanges(host), 1);
    EXPECT_EQ(host.sceneName(), "Menu");
    EXPECT_EQ(menutest::voicesOf(host, "click").size(), 2u);
}

TEST(SceneFlow, EveryPlaceholderShowsItsNameAndLeadsOnAlongTheMap) {
    // Holds the exceptions: a placeholder not named here has to lead to "Level1". An entry whose
    // scene is no longer a placeholder is simply not asked for.
    const std::map<std::string, std::string> map = {{"araIntroduced", "tutorial"},
                                                    {"tutorial", "Level1"},
                                                    {"evanIntro", "tutorial"},
                                                    {"Level1", "Menu"},
                                                    {"SceneConversation1", "Menu"}};
    for (const auto& [scene, next] : placeholderScenes()) {
        // The chapter stand-ins lead back to the café.
        EXPECT_EQ(map.count(scene) ? map.at(scene) : "Level1", next) << scene;
        headless::Host host(menutest::options());
        ASSERT_TRUE(host.start(scene));
        std::string texts;
        for (const auto& o : host.scene().objects())
            if (auto* t = o->get<engine::Text>()) texts += t->text + "\n";
        // The line break added after each label makes the name match only at the end of a label:
        // "tutorial" is not found in one that goes on after the word.
        EXPECT_NE(texts.find(scene + "\n"), std::string::npos) << scene;
        EXPECT_NE(texts.find("Not built yet"), std::string::npos) << scene;
        ASSERT_EQ(host.tap("btn_next"), "") << scene;
        EXPECT_EQ(menutest::layerOf(host, "canvas_loading"), "Convo");
        EXPECT_NE(menutest::framesUntilSceneChanges(host), -1) << scene;
        EXPECT_EQ(host.sceneName(), next);
    }
}

// Along the placeholders that still stand in for Ara's introduction and the tutorial.
TEST(SceneFlow, ANewPlayerWalksFromTheMenuTowardsTheCafe) {
    std::set<std::string> placeholders;
    for (const auto& [scene, next] : placeholderScenes())
        placeholders.insert(scene);
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    for (const char* button : {"btn_play", "btn_firstlang_eng", "btn_firstlang_play"})
        ASSERT_EQ(host.tap(button), "") << button;
    const std::vector<std::string> way = {"araIntroduced", "tutorial", "Level1"};
    for (const std::string& expected : way) {
        ASSERT_NE(menutest::framesUntilSceneChanges(host), -1);
        ASSERT_EQ(host.sceneName(), expected);
        // The walk stops at the café or at the first scene that is no longer a placeholder,
        // because "btn_next" is known to be there only on placeholders. With both still in place
        // the way is araIntroduced, tutorial, Level1.
        if (expected == way.back() || !placeholders.count(expected)) break;
        ASSERT_EQ(host.tap("btn_next"), "") << expected;
    }
}

}  // namespace
