#pragma once

#include <cstdint>

namespace soundgen {

// A seeded pseudo-random source (splitmix64). Written out rather than taken from <random>, whose
// distributions may differ between standard libraries: the sounds must come out byte-identical.
class Noise {
  public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}

    std::uint64_t nextBits();
    double unit();   // uniform in [0, 1)
    double white();  // uniform in [-1, 1)
    double range(double low, double high);
    bool chance(double probability);

  private:
    std::uint64_t state_;
};

}  // namespace soundgen
