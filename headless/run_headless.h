// Runs a script with no window at all.
#pragma once

#include "headless/options.h"

namespace headless {

int runHeadless(const Options& options);

}  // namespace headless
