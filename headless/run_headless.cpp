/*
 * Runs a script against a Host without a window and turns the outcome into an exit status: 3 for a
 * folder in use, 1 when the start or the script fails, 0 otherwise. The folder's lock is taken
 * first, then the host is built and started, then the commands run. Options reach the host through
 * hostOptionsFrom.
 */
#include "headless/run_headless.h"

#include <fstream>
#include <iostream>

namespace headless {

HostOptions hostOptionsFrom(const Options& o) {
    HostOptions ho;
    ho.dataDir = o.dataDir;
    // Without --seed the seed is 1, so such runs share the same one.
    ho.seed = o.seed.value_or(1);
    ho.ads = o.ads;
    ho.clockOffsetSeconds = o.clockOffsetSeconds;
    ho.screenWidth = o.screenWidth;
    ho.screenHeight = o.screenHeight;
    ho.echoLog = o.verbose;
    ho.logFile = true;
    return ho;
}

int runScriptFrom(Host& host, const std::string& script, ScriptIo io) {
    if (script == "-") return runScript(host, std::cin, io);
    std::ifstream file(script);
    if (!file) {
        io.err << "marubel: cannot open script " << script << '\n';
        return 1;
    }
    return runScript(host, file, io);
}

std::optional<engine::FolderLock> lockDataDir(const std::string& dataDir, std::ostream& err) {
    std::string holder;
    auto lock = engine::FolderLock::take(dataDir, &holder);
    if (!lock)
        err << "marubel: the data folder " << dataDir << " is already in use by another copy of "
            << "the game (" << holder << "); this one exits without touching it\n";
    return lock;
}

int runHeadless(const Options& o) {
    // Without --data-dir the run has a fresh folder of its own: nobody else can be in it.
    std::optional<engine::FolderLock> lock;
    // The lock is declared before the host, so it is released only after the host is destroyed.
    // Held inside this condition alone, it would free the folder while the game still runs.
    if (!o.dataDir.empty() && !(lock = lockDataDir(o.dataDir, std::cerr)))
        return kFolderInUseStatus;
    Host host(hostOptionsFrom(o));
    host.services().log.line("Resources: " + host.resourceDir());
    if (!host.start(o.scene)) return 1;
    // The four null callbacks stand for the absent window: screenshot, textcheck and play answer
    // with an error, and redraws are skipped.
    return runScriptFrom(host, o.script,
                         ScriptIo{std::cout, std::cerr, nullptr, nullptr, nullptr, nullptr});
}

}  // namespace headless
