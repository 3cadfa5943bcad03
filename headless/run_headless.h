// Running a scenario script from the command line, with or without a window.
#pragma once

#include <optional>
#include <ostream>

#include "engine/folder_lock.h"
#include "headless/host.h"
#include "headless/options.h"
#include "headless/script.h"

namespace headless {

// The exit status of a copy of the game that found its data folder in use by another.
inline constexpr int kFolderInUseStatus = 3;

// One game per data folder: the lock of `dataDir`, or nothing when another running copy holds
// it, after saying so on `err` in one line. The caller leaves without touching the folder.
std::optional<engine::FolderLock> lockDataDir(const std::string& dataDir, std::ostream& err);

// The host settings the command line asks for; log lines go to standard output.
HostOptions hostOptionsFrom(const Options& options);
// Runs the script named on the command line (a file, or "-" for standard input).
int runScriptFrom(Host& host, const std::string& script, ScriptIo io);
// Runs a script with no window at all.
int runHeadless(const Options& options);

}  // namespace headless
