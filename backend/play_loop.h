// The loop of a played game, one pass at a time, so that the desktop's own loop and the
// browser's frame callback run the same logic: logic frames at 60 a second by the real clock,
// at most one draw after the frames of a pass and none when the screen would look the same.
// In the background the game stands still: no frames, no sound, nothing drawn, and everything
// kept behind is written, as the player may never come back.
#pragma once

#include "backend/frame_pacer.h"
#include "backend/window.h"
#include "engine/game.h"

namespace backend {

class PlayLoop {
  public:
    // Milliseconds a pass in the background asks to wait before the next.
    static constexpr int kBackgroundWaitMs = 100;

    // The game's own sound and storage services pause and write when it goes to the background.
    PlayLoop(engine::Game& game, Window& window);
    // Reads the input, runs the logic frames due and draws when the screen changed. Returns
    // how long the caller may wait for input before the next pass (0: go on at once), or -1
    // once the game has ended.
    int pass();
    // Whether the last pass presented a frame, and whether the game stands still in the
    // background: a host that paces the passes itself (a browser) waits longer while neither.
    bool drew() const { return drew_; }
    bool inBackground() const { return background_; }
    // The host says the app is hidden or shown again (a browser tab), beside the window's own
    // minimising; going to the background takes effect at once.
    void setHostHidden(bool hidden);

  private:
    void followBackground();

    engine::Game& game_;
    Window& window_;
    FramePacer pacer_;
    bool hostHidden_ = false;
    bool background_ = false;
    bool drew_ = false;
};

// Seconds of a steady clock.
double steadySeconds();

}  // namespace backend
