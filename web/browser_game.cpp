#include "web/browser_game.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/layout.h"
#include "engine/scene.h"
#include "headless/dump.h"
#include "state/nrbf/records.h"
#include "web/page_link.h"

namespace web {

BrowserGame::BrowserGame(headless::Options options, std::string resources, std::string dataFolder)
    : options_(std::move(options)),
      resources_(std::move(resources)),
      log_(std::cout),
      store_(std::move(dataFolder), log_) {}

void BrowserGame::start() {
    store_.afterSync = [this] {
        if (played_) tellLanguage();
    };
    store_.open([this] { begin(); });
}

void BrowserGame::begin() {
    // The loop is set first, so that the window's renderer finds it when it asks the browser
    // to present with its frames; its first pass comes with the next frame the browser paints.
    emscripten_set_main_loop_arg([](void* self) { static_cast<BrowserGame*>(self)->pass(); }, this,
                                 0, 0);
    played_ = backend::PlayedGame::open(
        options_, {resources_, store_.folder(), [this] { return store_.refuses(); }}, log_);
    if (!played_) {
        emscripten_cancel_main_loop();
        tellPage(PageEvent::Ended, "failed");
        return;
    }
    // WebGL checks the drawing target whenever it changes, waiting for the GPU each time.
    played_->window().keepBack(false);
    loop_ = std::make_unique<backend::PlayLoop>(played_->game(), played_->window());
    SDL_AddEventWatch(&BrowserGame::heard, this);
}

void BrowserGame::pass() {
    if (!loop_) return;
    const Start start = std::exchange(start_, Start::Frame);
    const bool input = std::exchange(input_, false);
    if (input) {
        inputStart_ = start;
        ++inputPasses_;
    }
    if (loop_->pass() < 0) {
        end();
        return;
    }
    store_.poll(backend::steadySeconds());
    if (!firstFrameTold_) {
        firstFrameTold_ = true;
        tellPage(PageEvent::FirstFrame);
        tellLanguage();
    }
    const int wait = schedule_.afterPass(loop_->drew(), input, loop_->inBackground());
    if (wait > 0)
        waitStill(wait);
    else
        followFrames();
}

// The main loop stops asking for frames, and the timer runs the next pass itself: a still
// screen costs the browser no frame. A pass that draws, or input, goes back to the browser's
// frames (web/pass_schedule.h).
void BrowserGame::waitStill(int milliseconds) {
    if (!paused_) emscripten_pause_main_loop();
    paused_ = true;
    stillTimer_ = emscripten_set_timeout(
        [](void* data) {
            auto* self = static_cast<BrowserGame*>(data);
            self->stillTimer_ = 0;
            self->start_ = Start::Timer;
            self->pass();
        },
        milliseconds, this);
}

void BrowserGame::followFrames() {
    if (stillTimer_) emscripten_clear_timeout(stillTimer_);
    stillTimer_ = 0;
    if (!paused_) return;
    paused_ = false;
    emscripten_resume_main_loop();
}

// Input is handled on the next frame the browser paints, never after a still wait: a touch, a
// key, the window resized or shown all wake the loop.
void BrowserGame::wake() {
    input_ = true;
    if (!stillTimer_) return;
    start_ = Start::Input;
    followFrames();
}

// SDL calls this as each event joins its queue, from the page's own event handlers and from
// SDL itself (the marker every poll of the queue leaves). Only what the game's window reads
// wakes the loop; a mouse passing over the canvas with no button held is nothing to it.
int BrowserGame::heard(void* self, SDL_Event* event) {
    switch (event->type) {
        case SDL_MOUSEMOTION:
            if (event->motion.state == 0) return 0;
            break;
        case SDL_QUIT:
        case SDL_WINDOWEVENT:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            break;
        default:
            return 0;
    }
    static_cast<BrowserGame*>(self)->wake();
    return 0;
}

void BrowserGame::end() {
    SDL_DelEventWatch(&BrowserGame::heard, this);
    emscripten_cancel_main_loop();
    loop_.reset();
    played_.reset();  // the components hear the quit; the data folder writes what it kept
    store_.syncNow();
    tellPage(PageEvent::Ended);
}

// The loading page of the next visit speaks the language the player chose.
void BrowserGame::tellLanguage() {
    auto bytes =
        played_->game().services().saves.read(std::string(nrbf::MainSettingSave::fileName));
    if (!bytes) return;
    auto settings = nrbf::decode<nrbf::MainSettingSave>(*bytes);
    if (!settings) return;
    std::string language = settings->langSetting == 1 ? "en" : "id";
    if (language == language_) return;
    language_ = language;
    tellPage(PageEvent::Language, language);
}

void BrowserGame::pressBack() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SDLK_AC_BACK;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        SDL_PushEvent(&e);
    }
}

void BrowserGame::setHidden(bool hidden) {
    if (loop_) loop_->setHostHidden(hidden);
    if (hidden)
        store_.syncNow();
    else
        wake();
}

const std::string& BrowserGame::answer(const std::string& question) {
    answer_ = answerOf(question);
    return answer_;
}

std::string BrowserGame::answerOf(const std::string& question) {
    if (!played_ || !played_->game().scene()) return "";
    engine::Game& game = played_->game();
    engine::Scene& scene = *game.scene();
    if (question == "scene") return scene.name();
    if (question == "screen")
        return std::to_string(game.viewport().width) + "x" + std::to_string(game.viewport().height);
    if (question == "loop") {
        static constexpr const char* kStarts[] = {"frame", "input", "timer"};
        return nlohmann::json{{"waiting", stillTimer_ != 0},
                              {"inputs", inputPasses_},
                              {"input", kStarts[static_cast<int>(inputStart_)]},
                              {"frames", game.totalFrames()},
                              {"seconds", backend::steadySeconds()}}
            .dump();
    }
    const auto blank = question.find(' ');
    const std::string verb = question.substr(0, blank);
    const std::string path = blank == std::string::npos ? "" : question.substr(blank + 1);
    const engine::GameObject* object = scene.findPath(path);
    if (!object) return "";
    if (verb == "dump") return headless::dumpObject(*object, game.viewport());
    if (verb != "where") return "";
    const engine::TapPoint at = engine::tapPointFor(scene, game.viewport(), *object);
    if (!at.point) return nlohmann::json{{"problem", at.problem}}.dump();
    const engine::Vec2 p = played_->window().toWindow(game, *at.point);
    return nlohmann::json{{"x", p.x}, {"y", p.y}}.dump();
}

}  // namespace web
