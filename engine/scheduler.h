// Timed sequences: callbacks that wait a number of logic frames or fixed steps. Waits are
// counted in whole frames at 60 per second, so a wait of 0.5 s resumes exactly 30 frames
// later, whatever the real time does.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class Component;
using SequenceId = uint64_t;

class Scheduler {
  public:
    // A wait in seconds, as frames: the first frame at which that much time has passed.
    static int64_t framesFor(double seconds);

    SequenceId afterFrames(const Component* owner, int64_t frames, std::function<void()> fn);
    SequenceId afterFixedSteps(const Component* owner, int64_t steps, std::function<void()> fn);
    void stop(SequenceId id);
    void stopAll(const Component* owner);
    bool isRunning(SequenceId id) const;

    // Runs the callbacks due at the frame / fixed step just counted.
    void runFrame(int64_t frame);
    void runFixedStep(int64_t step);
    int64_t frame() const { return frame_; }
    int64_t fixedStep() const { return fixedStep_; }
    size_t pendingCount() const { return entries_.size(); }

  private:
    struct Entry {
        SequenceId id;
        const Component* owner;
        bool fixed;
        int64_t due;
        std::function<void()> fn;
    };
    void runDue(bool fixed, int64_t now);
    std::vector<Entry> entries_;
    SequenceId nextId_ = 1;
    int64_t frame_ = 0;
    int64_t fixedStep_ = 0;
};

}  // namespace engine
