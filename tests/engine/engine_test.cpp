// The engine behaviours the game relies on, driven through small test scenes.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/atomic_file.h"
#include "engine/data_folder.h"
#include "engine/layout.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "headless/host.h"
#include "tests/engine/test_components.h"

namespace {

using enginetest::Probe;

// Points the host at the small scenes under the test data folder. dataDir stays unset, so each
// host works in a temporary folder of its own and no preferences or saves pass from one test to
// the next.
headless::HostOptions testOptions() {
    headless::HostOptions o;
    o.resourceDir = std::string(MARUBEL_TEST_DATA) + "/engine";
    return o;
}

// Neither the object nor the component is checked for null, so call this only while a scene whose
// Main Camera carries a Probe is running. Ask again after a scene change instead of holding on to
// the reference.
Probe& probe(headless::Host& host) {
    return *host.object("Main Camera")->get<Probe>();
}

TEST(Objects, FindingSeesOnlyActiveObjectsButChildrenByIndexSeeAll) {
    headless::Host host(testOptions());
    ASSERT_TRUE(host.start("Basic"));
    engine::Scene& s = host.scene();
    ASSERT_NE(s.find("twin"), nullptr);
    EXPECT_TRUE(s.find("twin")->activeSelf());
    // Tag lookup follows the same rule as find and leaves out inactive objects, whereas the child
    // count and child(3) below include the hidden cell.
    EXPECT_EQ(s.findWithTag("pair").size(), 1u);
    EXPECT_EQ(s.find("cell_hidden"), nullptr);
    engine::GameObject* row = s.find("row");
    ASSERT_EQ(row->childCount(), 4u);
    EXPECT_EQ(row->child(3)->name(), "cell_hidden");
    // One past the last of the four children gives null, so code may probe an index without
    // checking the count first.
    EXPECT_EQ(row->child(4), nullptr);
    // The 3 in the path is an index and not a name: the object it reaches is called cell_hidden.
    EXPECT_EQ(s.findPath("row/3"), row->child(3));
    EXPECT_EQ(row->child(2)->position().x, 2.0f);  // templates stamped with their parameters
    ASSERT_NE(s.find("cell_7"), nullptr);          // a template inside a template
    EXPECT_EQ(s.find("cell_7")->parent()->name(), "wrap_7");
    // Nothing is changed on cell_0 itself. Switching off the row is enough to hide it from find,
    // so activity has to be judged through the parents as well.
    row->setActive(false);
    EXPECT_EQ(s.find("cell_0"), nullptr);
    EXPECT_TRUE(probe(host).created);
}

// Lookups by type are remembered per object; a component added later must still be found,
// and the first of a type stays the answer.
TEST(Objects, ComponentLookupSeesComponentsAddedLater) {
    headless::Host host(testOptions());
    ASSERT_TRUE(host.start("Basic"));
    engine::GameObject& o = host.scene().createObject("late", nullptr);
    // These two misses are asked for on purpose before anything is added. If a remembered "none"
    // outlived addComponent, the lookups after it would still give null.
    EXPECT_EQ(o.get<engine::Text>(), nullptr);
    EXPECT_EQ(o.get<engine::Component>(), nullptr);
    auto& first = o.addComponent(std::make_unique<engine::Text>());
    EXPECT_EQ(o.get<engine::Text>(), &first);
    // A lookup by the base type matches any component and gives the one added first, so it is
    // remembered separately from the lookup for Text.
    EXPECT_EQ(o.get<engine::Component>(), &first);
    o.addComponent(std::make_unique<engine::Text>());
    auto& probe = o.addComponent(std::make_unique<Probe>());
    EXPECT_EQ(o.get<engine::Text>(), &first);
    EXPECT_EQ(o.get<Probe>(), &probe);
    EXPECT_EQ(o.getAll<engine::Text>().size(), 2u);
}

// A call by name tells a part the scene lacks (the game does without it) from a name that no
// component type has, which is a mistake in the code; a type registered twice is one as well.
TEST(Operations, AnAbsentPartIsAnAnswerAndAMisspeltNameAnError) {
    headless::Host host(testOptions());
    ASSERT_TRUE(host.start("Basic"));
    engine::GameObject* camera = host.object("Main Camera");
    // The name is the component type, a dot and the operation. Done means the operation ran, which
    // the recorded hit confirms.
    EXPECT_EQ(engine::callOperation(camera, "Probe.hit", "a"), engine::CallResult::Done);
    EXPECT_EQ(probe(host).hits, std::vector<std::string>{"a"});
    EXPECT_EQ(engine::callOperation(nullptr, "Probe.hit", "b"), engine::CallResult::NoTarget);
    engine::GameObject& bare = host.scene().createObject("bare", nullptr);
    EXPECT_EQ(engine::callOperation(&bare, "Probe.hit", "c"), engine::CallResult::NoComponent);
    // In turn: a wrong operation, a wrong component, a missing dot and an empty name. The target
    // is the camera, which has a Probe, so the error can come only from the name. The unchanged
    // hits afterwards show that nothing ran before the throw.
    for (const char* misspelt : {"Probe.hti", "Prob.hit", "Probehit", ""})
        EXPECT_THROW(engine::callOperation(camera, misspelt), engine::RegistryError) << misspelt;
    EXPECT_EQ(probe(host).hits, std::vector<std::string>{"a"});

    // The strict look-up of a name the code writes: a missing one is logged once and listed.
    EXPECT_EQ(probe(host).named("Main Camera"), camera);
    EXPECT_EQ(probe(host).named("no such object"), nullptr);
    EXPECT_EQ(probe(host).named("no such object"), nullptr);
    EXPECT_EQ(host.scene().missingNames(),
              std::vector<std::string>{"Probe names 'no such object'"});
    // Takes the lines that do not mention the name away from all lines, which leaves those that
    // do: with 4 lines of which 3 are about other things, the result is 1. Two failed look-ups
    // were made above, so the repeat stayed silent.
    EXPECT_EQ(host.log().lines.size() -
                  std::count_if(host.log().lines.begin(), host.log().lines.end(),
                                [](const std::string& l) {
                                    return l.find("no such object") == std::string::npos;
                                }),
              1u);

    // A registry of its own keeps the duplicate out of the one the other tests use. The second add
    // throws although its factory does the same as the first, so the name alone decides.
    engine::ComponentRegistry registry;
    registry.add({"Twice", [] { return std::make_unique<Probe>(); }, {}});
    EXPECT_THROW(registry.add({"Twice", [] { return std::make_unique<Probe>(); }, {}}),
                 engine::RegistryError);
}

// Spaces around the number, one sign and leading zeros are accepted, and 007 is read as decimal 7.
// Anything left over after the digits refuses the whole text instead of giving the part before it.
// 2147483647 is the largest 32-bit int; one more gives no value and does not wrap to a negative
// one.
TEST(Numbers, IntegersAreReadFromLabelsStrictly) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"200", 200},
        {"0", 0},
        {"007", 7},
        {" 12 ", 12},
        {"+5", 5},
        {"-3", -3},
        {"999999999", 999999999},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"+", std::nullopt}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(engine::parseInt(text), value) << '"' << text << '"';
}

TEST(Layers, DefaultHidesAPanelFromDrawingAndTapping) {
    headless::Host host(testOptions());
    ASSERT_TRUE(host.start("Basic"));
    // tap answers with an empty string when it worked and with the reason when it did not, so "not
    // empty" means refused here.
    EXPECT_NE(host.tap("btn_hidden"), "");
    EXPECT_EQ(host.tap("btn_ok"), "");
    host.object("behind")->setLayer("Convo");
    EXPECT_EQ(host.tap("btn_hidden"), "");
    // The first tap on btn_hidden left no entry, so a refused tap does not reach the button's
    // operation.
    EXPECT_EQ(probe(host).hits, (std::vector<std::string>{"ok", "hidden"}));
    // The panel in front now covers the button behind it.
    host.object("behind")->setLayer("Default");
    host.object("panel")->setOrder(-1);
    host.object("behind")->setLayer("Convo");
    // Looks for the word in the reason, so this also fails if the tap goes through and returns an
    // empty string.
    EXPECT_NE(host.tap("btn_ok").find("covered"), std::string::npos);
}

TEST(Sequences, WaitExactlyTheFramesAskedAndStop) {
    headless::Host host(testOptions());
    ASSERT_TRUE(host.start("Basic"));
    Probe& p = probe(host);
    std::vector<int64_t> ranAt;
    auto now = [&] { return host.scene().frameCount(); };
    int64_t start = now();
    // Time is turned into frames at 60 a second: 0.5 seconds is frame 30 and 20 seconds is frame
    // 1200. The three are registered in another order than they are due, and the expected list
    // follows the due times.
    p.after(0.5, [&] { ranAt.push_back(now() - start); });
    p.after(20, [&] { ranAt.push_back(now() - start); });
    p.nextFrame([&] { ranAt.push_back(now() - start); });
    auto stopped = p.after(1, [&] { ranAt.push_back(-1); });
    // Its second ends at frame 60, well inside the 1300 frames run next, so a -1 in the list would
    // show that the stop had no effect.
    p.stopSequence(stopped);
    host.frames(1300);
    EXPECT_EQ(ranAt, (std::vector<int64_t>{1, 30, 1200}));
    p.after(1, [&] { ranAt.push_back(-2); });
    p.after(2, [&] { ranAt.push_back(-3); });
    // Must cancel both waits just registered. They would end after 60 and 120 frames, and the 200
    // frames run next cover both, so the size staying at 3 is proof.
    p.stopAllSequences();
    host.frames(200);
    EXPECT_EQ(ranAt.size(), 3u);
}

TEST(Sequences, FixedStepsComeFiftyTimesASecond) {
    headless::Host host(testOptions());
    ASSERT_TRUE(host.start("Basic"));
    int steps = 0;
    // Each run registers the next, because nextFixedStep calls back once. It is a std::function so
    // that the lambda can pass itself on by name, and being captured by reference it must stay
    // alive while frames run.
    std::function<void()> step = [&] {
        ++steps;
        probe(host).nextFixedStep(step);
    };
    probe(host).nextFixedStep(step);
    // Sixty frames are one second of game time, in which fifty fixed steps fall, so some frames
    // run none. Tying the steps to frames would give 60.
    host.frames(60);
    EXPECT_EQ(steps, 50);
}

TEST(Scenes, ReplacementHappensAtTheEndOfTheFrame) {
    headless::Host host(testOptions());
    ASSERT_TRUE(host.start("Basic"));
    probe(host).nextFrame([&] {
        // Asks for the change from inside a running frame. The component making the call belongs
        // to the old scene, so that scene has to last until the frame is over; frames(1) covers
        // both the callback and the replacement.
        probe(host).switchScene("Other");
        EXPECT_EQ(host.sceneName(), "Basic");  // still the old scene inside the frame
    });
    host.frames(1);
    EXPECT_EQ(host.sceneName(), "Other");
    EXPECT_NE(host.object("other_marker"), nullptr);
}

TEST(Scenes, BackgroundLoadFinishesAfterAFewFrames) {
    headless::Host host(testOptions());
    ASSERT_TRUE(host.start("Basic"));
    auto load = host.game().loadSceneAsync("Other");
    int frames = 0;
    // The limit of 100 makes a load that never finishes fail the count below instead of hanging
    // the test. The old scene must stay current in each round until the load reports done.
    while (!load->isDone() && frames < 100) {
        EXPECT_EQ(host.sceneName(), "Basic");
        host.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, engine::Game::kBackgroundLoadFrames);
    EXPECT_EQ(host.sceneName(), "Other");
}

TEST(Scenes, QuitReachesEveryComponentOnce) {
    headless::Host host(testOptions());
    ASSERT_TRUE(host.start("Basic"));
    host.quit();
    // The probe is read after quit, so this relies on the scene still standing at that point.
    EXPECT_EQ(probe(host).quitCount, 1);
}

// One broken scene and a piece of the log line it must produce. Only a piece is compared, so the
// wording around it may change.
struct BadScene {
    const char* scene;
    const char* expected;
};

class BadScenes : public ::testing::TestWithParam<BadScene> {};

TEST_P(BadScenes, FailWithOneLineNamingFileObjectAndProblem) {
    headless::Host host(testOptions());
    EXPECT_FALSE(host.start(GetParam().scene));
    ASSERT_EQ(host.log().lines.size(), 1u);
    EXPECT_NE(host.log().lines[0].find(GetParam().expected), std::string::npos)
        << host.log().lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Engine, BadScenes,
    ::testing::Values(
        BadScene{"BadComponent",
                 "bad_component.json: object 'btn_play': unknown component 'Buton'"},
        BadScene{"BadOperation", "unknown operation \"Probe.nothing\""},
        BadScene{"BadTarget", "object that does not exist: \"Main Kamera\""},
        BadScene{"BadNumber",
                 "object 'Main Camera': Camera: field 'orthographicSize': must be a number"},
        BadScene{"BadJson", "bad_json.json: not valid JSON"},
        BadScene{"NoSuchScene", "no scene named \"NoSuchScene\""}));

TEST(Scenes, MissingPictureIsReportedOnceAndTheSceneStillLoads) {
    headless::Host host(testOptions());
    // Unlike the mistakes in BadScenes, a missing picture does not stop the load: start still
    // succeeds and the log names the picture, file, object and component.
    ASSERT_TRUE(host.start("MissingPicture"));
    EXPECT_EQ(
        host.log().count(
            "missing picture 'no_such_picture' (missing_picture.json: object 'logo': Sprite)"),
        1u);
}

TEST(Files, AtomicWriteLeavesTheOldFileWhenItCrashesMidway) {
    std::string dir = headless::makeTempDir("marubel-atomic");
    engine::CaptureLog log;
    engine::DataFolder data(dir, log);
    engine::DiskSaveDirectory& saves = data.saves();
    std::vector<uint8_t> oldBytes(100, 1), newBytes(100, 2);
    ASSERT_TRUE(saves.write("/coinsave.save", oldBytes));
    // Applies to the next write alone, breaking it off after 37 of 100 bytes; the third write
    // succeeds without any reset. Old and new content differ in every byte, so a mixture would
    // show. In contrast to a write the disk refuses, the new content is not kept for readers here:
    // read gives the old bytes.
    saves.crashNextWriteAfter(37);
    EXPECT_FALSE(saves.write("/coinsave.save", newBytes));
    EXPECT_EQ(saves.read("/coinsave.save"), oldBytes);
    ASSERT_TRUE(saves.write("/coinsave.save", newBytes));
    EXPECT_EQ(saves.read("/coinsave.save"), newBytes);
    std::filesystem::remove_all(dir);
}

TEST(Files, PreferenceStorePersistsAcrossRuns) {
    std::string dir = headless::makeTempDir("marubel-prefs");
    engine::CaptureLog log;
    {
        engine::DataFolder data(dir, log);
        engine::PreferenceStore& prefs = data.prefs();
        prefs.setInt("convostory", 2);
        prefs.setFloat("sysSecond", 42.5f);
        prefs.setString("sysString", "638712345678901234");
        prefs.setString("gone", "x");
        prefs.deleteKey("gone");
    }
    // Held by pointer so that reset() can end this run at a chosen point. The deleteAll before it
    // has to be on disk before the last folder opens the same directory and looks for keys.
    auto next = std::make_unique<engine::DataFolder>(dir, log);
    engine::PreferenceStore& again = next->prefs();
    EXPECT_EQ(again.getInt("convostory"), 2);
    EXPECT_EQ(again.getFloat("sysSecond"), 42.5f);
    EXPECT_EQ(again.getString("sysString"), "638712345678901234");
    EXPECT_FALSE(again.hasKey("gone"));
    EXPECT_EQ(again.getInt("sysString", -1), -1);  // a key of another kind gives the default
    again.deleteAll();
    next.reset();
    EXPECT_TRUE(engine::DataFolder(dir, log).prefs().keys().empty());
    std::filesystem::remove_all(dir);
}

TEST(DateTimes, BinaryFormRoundTripsAndSpansCountClockComponents) {
    auto a = engine::DateTime::fromCivil(2026, 12, 23, 6, 45, 12, 1234567);
    auto back = engine::DateTime::parseBinaryText(a.toBinaryText());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, a);
    EXPECT_EQ(back->toString(), "2026-12-23 06:45:12");
    auto b = engine::DateTime::fromCivil(2026, 12, 24, 6, 45, 42, 1234567);
    // The two times are one day and 30 seconds apart, with the same fraction, which cancels out.
    // hours() and seconds() give the parts left after whole days, 0 and 30, whereas totalSeconds()
    // covers the whole span: 86400 + 30 = 86430.
    auto span = b - a;
    EXPECT_EQ(span.days(), 1);
    EXPECT_EQ(span.hours(), 0);
    EXPECT_EQ(span.seconds(), 30);
    EXPECT_DOUBLE_EQ(span.totalSeconds(), 86430);
    EXPECT_FALSE(engine::DateTime::parseBinaryText("12a"));
    EXPECT_FALSE(engine::DateTime::parseBinaryText(""));
}

TEST(Layout, PanelInsetsAndScaleFactorPlaceInterfaceObjects) {
    engine::RectTransform r;
    // With a size of 0 the rectangle's lower edge lies exactly at the inset, so resolving against
    // a parent that starts at 0 gives y = 220. A parent starting elsewhere would shift that result
    // but not the inset read back below.
    r.setInsetAndSizeFromParentEdge(engine::Edge::Bottom, 220, 0);
    engine::Rect parent{0, 0, 1080, 1920};
    EXPECT_EQ(r.resolve(parent).y, 220);
    EXPECT_EQ(r.insetFromParentEdge(engine::Edge::Bottom), 220);
    r.setInsetAndSizeFromParentEdge(engine::Edge::Left, 600, 0);
    EXPECT_EQ(r.resolve(parent).x, 600);
}

}  // namespace

namespace {

// A long run's log and recorded sounds keep their latest entries and stay flat.
TEST(LongRunRecords, TheLogAndTheRecordedSoundsKeepTheirLatestAndStayBounded) {
    engine::CaptureLog log(100);
    for (int i = 0; i < 1000; ++i)
        log.line("line " + std::to_string(i));
    EXPECT_LE(log.lines.size(), 200u);
    EXPECT_EQ(log.lines.back(), "line 999");
    EXPECT_TRUE(log.contains("line 950"));
    EXPECT_EQ(log.dropped() + log.lines.size(), 1000u);

    engine::RecordingAudio audio;
    // Played first, so by age alone it would be the first record to go when the clicks overflow
    // the list. It has to survive because it is still playing.
    const int music = audio.play("music", 1, true);
    int last = 0;
    for (size_t i = 0; i < 5 * engine::RecordingAudio::kKeptVoices; ++i)
        last = audio.play("click", 1, false);
    EXPECT_LE(audio.voices.size(), 2 * engine::RecordingAudio::kKeptVoices);
    EXPECT_TRUE(audio.isPlaying(music));  // the music still playing is kept and reachable
    audio.setVolume(music, 0.5f);
    // The music is still the oldest record, now at the front, and its id must keep reaching it
    // after the records behind it were thinned out.
    EXPECT_EQ(audio.voices.front().volume, 0.5f);
    audio.stop(music);
    EXPECT_FALSE(audio.isPlaying(music));
    EXPECT_EQ(audio.voices.back().id, last);
}

}  // namespace
