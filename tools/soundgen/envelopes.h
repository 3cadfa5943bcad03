#pragma once

#include <cstddef>

namespace soundgen {

// Shapes of loudness over time. Each generator yields one value per sample from the note's start;
// they step by multiplication rather than calling exp() per sample, which keeps the generator
// quick even in an unoptimised build.

// An exponential fall from 1 with time constant `seconds`.
class Decay {
  public:
    explicit Decay(double seconds);
    double next();

  private:
    double factor_;
    double level_ = 1.0;
};

// A struck sound: a short linear rise, then an exponential decay.
class Strike {
  public:
    Strike(double attackSeconds, double decaySeconds, double delaySeconds = 0.0);
    double next();

  private:
    std::size_t delayFrames_;
    std::size_t attackFrames_;
    std::size_t frame_ = 0;
    Decay decay_;
};

// 1 while the key is held, then a smooth (raised-cosine) fall to 0 over the release.
class Release {
  public:
    Release(double holdSeconds, double releaseSeconds);
    double next();

  private:
    std::size_t holdFrames_;
    std::size_t releaseFrames_;
    std::size_t frame_ = 0;
};

// A held note: linear attack, exponential fall towards `sustain`, released after the hold.
class Adsr {
  public:
    Adsr(double attack, double decay, double sustain, double release, double hold);
    double next();

  private:
    std::size_t attackFrames_;
    double sustain_;
    Decay decay_;
    Release release_;
    std::size_t frame_ = 0;
};

// A smooth 0-to-1 ramp between `from` and `to` seconds (0 before, 1 after).
double smoothRamp(double t, double from, double to);

}  // namespace soundgen
