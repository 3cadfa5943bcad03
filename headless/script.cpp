/*
 * Reads a script line by line and carries out each command on the Host, stopping at the first
 * error. runScript splits a line into a command and the rest; Runner::run picks the method, which
 * parses the rest and calls the host or one of the ScriptIo callbacks. Outcomes travel back as
 * strings: empty for success, "quit" to stop, other text as the error to print. Commands that need
 * a window check that their callback is set before using it.
 */
#include "headless/script.h"

#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/registry.h"
#include "engine/stop_signals.h"
#include "headless/process_memory.h"

namespace headless {
namespace {

// Strips '\r' as well as blanks and tabs, so scripts with Windows line endings work. Text made
// only of these gives "".
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Removes one pair of outer quotes after trimming; blanks inside the quotes stay. A lone quote
// mark is kept, since the size check demands two characters.
std::string unquote(std::string s) {
    s = trim(s);
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

// Splits on blanks, keeping "quoted words" whole.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        if (i >= s.size()) break;
        // A quote counts only at the start of a word: `"ice cup" 3` gives `ice cup` and `3`, while
        // `a"b` stays one word. Without a closing quote the word runs to the end of the text; `i`
        // then lands past the end, which the loop condition handles.
        if (s[i] == '"') {
            size_t end = s.find('"', i + 1);
            if (end == std::string::npos) end = s.size();
            out.push_back(s.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t end = s.find_first_of(" \t", i);
            if (end == std::string::npos) end = s.size();
            out.push_back(s.substr(i, end - i));
            i = end;
        }
    }
    return out;
}

// Ten years of play; a longer wait (or an infinite one) is a mistake in the script.
constexpr double kLongestWait = 10.0 * 365 * 86400;

// A number of seconds a script may wait or play for, or nothing.
std::optional<double> scriptSeconds(const std::string& word) {
    auto s = engine::parseFloat(word);
    // Written as a negated range so that NaN, for which both comparisons are false, is rejected
    // too.
    if (!s || !(*s >= 0 && *s <= kLongestWait)) return std::nullopt;
    return s;
}

// The cast to a whole number makes the limit read 315360000 in the message, without decimals.
std::string secondsNeeded(const std::string& command, const std::string& word) {
    return command + " needs a number of seconds from 0 to " +
           std::to_string(static_cast<int64_t>(kLongestWait)) + ", not \"" + word + "\"";
}

// Holds references to the host and the ScriptIo of runScript, so it must not outlive that call.
class Runner {
  public:
    Runner(Host& host, ScriptIo& io) : host_(host), io_(io) {}

    // Returns "" on success, "quit" to stop, or an error.
    std::string run(const std::string& command, const std::string& rest) {
        if (command == "wait") return advance(rest, true);
        if (command == "frames") return advance(rest, false);
        if (command == "tap") return host_.tap(unquote(rest));
        if (command == "swipe") return swipe(trim(rest));
        // drag, scroll and press get the rest of the line with its quotes, because words() needs
        // them to keep a name with blanks whole.
        if (command == "drag") return drag(rest);
        if (command == "scroll") return scroll(rest);
        if (command == "key") return key(trim(rest));
        if (command == "screenshot") return screenshot(unquote(rest));
        if (command == "dump") return dump(unquote(rest));
        if (command == "tree") {
            io_.out << host_.tree(unquote(rest));
            return "";
        }
        if (command == "scene") {
            io_.out << host_.sceneName() << '\n';
            return "";
        }
        if (command == "press") return press(rest);
        if (command == "textcheck") return textCheck(rest);
        if (command == "play") return play(trim(rest));
        if (command == "load") return load(unquote(rest));
        if (command == "memory") {
            const ProcessMemory m = processMemory();
            io_.out << "memory: " << m.residentKb << " KB resident, " << m.peakKb << " KB peak\n";
            return "";
        }
        // The host quits here, and runScript returns at once on "quit", before its own call to
        // quit().
        if (command == "quit") {
            host_.quit();
            return "quit";
        }
        return "unknown command \"" + command + "\"";
    }

  private:
    // Serves both `wait` and `frames`; `seconds` says which unit the argument has. Zero is
    // accepted for either, and the argument is checked before the host moves.
    std::string advance(const std::string& arg, bool seconds) {
        std::string a = trim(arg);
        if (seconds) {
            auto s = scriptSeconds(a);
            if (!s) return secondsNeeded("wait", a);
            host_.seconds(*s);
        } else {
            auto n = engine::parseInt(a);
            if (!n || *n < 0) return "frames needs a whole number, not \"" + a + "\"";
            host_.frames(*n);
        }
        // Null in a run without a window, where there is nothing to redraw.
        if (io_.afterFrames) io_.afterFrames();
        return "";
    }

    std::string play(const std::string& arg) {
        auto s = scriptSeconds(arg);
        if (!s) return secondsNeeded("play", arg);
        if (!io_.play)
            return "play needs a window (run without --headless; SDL_VIDEODRIVER=offscreen works "
                   "without a display)";
        io_.play(*s);
        return "";
    }

    // The scene replaces the current one as when the game loads it, within the next frame.
    std::string load(const std::string& scene) {
        if (!host_.game().loadScene(scene)) return "cannot load scene \"" + scene + "\"";
        host_.frames(1);
        if (io_.afterFrames) io_.afterFrames();
        return "";
    }

    std::string swipe(const std::string& dir) {
        if (dir == "left")
            host_.swipe(-400, 0);
        else if (dir == "right")
            host_.swipe(400, 0);
        else
            return "swipe needs left or right, not \"" + dir + "\"";
        return "";
    }

    // An object's name or path, or "X,Y" in device pixels from the screen's top left.
    std::string pointOf(const std::string& word, engine::Vec2& at) {
        // A comma makes the word a point, so "540,960" becomes {540, 960} and is not looked up as
        // an object. Infinite or NaN coordinates are refused before they reach the host.
        const size_t comma = word.find(',');
        if (comma != std::string::npos) {
            auto x = engine::parseFloat(word.substr(0, comma));
            auto y = engine::parseFloat(word.substr(comma + 1));
            if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
                return "a point is X,Y in pixels, not \"" + word + "\"";
            at = {*x, *y};
            return "";
        }
        engine::TapPoint p = host_.pointOf(word);
        if (!p.point) return p.problem;
        at = *p.point;
        return "";
    }

    // Both ends are resolved before the drag starts, so a bad TO leaves the game untouched.
    // SECONDS defaults to 0.3 and may be 0 to 60.
    std::string drag(const std::string& rest) {
        auto w = words(rest);
        if (w.size() < 2 || w.size() > 3) return "drag needs FROM TO [SECONDS]";
        engine::Vec2 from, to;
        if (std::string why = pointOf(w[0], from); !why.empty()) return why;
        if (std::string why = pointOf(w[1], to); !why.empty()) return why;
        double seconds = 0.3;
        if (w.size() == 3) {
            auto s = engine::parseFloat(w[2]);
            if (!s || !(*s >= 0 && *s <= 60))
                return "drag takes 0 to 60 seconds, not \"" + w[2] + "\"";
            seconds = *s;
        }
        host_.drag(from, to, seconds);
        if (io_.afterFrames) io_.afterFrames();
        return "";
    }

    // Exactly two words are needed, so a name with blanks must be quoted here. The distance may be
    // negative but must be finite. The redraw follows only when the host reports no problem.
    std::string scroll(const std::string& rest) {
        auto w = words(rest);
        if (w.size() != 2) return "scroll needs OBJECT DY";
        auto dy = engine::parseFloat(w[1]);
        if (!dy || !std::isfinite(*dy)) return "scroll needs a distance, not \"" + w[1] + "\"";
        std::string why = host_.scroll(w[0], *dy);
        if (why.empty() && io_.afterFrames) io_.afterFrames();
        return why;
    }

    std::string key(const std::string& which) {
        if (which != "back") return "key needs back, not \"" + which + "\"";
        host_.backKey();
        return "";
    }

    std::string screenshot(const std::string& file) {
        if (file.empty()) return "screenshot needs a file name";
        if (!io_.screenshot)
            return "screenshot needs a window (run without --headless; SDL_VIDEODRIVER=offscreen "
                   "works without a display)";
        return io_.screenshot(file);
    }

    std::string textCheck(const std::string& rest) {
        std::string object = unquote(rest);
        // Matches the whole word "all" or the prefix "all ", so an object called "allspice" is not
        // mistaken for the flag. `all "ice cup"` sets the flag, and cutting three characters and
        // unquoting leaves `ice cup`; plain `all` leaves an empty name, which stands for all texts
        // on screen.
        bool all = object == "all" || object.rfind("all ", 0) == 0;
        if (all) object = unquote(object.substr(3));
        if (!io_.textCheck)
            return "textcheck needs a window (run without --headless; SDL_VIDEODRIVER=offscreen "
                   "works without a display)";
        if (!object.empty() && !host_.object(object))
            return "no object \"" + object + "\" in scene \"" + host_.sceneName() + "\"";
        return io_.textCheck(all, object);
    }

    std::string dump(const std::string& path) {
        std::string line = host_.dump(path);
        // An empty line from the host is taken to mean that the object was not found.
        if (line.empty())
            return "no object \"" + path + "\" in scene \"" + host_.sceneName() + "\"";
        io_.out << line << '\n';
        return "";
    }

    std::string press(const std::string& rest) {
        auto w = words(rest);
        if (w.size() < 2 || w.size() > 3) return "press needs OBJECT Type.operation [ARG]";
        // A missing ARG and a quoted empty one reach the host alike, as empty text.
        return host_.press(w[0], w[1], w.size() == 3 ? w[2] : "");
    }

    Host& host_;
    ScriptIo& io_;
};

}  // namespace

int runScript(Host& host, std::istream& in, ScriptIo io) {
    Runner runner(host, io);
    std::string line;
    int number = 0;
    // The stop test comes before the read, so a signal that arrives during a command ends the run
    // without taking another line.
    while (!engine::stopSignalled() && std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so the number in an error matches
        // the line in the script.
        ++number;
        std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        // "wait 2.5" splits at 4 into "wait" and "2.5". With no blank, npos makes the first substr
        // take the whole line, and the rest is empty.
        size_t space = t.find_first_of(" \t");
        std::string command = t.substr(0, space);
        std::string rest = space == std::string::npos ? "" : t.substr(space + 1);
        std::string result = runner.run(command, rest);
        // Flushed after each command, so a program that feeds commands through a pipe can read the
        // answer before sending the next one.
        io.out.flush();
        if (result == "quit") return 0;
        if (!result.empty()) {
            io.err << "script line " << number << ": " << result << '\n';
            io.err.flush();
            return 1;
        }
    }
    // SIGINT or SIGTERM, also while the reader waited for a line: the game quits as asked to.
    if (engine::stopSignalled()) host.quit();
    // The end of the input and a stop signal both count as success.
    return 0;
}

}  // namespace headless
