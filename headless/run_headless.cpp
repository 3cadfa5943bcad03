/*
 * Builds a Host from the parsed options, starts it in the requested scene and feeds it a script,
 * whose exit code becomes the result. A failed start or an unreadable script file gives 1.
 */
#include "headless/run_headless.h"

#include <fstream>
#include <iostream>

namespace headless {

HostOptions hostOptionsFrom(const Options& o) {
    HostOptions ho;
    ho.dataDir = o.dataDir;
    // Without --seed the seed is 1, so such runs share one starting seed.
    ho.seed = o.seed.value_or(1);
    ho.ads = o.ads;
    ho.clockOffsetSeconds = o.clockOffsetSeconds;
    ho.screenWidth = o.screenWidth;
    ho.screenHeight = o.screenHeight;
    ho.echoLog = true;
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

int runHeadless(const Options& o) {
    Host host(hostOptionsFrom(o));
    if (!host.start(o.scene)) return 1;
    // With the three callbacks empty, screenshot and textcheck report that they need a window.
    return runScriptFrom(host, o.script, ScriptIo{std::cout, std::cerr, nullptr, nullptr, nullptr});
}

}  // namespace headless
