// The game run from the command line keeps its log in the data folder and says on the terminal
// only what it was asked (a script's answers, the start-up time); with --verbose the very same
// log lines come on the terminal too. The played window (here its start-up run), a headless
// script and a window script alike.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless/host.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Runs the game with `args` on a fresh data folder; returns what it printed on standard output
// and the lines of its log file.
struct GameRun {
    std::vector<std::string> printed, logged;
};
GameRun runGame(const std::string& args, const std::string& script) {
    const std::string dir = headless::makeTempDir("marubel-quiet");
    const fs::path scriptFile = fs::path(dir) / "script.txt";
    std::ofstream(scriptFile) << script;
    const std::string command = std::string(MARUBEL_GAME) + " --data-dir " + dir + " " + args +
                                (script.empty() ? "" : " --script " + scriptFile.string()) +
                                " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        pclose(p);
    }
    std::ifstream log(fs::path(dir) / "marubel.log");
    const std::string logged((std::istreambuf_iterator<char>(log)),
                             std::istreambuf_iterator<char>());
    fs::remove_all(dir);
    return {splitLines(out), splitLines(logged)};
}

TEST(QuietTerminal, TheLogGoesToItsFileAndToTheTerminalOnlyWhenVerbose) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MARUBEL_RES", headless::defaultResourceDir().c_str(), 1);
    struct Way {
        const char* name;
        std::string args, script;
        std::string answer;  // how the one line the run prints of its own begins
    };
    const std::string script = "wait 2\nscene\nquit\n";
    for (const Way& way : {Way{"headless script", "--headless --scene Level1", script, "Level1"},
                           Way{"window script", "--scene Level1", script, "Level1"},
                           Way{"played window", "--startup-time", "", "startup: "}}) {
        SCOPED_TRACE(way.name);
        const GameRun quiet = runGame(way.args, way.script);
        ASSERT_EQ(quiet.printed.size(), 1u) << testing::PrintToString(quiet.printed);
        EXPECT_EQ(quiet.printed[0].rfind(way.answer, 0), 0u) << quiet.printed[0];
        ASSERT_GT(quiet.logged.size(), 2u);
        EXPECT_EQ(quiet.logged.front().rfind("Resources: ", 0), 0u) << quiet.logged.front();

        const GameRun verbose = runGame("--verbose " + way.args, way.script);
        std::vector<std::string> said;
        for (const std::string& line : verbose.printed)
            if (line.rfind(way.answer, 0) != 0) said.push_back(line);
        EXPECT_EQ(said.size() + 1, verbose.printed.size());
        EXPECT_EQ(said, verbose.logged);
    }
}

}  // namespace
