// This process's memory as the kernel counts it: resident now and at its peak, in KB (0 where
// the system does not tell). The `memory` script command prints them for the benchmarks.
#pragma once

#include <cstddef>

namespace headless {

struct ProcessMemory {
    size_t residentKb = 0;
    size_t peakKb = 0;
};

ProcessMemory processMemory();

}  // namespace headless
