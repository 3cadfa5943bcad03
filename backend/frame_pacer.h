// When the window's logic frames run: 60 a second by the real clock, each at its own moment,
// and how long the loop may sleep until the next one is due. A short stall is caught up
// (a few frames at once); after a long one the game goes on from now instead of racing.
#pragma once

namespace backend {

class FramePacer {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr int kMostFramesAtOnce = 8;

    explicit FramePacer(double now) : next_(now + kFrameSeconds) {}
    // The logic frames due at `now` (0 to kMostFramesAtOnce); they count as run.
    int due(double now);
    // Whole milliseconds to sleep from `now` so as to wake when the next frame is due; 0 when
    // it is due already.
    int sleepMilliseconds(double now) const;
    // Starts counting afresh, e.g. after the window was in the background.
    void restart(double now) { next_ = now + kFrameSeconds; }

  private:
    double next_;  // when the next logic frame is due
};

}  // namespace backend
