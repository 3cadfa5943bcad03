#include "headless/run_headless.h"

#include <fstream>
#include <iostream>

#include "headless/host.h"
#include "headless/script.h"

namespace headless {

int runHeadless(const Options& o) {
    HostOptions ho;
    ho.dataDir = o.dataDir;
    ho.seed = o.seed.value_or(1);
    ho.ads = o.ads;
    ho.clockOffsetSeconds = o.clockOffsetSeconds;
    ho.screenWidth = o.screenWidth;
    ho.screenHeight = o.screenHeight;
    ho.echoLog = true;
    Host host(ho);
    if (!host.start(o.scene)) return 1;
    std::ifstream file;
    std::istream* in = &std::cin;
    if (o.script != "-") {
        file.open(o.script);
        if (!file) {
            std::cerr << "marubel: cannot open script " << o.script << '\n';
            return 1;
        }
        in = &file;
    }
    return runScript(host, *in, ScriptIo{std::cout, std::cerr, nullptr, nullptr});
}

}  // namespace headless
