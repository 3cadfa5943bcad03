// The game binary's two ways to run with a window: played by a person, or driven by a script
// in simulated time (with screenshots). The headless runner needs no window at all.
#pragma once

#include "headless/options.h"

namespace backend {

int runWindowed(const headless::Options& options);
int runScriptWindowed(const headless::Options& options);

}  // namespace backend
