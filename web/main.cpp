// The browser build's entry point. The page's loader (web/page/loader.js) runs it once the
// script, the wasm and the data package are in; the game takes the page's canvas at the
// viewport's shape and starts once its kept files are read from the browser's database.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <iostream>

#include "headless/options.h"
#include "web/browser_game.h"
#include "web/screen_shape.h"

namespace {
constexpr const char* kResources = "/res";  // the data package's files
constexpr const char* kDataFolder = "/data";
}  // namespace

extern "C" {
// web/page_link.js: the page reaches the game through Module.marubelGame.
void marubel_page_game(web::BrowserGame* game);

// The page's calls into the game (web/page/loader.js).
EMSCRIPTEN_KEEPALIVE void marubel_back(web::BrowserGame* game) {
    game->pressBack();
}
EMSCRIPTEN_KEEPALIVE void marubel_hidden(web::BrowserGame* game, int hidden) {
    game->setHidden(hidden != 0);
}
EMSCRIPTEN_KEEPALIVE const char* marubel_answer(web::BrowserGame* game, const char* question) {
    return game->answer(question).c_str();
}
}

int main(int argc, char** argv) {
    std::string error;
    auto options = headless::parseOptions(argc, argv, &error);
    if (!options) {
        std::cerr << "marubel: " << error << '\n';
        return 2;
    }
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const web::ScreenShape shape =
        web::screenShapeFor(cssWidth, cssHeight, emscripten_get_device_pixel_ratio());
    options->screenWidth = shape.width;
    options->screenHeight = shape.height;
    options->windowWidth = std::max(1, static_cast<int>(std::lround(cssWidth)));
    options->windowHeight = std::max(1, static_cast<int>(std::lround(cssHeight)));
    // It lives as long as the page.
    auto* game = new web::BrowserGame(*options, kResources, kDataFolder);
    marubel_page_game(game);
    game->start();
    return 0;
}
