// Where a window keeps its saves when no folder is given on the command line and there is no
// home folder to write in: in ./marubel-data, which it says once on the terminal so that the
// player can find the saves again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "headless/host.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status = -1;
    std::string said;  // standard output and error together
};

// Runs the played window in `folder` under `env` (env's arguments: its options, then settings)
// until its first frame is drawn.
GameRun runWindow(const std::string& folder, const std::string& env) {
    const std::string command = "cd '" + folder + "' && env " + env + " '" + MARUBEL_GAME +
                                "' --startup-time 2>&1 </dev/null";
    GameRun run;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
            run.said.append(buf, n);
        run.status = pclose(p);
    }
    return run;
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

const std::string kResources = "MARUBEL_RES='" + headless::defaultResourceDir() + "'";

TEST(SavesFolder, WithNoHomeFolderToWriteInTheCurrentFolderKeepsThemAndIsNamedOnce) {
    struct Case {
        const char* name;
        std::string env;
    };
    const std::string window = kResources + " SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";
    for (const Case& c :
         {Case{"HOME unset", "-u XDG_DATA_HOME -u HOME " + window},
          Case{"HOME cannot be written in", "-u XDG_DATA_HOME HOME=/proc/self " + window}}) {
        SCOPED_TRACE(c.name);
        const std::string here = headless::makeTempDir("marubel-no-home");
        const GameRun run = runWindow(here, c.env);
        EXPECT_EQ(run.status, 0) << run.said;
        const std::string data = (fs::path(here) / "marubel-data").string();
        EXPECT_EQ(count(run.said, "keeping them in " + data + "\n"), 1u) << run.said;
        EXPECT_TRUE(fs::is_directory(data + "/saves")) << run.said;
        EXPECT_FALSE(fs::is_empty(data + "/saves"));
        fs::remove_all(here);
    }
}

}  // namespace
