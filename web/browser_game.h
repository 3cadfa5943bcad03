// The game in a browser tab: its data folder kept in the browser's database, the game in the
// page's canvas, and one pass of the game's loop (backend/play_loop.h, as on the desktop) for
// every frame the browser paints, through emscripten's main loop (requestAnimationFrame). It
// lives as long as the page.
#pragma once

#include <memory>
#include <string>

#include "backend/play_loop.h"
#include "backend/played_game.h"
#include "engine/basic_services.h"
#include "headless/options.h"
#include "web/browser_store.h"

namespace web {

class BrowserGame {
  public:
    BrowserGame(headless::Options options, std::string resources, std::string dataFolder);
    // Opens the store; the game starts once the kept files are read in.
    void start();

    // From the page: the browser's back gesture (the phone's back key), the page hidden or
    // shown, and questions about the screen for tests and the curious ("where OBJECT": the
    // point a finger would tap, in CSS pixels; "dump OBJECT"; "scene"; "screen": its size in
    // device pixels).
    void pressBack();
    void setHidden(bool hidden);
    // The answer stays readable until the next question.
    const std::string& answer(const std::string& question);

  private:
    void begin();
    void pass();
    void end();
    void tellLanguage();
    std::string answerOf(const std::string& question);

    headless::Options options_;
    std::string resources_;
    engine::StreamLog log_;
    BrowserStore store_;
    std::unique_ptr<backend::PlayedGame> played_;
    std::unique_ptr<backend::PlayLoop> loop_;
    bool firstFrameTold_ = false;
    std::string language_;
    std::string answer_;
};

}  // namespace web
