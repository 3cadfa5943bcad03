// SIGINT and SIGTERM end the game binary as quitting does, in each of its ways to run: the
// process exits normally and the preference store holds the last moment the café logged (the
// write-behind store keeps a change up to a second, so only a flush at quit puts it there).
// The game is started with SIGINT ignored, as a script's background job is, and signalled
// while it sleeps: the script readers wait for their next line, the played game between frames.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/basic_services.h"
#include "engine/data_folder.h"
#include "engine/date_time.h"
#include "headless/host.h"
#include "state/pref_keys.h"

namespace {

constexpr int kPatienceMs = 20'000;  // guards against a game that never answers or never ends
const std::string kMomentLine = "Saving this date to prefs: ";

class Game {
  public:
    Game(const std::vector<std::string>& args, const std::string& dataDir) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        // --verbose: the moments it saves are read from its log lines.
        std::vector<std::string> all{MARUBEL_GAME, "--verbose", "--data-dir",
                                     dataDir,      "--scene",   "Level1"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            signal(SIGINT, SIG_IGN);  // as a shell script's background job starts
            dup2(in[0], 0);
            dup2(out[1], 1);
            int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, 2);
            for (int fd : {in[0], in[1], out[0], out[1], quiet})
                close(fd);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    ~Game() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (in_ >= 0) close(in_);
        if (out_ >= 0) close(out_);
    }

    void send(const std::string& text) {
        ASSERT_EQ(write(in_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }

    // The next line the game prints, or nothing at its end (or when it says nothing for long).
    std::optional<std::string> line(int patienceMs = kPatienceMs) {
        while (true) {
            if (auto end = buffer_.find('\n'); end != std::string::npos) {
                std::string l = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                if (l.rfind(kMomentLine, 0) == 0) lastMoment = l.substr(kMomentLine.size());
                return l;
            }
            pollfd p{out_, POLLIN, 0};
            if (poll(&p, 1, patienceMs) <= 0) return std::nullopt;
            char chunk[4096];
            ssize_t n = read(out_, chunk, sizeof chunk);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<size_t>(n));
        }
    }
    bool readUntil(const std::string& wanted) {
        while (auto l = line())
            if (*l == wanted || l->rfind(wanted, 0) == 0) return true;
        return false;
    }

    // The exit status once the game ended, or nothing when it outlived the patience.
    std::optional<int> end() {
        for (int waited = 0; waited < kPatienceMs; waited += 50) {
            while (line(0)) {
            }  // what it logs while quitting
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                while (line(0)) {
                }
                ended_ = true;
                return status;
            }
            usleep(50'000);
        }
        return std::nullopt;
    }

    pid_t pid() const { return pid_; }
    std::string lastMoment;

  private:
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1;
    std::string buffer_;
    bool ended_ = false;
};

struct Way {
    const char* name;
    std::vector<std::string> args;
    bool script;
};

// Starts the game one way on `dir`, signals it while it waits, and checks how it ended.
void stopWhileWaiting(const Way& way, int sig, const std::string& dir) {
    Game game(way.args, dir);
    ASSERT_GT(game.pid(), 0);
    if (way.script) {
        // The reader answers, then waits for a line that never comes.
        game.send("wait 3\nscene\n");
        ASSERT_TRUE(game.readUntil("Level1"));
    } else {
        ASSERT_TRUE(game.readUntil(kMomentLine));  // playing by the real clock
    }
    ASSERT_FALSE(game.lastMoment.empty());
    kill(game.pid(), sig);
    auto status = game.end();
    ASSERT_TRUE(status) << "still running after the signal";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
    engine::CaptureLog log;
    engine::DataFolder data(dir, log);
    auto kept = engine::DateTime::parseBinaryText(
        data.prefs().getString(std::string(state::prefkey::kSysString)));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->toString(), game.lastMoment);
}

TEST(StopSignals, EndTheGameAsQuittingDoesWhileItWaits) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MARUBEL_RES", headless::defaultResourceDir().c_str(), 1);
    const Way ways[] = {
        {"headless script", {"--headless", "--script", "-"}, true},
        {"window script", {"--script", "-"}, true},
        {"played window", {}, false},
    };
    for (const Way& way : ways)
        for (int sig : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(std::string(way.name) + (sig == SIGINT ? ", SIGINT" : ", SIGTERM"));
            const std::string dir = headless::makeTempDir("marubel-stop");
            stopWhileWaiting(way, sig, dir);
            std::filesystem::remove_all(dir);
        }
}

}  // namespace
