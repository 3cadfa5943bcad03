// Running a scenario script from the command line, with or without a window.
#pragma once

#include "headless/host.h"
#include "headless/options.h"
#include "headless/script.h"

namespace headless {

// The host settings the command line asks for; log lines go to standard output.
HostOptions hostOptionsFrom(const Options& options);
// Runs the script named on the command line (a file, or "-" for standard input).
int runScriptFrom(Host& host, const std::string& script, ScriptIo io);
// Runs a script with no window at all.
int runHeadless(const Options& options);

}  // namespace headless
