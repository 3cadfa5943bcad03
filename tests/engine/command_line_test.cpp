// The game's command line and scenario scripts.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/input.h"
#include "headless/host.h"
#include "headless/options.h"
#include "headless/script.h"
#include "tests/engine/test_components.h"

namespace {

// Drives the game from outside in two ways, by an argument list and by script text, and compares
// the result and the message each gives. Arguments are parsed without starting a game, while each
// script runs against a newly started host on the small scenes of the test data, with its output
// and errors caught in strings. The closing test feeds the back key to an input object by hand,
// with no host, ending the frames itself.
std::optional<headless::Options> parse(std::vector<const char*> args, std::string* error) {
    // The parser takes its arguments as main does, with the program name in slot 0. The count is
    // read after this insertion, so {"--seed", "7"} is passed as three entries.
    args.insert(args.begin(), "marubel");
    return headless::parseOptions(static_cast<int>(args.size()), args.data(), error);
}

TEST(CommandLine, ReadsEveryOption) {
    std::string error;
    auto o = parse(
        {"--data-dir", "/tmp/d", "--headless", "--seed", "7", "--ads", "fail", "--clock-offset",
         "-90.5", "--script", "-", "--screen", "720x1280", "--scene", "Level1"},
        &error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->ads, engine::HouseAds::Fill::Fail);
    // The value begins with a dash and must still be read as the number for --clock-offset, not as
    // another option.
    EXPECT_DOUBLE_EQ(o->clockOffsetSeconds, -90.5);
    EXPECT_EQ(o->script, "-");
    EXPECT_EQ(o->screenWidth, 720);
    EXPECT_EQ(o->scene, "Level1");
}

TEST(CommandLine, BadArgumentsSayWhat) {
    struct Case {
        std::vector<const char*> args;
        const char* expected;
    };
    // --seed fails in two ways, with no value and with one that is not a whole number, and each
    // has its own message. --headless alone is a known option, yet it is refused without --script.
    for (const Case& c :
         std::vector<Case>{{{"--frobnicate"}, "unknown argument \"--frobnicate\""},
                           {{"--seed"}, "--seed needs a number"},
                           {{"--seed", "x1"}, "--seed needs a whole number"},
                           {{"--ads", "maybe"}, "--ads needs fill or fail"},
                           {{"--clock-offset", "soon"}, "--clock-offset needs a number"},
                           {{"--screen", "big"}, "--screen needs WIDTHxHEIGHT"},
                           {{"--headless"}, "--headless needs --script"}}) {
        // A new string for each case, so a message left by an earlier one cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(parse(c.args, &error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

headless::HostOptions testOptions() {
    headless::HostOptions o;
    // MARUBEL_TEST_DATA must be defined by the build as a string, the directory that holds engine.
    o.resourceDir = std::string(MARUBEL_TEST_DATA) + "/engine";
    return o;
}

// Replaces out and err rather than adding to them, and returns the script's code: 0 when it ran
// through or quit, 1 on an error. With the last four entries null, screenshot, textcheck and play
// answer that they need a window.
int run(headless::Host& host, const std::string& script, std::string& out, std::string& err) {
    std::istringstream in(script);
    std::ostringstream o, e;
    int rc = headless::runScript(host, in, {o, e, nullptr, nullptr, nullptr, nullptr});
    out = o.str();
    err = e.str();
    return rc;
}

TEST(Scripts, DriveTheGameInSimulatedTime) {
    headless::Host host(testOptions());
    ASSERT_TRUE(host.start("Basic"));
    std::string out, err;
    auto before = host.clock().now();
    EXPECT_EQ(run(host,
                  "# a comment\nwait 60\nframes 6\ntap btn_ok\ndump btn_ok\nscene\n"
                  "press \"Main Camera\" Probe.hit pressed\nquit\nwait 1\n",
                  out, err),
              0)
        << err;
    // 60 s of wait and 6 frames at 60 a second make 60.1 s. The wait after quit must not run, or
    // this would be 61.1.
    EXPECT_NEAR((host.clock().now() - before).totalSeconds(), 60.1, 0.01);
    EXPECT_NE(out.find("\"name\":\"btn_ok\""), std::string::npos);
    EXPECT_NE(out.find("Basic\n"), std::string::npos);
    auto* probe = host.object("Main Camera")->get<enginetest::Probe>();
    // "ok" comes from the tap on btn_ok and "pressed" from the press line, in script order.
    EXPECT_EQ(probe->hits, (std::vector<std::string>{"ok", "pressed"}));
    EXPECT_EQ(probe->quitCount, 1);
}

TEST(Scripts, LoadAnotherSceneAndTellTheProcessMemory) {
    headless::Host host(testOptions());
    ASSERT_TRUE(host.start("Basic"));
    std::string out, err;
    EXPECT_EQ(run(host, "load Other\nscene\nmemory\n", out, err), 0) << err;
    EXPECT_NE(out.find("Other\n"), std::string::npos);
    EXPECT_NE(out.find("KB resident, "), std::string::npos) << out;
    EXPECT_EQ(out.find("memory: 0 KB"), std::string::npos) << "the kernel tells the memory";
}

TEST(Scripts, StopAtTheFirstErrorWithOneLine) {
    struct Case {
        const char* script;
        const char* expected;
    };
    for (const Case& c :
         std::vector<Case>{{"wait 1\njump 3\n", "script line 2: unknown command \"jump\""},
                           {"tap btn_hidden\n", "script line 1: \"btn_hidden\" is not visible"},
                           {"tap nobody\n", "no object \"nobody\""},
                           {"wait soon\n", "wait needs a number of seconds"},
                           {"swipe up\n", "swipe needs left or right"},
                           {"screenshot a.png\n", "screenshot needs a window"},
                           {"textcheck\n", "textcheck needs a window"},
                           {"play 1\n", "play needs a window"},
                           {"load Nowhere\n", "cannot load scene \"Nowhere\""}}) {
        // Each script gets its own host, so what a failed one did before stopping cannot affect
        // the next.
        headless::Host host(testOptions());
        ASSERT_TRUE(host.start("Basic"));
        std::string out, err;
        EXPECT_EQ(run(host, c.script, out, err), 1);
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
        // Exactly one newline: a script that went on after its first error, or a message of
        // several lines, would give more.
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    }
}

}  // namespace

namespace {

TEST(Input, AQuickTapOfTheBackKeyIsHeldForOneFrame) {
    engine::Input input;
    input.setBackHeld(true);
    input.setBackHeld(false);  // released before any frame ran
    // Both changes fell between two frames, so code that asks once a frame would miss the tap if
    // the release took effect at once.
    EXPECT_TRUE(input.backHeld());
    input.endFrame();
    EXPECT_FALSE(input.backHeld());
    input.setBackHeld(true);
    input.endFrame();
    EXPECT_TRUE(input.backHeld());  // held across frames while down
    input.setBackHeld(false);
    // This press has already lasted through an endFrame, so its release shows at once instead of
    // being held for another frame.
    EXPECT_FALSE(input.backHeld());
}

}  // namespace
