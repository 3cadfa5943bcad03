// Real (wall) time, which moves on whatever the game's simulated clock does. Writes kept behind
// the game are timed by it, so a run faster than real time still writes only every so often.
#pragma once

#include <chrono>

namespace engine {

class RealTime {
  public:
    virtual ~RealTime() = default;
    // Seconds since some fixed moment; never goes back.
    virtual double seconds() const = 0;
};

class SteadyRealTime : public RealTime {
  public:
    double seconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

// Moves only when told, for tests.
class ManualRealTime : public RealTime {
  public:
    double seconds() const override { return now_; }
    void advance(double s) { now_ += s; }

  private:
    double now_ = 0;
};

}  // namespace engine
