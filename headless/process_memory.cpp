/*
 * Reads /proc/self/status line by line and picks out two sizes; if the file cannot be opened, both
 * stay 0.
 */
#include "headless/process_memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace headless {

ProcessMemory processMemory() {
    ProcessMemory m;
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        size_t kb = 0;
        // A line such as "VmRSS: 5120 kB" gives the key "VmRSS:", colon included, and 5120; the
        // unit is left unread.
        fields >> key >> kb;
        if (key == "VmRSS:") m.residentKb = kb;
        if (key == "VmHWM:") m.peakKb = kb;
    }
    return m;
}

}  // namespace headless
