// Scenario scripts: one command a line, run in simulated time against a host.
//   wait SECONDS | frames N | tap OBJECT | swipe left|right | key back | screenshot FILE.png |
//   dump OBJECT | tree [OBJECT] | scene | press OBJECT Type.operation [ARG] |
//   textcheck [all] [OBJECT] | quit
// OBJECT is a name (blanks allowed; quotes optional) or a name followed by child indexes
// ("espresso/2"). Blank lines and lines starting with '#' are skipped.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "headless/host.h"

namespace headless {

struct ScriptIo {
    std::ostream& out;  // dumps, trees, scene names
    std::ostream& err;  // one line per error
    // Writes a picture of the screen; returns "" or the reason it could not.
    std::function<std::string(const std::string& file)> screenshot;
    // Called after every command that advanced time (a window redraws then).
    std::function<void()> afterFrames;
    // Measures the texts on screen (only those under `object` when it is not empty) and
    // writes one JSON line per text that falls short (per text when `all`), then a summary;
    // returns "" or the reason it could not.
    std::function<std::string(bool all, const std::string& object)> textCheck;
    // Plays the game in the window in real time for `seconds`, as a player's window runs it.
    std::function<void(double seconds)> play;
};

// Runs commands until the input ends, `quit`, the first error, or SIGINT or SIGTERM once
// engine::catchStopSignals() watches for them (the host then quits as `quit` does). Returns the
// exit code: 0 on success, 1 after an error.
int runScript(Host& host, std::istream& in, ScriptIo io);

}  // namespace headless
