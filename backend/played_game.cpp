/*
 * Builds a played game from the outside in: the window, the services around it, the game that
 * refers to them, then the start scene and its first draw. A window, game or start scene that
 * fails gives null, and what was built until then is freed. At the end either leaveToTheSystem
 * ends the process, or the destructor takes the game down before its services.
 */
#include "backend/played_game.h"

#include <build_settings.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "backend/freed_memory.h"

namespace backend {

std::unique_ptr<Window> openGameWindow(const headless::Options& o, const std::string& resources,
                                       engine::Log& log, bool needDisplay) {
    std::string error;
    auto window = Window::open(o.windowWidth, o.windowHeight, resources, log, needDisplay, &error);
    if (!window)
        std::cerr << "marubel: cannot open a window (" << error
                  << "): to run without a display use --headless --script FILE\n";
    return window;
}

std::unique_ptr<PlayedGame> PlayedGame::open(const headless::Options& o, const PlaySetup& setup,
                                             engine::Log& log) {
    auto window = openGameWindow(o, setup.resources, log, true);
    if (!window) return nullptr;
    std::unique_ptr<PlayedGame> played(new PlayedGame(o, setup, log, std::move(window)));
    try {
        played->game_ = std::make_unique<engine::Game>(
            engine::Services{played->folder_.prefs(), played->folder_.saves(), played->clock_,
                             played->random_, log, played->audio_, played->ads_, played->browser_,
                             played->screen_, played->storage_, played->text_},
            engine::SceneLibrary(setup.resources + "/scenes"));
    } catch (const std::exception& e) {
        std::cerr << "marubel: " << e.what() << '\n';
        return nullptr;
    }
    engine::Game& game = *played->game_;
    // A scene left takes its pictures, texts and sounds along.
    PlayedGame& p = *played;
    // The handler keeps a plain reference, which stays good because the object lives on the heap
    // and only the pointer to it is handed to the caller.
    game.onSceneStarted = [&p](engine::Scene&) {
        p.window_->releaseScene();
        p.audio_.releaseUnused();
        returnFreedMemory();
    };
    if (!game.start(o.scene.empty() ? game.library().startScene() : o.scene)) return nullptr;
    played->window_->draw(game);
    return played;
}

// Members are built in the order the class declares them; storage_ keeps a reference to folder_,
// so folder_ must stay declared before it.
PlayedGame::PlayedGame(const headless::Options& o, const PlaySetup& setup, engine::Log& log,
                       std::unique_ptr<Window> window)
    : window_(std::move(window)),
      folder_(setup.data, log),
      storage_(folder_, setup.storeRefuses),
      clock_(o.clockOffsetSeconds),
      random_(o.seed ? *o.seed : static_cast<uint32_t>(std::time(nullptr))),
      audio_(setup.resources + "/sounds", log),
      ads_(o.ads, false),
      browser_(log),
      screen_(o.screenWidth, o.screenHeight),
      text_(setup.resources + "/fonts/ui.ttf", log) {}

void PlayedGame::leaveToTheSystem() {
    storage_.flush();
    // The leak checker's build frees everything in order instead, and returns.
    if (!build_settings::kLeaveToTheSystemAtQuit) return;
    // _Exit runs no destructors or exit handlers, so output still buffered could be lost without
    // these two flushes.
    std::cout.flush();
    std::fflush(nullptr);
    std::_Exit(0);
}

PlayedGame::~PlayedGame() {
    // The game's components go before the services they use.
    game_.reset();
}

}  // namespace backend
