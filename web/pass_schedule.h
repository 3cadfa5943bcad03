// When the page runs the next pass of the game's loop. While the screen changes or the player
// touches it, with every frame the browser paints. Once the screen has stood still for a
// moment, the page stops asking for frames (the browser's own work for each one costs more
// than a still game's pass) and a timer runs the next pass a few logic frames later: the frame
// pacer then runs every frame real time owes, so the game keeps its pace and its timed
// sequences their frame counts; only the drawing of a still screen waits. A page in the
// background asks for frames as ever, so the browser stops the game there.
#pragma once

#include "backend/frame_pacer.h"

namespace web {

class PassSchedule {
  public:
    // Passes that drew nothing, one after another, before the page waits longer: a quarter of
    // a second, so that an animation that moves less than a pixel a frame keeps every frame.
    static constexpr int kStillPasses = 15;
    // Logic frames the page waits while the screen stands still; fewer than the pacer catches
    // up at once, so that a timer a little late loses none of them.
    static constexpr int kStillWaitFrames = 4;
    static_assert(kStillWaitFrames + 2 < backend::FramePacer::kMostFramesAtOnce,
                  "a still wait and the frame after it must be caught up whole");

    // After a pass: whether it drew, whether input came since the pass before, whether the
    // game is in the background. Returns the milliseconds to wait before the next pass; 0: with
    // the next frame the browser paints.
    int afterPass(bool drew, bool input, bool background);

  private:
    int stillPasses_ = 0;
};

}  // namespace web
