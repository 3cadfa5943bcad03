#include "backend/frame_pacer.h"

#include <cmath>

namespace backend {

int FramePacer::due(double now) {
    int n = 0;
    while (now >= next_ && n < kMostFramesAtOnce) {
        next_ += kFrameSeconds;
        ++n;
    }
    if (now >= next_) next_ = now + kFrameSeconds;  // a long stall: drop what is still owed
    return n;
}

int FramePacer::sleepMilliseconds(double now) const {
    if (now >= next_) return 0;
    // Rounded up: waking a little late costs nothing, as the next frame keeps its own moment.
    return static_cast<int>(std::ceil((next_ - now) * 1000));
}

}  // namespace backend
