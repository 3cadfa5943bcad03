#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

int64_t Scheduler::framesFor(double seconds) {
    // A hair below the exact product, so that 0.5 s is 30 frames and not 31. Held between one
    // frame and a wait no game outlives (NaN counts as the shortest), so the count always fits.
    constexpr double kMostFrames = 1e15;
    const double frames = std::ceil(seconds * 60.0 - 1e-6);
    if (!(frames >= 1)) return 1;
    return static_cast<int64_t>(std::min(frames, kMostFrames));
}

SequenceId Scheduler::afterFrames(const Component* owner, int64_t frames,
                                  std::function<void()> fn) {
    SequenceId id = nextId_++;
    entries_.push_back({id, owner, false, frame_ + std::max<int64_t>(frames, 1), std::move(fn)});
    return id;
}

SequenceId Scheduler::afterFixedSteps(const Component* owner, int64_t steps,
                                      std::function<void()> fn) {
    SequenceId id = nextId_++;
    entries_.push_back({id, owner, true, fixedStep_ + std::max<int64_t>(steps, 1), std::move(fn)});
    return id;
}

void Scheduler::stop(SequenceId id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void Scheduler::stopAll(const Component* owner) {
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

bool Scheduler::isRunning(SequenceId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id; });
}

void Scheduler::runFrame(int64_t frame) {
    frame_ = frame;
    runDue(false, frame);
}

void Scheduler::runFixedStep(int64_t step) {
    fixedStep_ = step;
    runDue(true, step);
}

void Scheduler::runDue(bool fixed, int64_t now) {
    // Take the due entries out first, in the order they were started: a callback may start
    // or stop sequences, and one it starts waits at least until the next frame.
    std::vector<SequenceId> due;
    for (const auto& e : entries_)
        if (e.fixed == fixed && e.due <= now) due.push_back(e.id);
    for (SequenceId id : due) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;  // stopped by an earlier callback
        auto fn = std::move(it->fn);
        entries_.erase(it);
        fn();
    }
}

}  // namespace engine
