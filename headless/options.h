// The game's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/house_ads.h"

namespace headless {

struct Options {
    std::string dataDir;           // --data-dir: saves in DIR/saves, preferences in DIR/prefs
    bool headless = false;         // --headless: no window, simulated time as fast as possible
    std::optional<uint32_t> seed;  // --seed
    engine::HouseAds::Fill ads = engine::HouseAds::Fill::Fill;  // --ads fill|fail
    double clockOffsetSeconds = 0;  // --clock-offset: the device clock reads this much later
    std::string script;             // --script FILE, or "-" for standard input
    std::string scene;              // --scene NAME: start there instead of the menu
    int screenWidth = 1080, screenHeight = 1920;  // --screen WxH: the phone being emulated
    int windowWidth = 540, windowHeight = 960;    // --window WxH: the desktop window
    bool startupTime = false;  // --startup-time: print the time to the first drawn frame
    bool verbose = false;      // --verbose: the log on standard output too, not only in its file
    bool help = false;
};

// Reads the arguments; on a bad one, returns nothing and says why in `error`.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string* error);
const char* usage();

}  // namespace headless
