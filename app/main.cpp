// The game binary: the window when there is a display, the headless runner when asked.
#include <fstream>
#include <iostream>

#include "backend/app.h"
#include "backend/freed_memory.h"
#include "engine/stop_signals.h"
#include "headless/options.h"
#include "headless/run_headless.h"

// Status 2 means the options could not be read, while help that was asked for goes to standard
// output and counts as success. Headless is tested before the script, so a script given with both
// goes to the headless runner.
int main(int argc, char** argv) {
    backend::mapLargeBlocksApart();
    engine::catchStopSignals();
    std::string error;
    auto options = headless::parseOptions(argc, argv, &error);
    if (!options) {
        std::cerr << "marubel: " << error << '\n' << headless::usage();
        return 2;
    }
    if (options->help) {
        std::cout << headless::usage();
        return 0;
    }
    if (options->headless) return headless::runHeadless(*options);
    if (!options->script.empty()) return backend::runScriptWindowed(*options);
    return backend::runWindowed(*options);
}
