/*
 * Turns the command line into an Options value, or into nothing plus one line of text saying what
 * was wrong. parseOptions walks the arguments once, left to right, over the defaults set in
 * Options; an option that takes a value fetches it through the local `value`, and numbers and
 * sizes are then checked by the engine's parsers and parseSize. The first bad argument ends the
 * walk. The rule that joins two options is checked after the loop, so their order does not matter.
 * usage() returns fixed text, which has to be kept in step with the branches by hand.
 */
#include "headless/options.h"

#include <cstdio>
#include <string_view>

#include "engine/registry.h"

namespace headless {
namespace {

// Splits at the first 'x', so "1080x1920" gives 1080 and 1920. Both sides must be whole numbers
// from 64 to 8192, ends included; "63x100" fails. w and h are written only after both pass, so a
// rejected size leaves the caller's values as they were.
bool parseSize(std::string_view text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto a = engine::parseInt(text.substr(0, x)), b = engine::parseInt(text.substr(x + 1));
    if (!a || !b || *a < 64 || *b < 64 || *a > 8192 || *b > 8192) return false;
    w = *a;
    h = *b;
    return true;
}

}  // namespace

const char* usage() {
    return "usage: marubel [--data-dir DIR] [--headless] [--seed N] [--ads fill|fail]\n"
           "               [--clock-offset SECONDS] [--script FILE|-] [--scene NAME]\n"
           "               [--screen WxH] [--window WxH] [--startup-time] [--verbose]\n"
           "\n"
           "  --data-dir DIR       keep saves in DIR/saves, preferences in DIR/prefs and the log\n"
           "                       in DIR/marubel.log (default: the desktop's own folder for\n"
           "                       Marubel, ~/.local/share/Marubel/Marubel on Linux)\n"
           "  --headless           no window; simulated time, as fast as it runs (needs --script)\n"
           "  --seed N             seed the game's random numbers with N\n"
           "  --ads fill|fail      adverts load (fill, the default) or fail to load\n"
           "  --clock-offset S     the device clock reads S seconds later (try time away)\n"
           "  --script FILE|-      run the commands of FILE (or standard input), one a line\n"
           "  --scene NAME         start in the scene NAME instead of the menu\n"
           "  --screen WxH         the phone to emulate (default 1080x1920)\n"
           "  --window WxH         the desktop window's size (default 540x960)\n"
           "  --startup-time       print the time to the first drawn frame\n"
           "  --verbose            print the game's log on the terminal too\n"
           "  --help, -h           print this help\n";
}

// `error` must not be null: each failure writes to it without a check, and success leaves it
// alone. argv[0], the program's name, is skipped. When an option is given twice, the later value
// wins.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string* error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the argument after the current one and moves `i` past it, so the loop does not
        // read the value as an option. At the end of the list it sets the error and returns
        // nothing, and the branch that called it must then return too. The text itself is not
        // examined here, which lets "-" through for --script.
        auto value = [&](const char* what) -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                *error = std::string(a) + " needs " + what;
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--startup-time") {
            o.startupTime = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--data-dir") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            o.dataDir = std::string(*v);
        } else if (a == "--seed") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            auto n = engine::parseInt(*v);
            if (!n || *n < 0) {
                *error = "--seed needs a whole number from 0, not \"" + std::string(*v) + "\"";
                return std::nullopt;
            }
            // Stays unset without --seed, so a seed of 0 can be told from no seed at all.
            o.seed = static_cast<uint32_t>(*n);
        } else if (a == "--ads") {
            auto v = value("fill or fail");
            if (!v) return std::nullopt;
            if (*v == "fill")
                o.ads = engine::HouseAds::Fill::Fill;
            else if (*v == "fail")
                o.ads = engine::HouseAds::Fill::Fail;
            else {
                *error = "--ads needs fill or fail, not \"" + std::string(*v) + "\"";
                return std::nullopt;
            }
        } else if (a == "--clock-offset") {
            auto v = value("a number of seconds");
            if (!v) return std::nullopt;
            auto s = engine::parseFloat(*v);
            if (!s) {
                *error =
                    "--clock-offset needs a number of seconds, not \"" + std::string(*v) + "\"";
                return std::nullopt;
            }
            o.clockOffsetSeconds = *s;
        } else if (a == "--script") {
            auto v = value("a file (or - for standard input)");
            if (!v) return std::nullopt;
            o.script = std::string(*v);
        } else if (a == "--scene") {
            auto v = value("a scene name");
            if (!v) return std::nullopt;
            o.scene = std::string(*v);
        } else if (a == "--screen" || a == "--window") {
            auto v = value("WIDTHxHEIGHT");
            if (!v) return std::nullopt;
            // Both options share this branch: the references pick the pair of fields that
            // parseSize fills.
            int& w = a == "--screen" ? o.screenWidth : o.windowWidth;
            int& h = a == "--screen" ? o.screenHeight : o.windowHeight;
            if (!parseSize(*v, w, h)) {
                *error = std::string(a) + " needs WIDTHxHEIGHT such as 1080x1920, not \"" +
                         std::string(*v) + "\"";
                return std::nullopt;
            }
        } else {
            *error = "unknown argument \"" + std::string(a) + "\"";
            return std::nullopt;
        }
    }
    // Checked once all arguments are read, because --script may come after --headless.
    if (o.headless && o.script.empty()) {
        *error = "--headless needs --script FILE (or --script - to read commands as they come)";
        return std::nullopt;
    }
    return o;
}

}  // namespace headless
