// The game in a browser tab: its data folder kept in the browser's database, the game in the
// page's canvas, and one pass of the game's loop (backend/play_loop.h, as on the desktop) for
// every frame the browser paints, through emscripten's main loop (requestAnimationFrame); while
// the screen stands still, from a timer a little later instead (web/pass_schedule.h), and any
// input brings the loop back to the next painted frame. It lives as long as the page.
#pragma once

#include <memory>
#include <string>

#include "backend/play_loop.h"
#include "backend/played_game.h"
#include "engine/basic_services.h"
#include "headless/options.h"
#include "web/browser_store.h"
#include "web/pass_schedule.h"

union SDL_Event;

namespace web {

class BrowserGame {
  public:
    BrowserGame(headless::Options options, std::string resources, std::string dataFolder);
    // Opens the store; the game starts once the kept files are read in.
    void start();

    // From the page: the browser's back gesture (the phone's back key), the page hidden or
    // shown, and questions about the screen for tests and the curious ("where OBJECT": the
    // point a finger would tap, in CSS pixels; "dump OBJECT"; "scene"; "screen": its size in
    // device pixels; "loop": whether the page waits out a still screen, how many passes took
    // input and what started the last of them ("frame", "input": it woke the loop, or
    // "timer"), the logic frames run so far and the steady clock's seconds).
    void pressBack();
    void setHidden(bool hidden);
    // The answer stays readable until the next question.
    const std::string& answer(const std::string& question);

  private:
    // What started a pass: the browser's next frame, input during a still wait, or its timer.
    enum class Start { Frame, Input, Timer };

    void begin();
    void pass();
    void waitStill(int milliseconds);
    void followFrames();
    void wake();
    static int heard(void* self, SDL_Event* event);
    void end();
    void tellLanguage();
    std::string answerOf(const std::string& question);

    headless::Options options_;
    std::string resources_;
    engine::StreamLog log_;
    BrowserStore store_;
    std::unique_ptr<backend::PlayedGame> played_;
    std::unique_ptr<backend::PlayLoop> loop_;
    PassSchedule schedule_;
    bool paused_ = false;  // the main loop, over a still screen
    long stillTimer_ = 0;  // the next pass's, while paused
    bool input_ = false;   // since the last pass
    Start start_ = Start::Frame;
    Start inputStart_ = Start::Frame;
    int inputPasses_ = 0;
    bool firstFrameTold_ = false;
    std::string language_;
    std::string answer_;
};

}  // namespace web
