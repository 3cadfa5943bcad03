/*
 * Each pass takes the input first, then settles whether the game is in the background, then runs
 * the logic frames due and draws at most once. The window's minimising and the host's word are
 * joined into one state in followBackground, which acts only when that state changes, so sound is
 * paused and storage flushed once per change.
 */
#include "backend/play_loop.h"

#include <chrono>

#include "engine/stop_signals.h"

namespace backend {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

PlayLoop::PlayLoop(engine::Game& game, Window& window)
    : game_(game), window_(window), pacer_(steadySeconds()) {}

void PlayLoop::followBackground() {
    const bool background = window_.minimised() || hostHidden_;
    if (background == background_) return;
    background_ = background;
    game_.services().audio.pauseAll(background);
    if (background)
        game_.services().storage.flush();
    else
        pacer_.restart(steadySeconds());  // the time away is not caught up frame by frame
}

void PlayLoop::setHostHidden(bool hidden) {
    hostHidden_ = hidden;
    followBackground();
}

int PlayLoop::pass() {
    drew_ = false;
    if (game_.quitRequested()) return -1;
    if (!window_.pump(game_) || engine::stopSignalled()) {
        game_.quit();
        return -1;
    }
    followBackground();
    if (background_) return kBackgroundWaitMs;
    const int due = pacer_.due(steadySeconds());
    // The quit is asked before each frame, as a frame may request it itself; the frames still due
    // are then dropped.
    for (int i = 0; i < due && !game_.quitRequested(); ++i)
        game_.frame();
    drew_ = (due > 0 || window_.mustRedraw()) && window_.drawIfChanged(game_);
    // With vertical sync the present itself waited for the display.
    if (drew_ && window_.followsDisplay()) return 0;
    return pacer_.sleepMilliseconds(steadySeconds());
}

}  // namespace backend
