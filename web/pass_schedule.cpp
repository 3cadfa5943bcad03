/*
 * Counts still passes to choose between painted frames and a timer.
 */
#include "web/pass_schedule.h"

#include <cmath>

namespace web {

int PassSchedule::afterPass(bool drew, bool input, bool background) {
    if (drew || input || background) {
        stillPasses_ = 0;
        return 0;
    }
    // Still passes 1 to 15 return 0; the 16th gets the wait.
    if (stillPasses_ < kStillPasses) {
        ++stillPasses_;
        return 0;
    }
    return static_cast<int>(
        std::lround(kStillWaitFrames * backend::FramePacer::kFrameSeconds * 1000));
}

}  // namespace web
