// A game played by a person: the window, the sound and the other services of the real device
// around one game. The desktop and the browser build open it the same way and drive it with
// the same loop (backend/play_loop.h).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/platform_services.h"
#include "backend/sdl_audio.h"
#include "backend/window.h"
#include "engine/basic_services.h"
#include "engine/data_folder.h"
#include "engine/game.h"
#include "engine/house_ads.h"
#include "fonts/ttf_measure.h"
#include "headless/options.h"

namespace backend {

struct PlaySetup {
    std::string resources;  // the built resources: scenes/, pictures/, sounds/, fonts/
    std::string data;       // the data folder: saves/ and prefs/
    // Where the data folder is kept beyond its files (the browser's database): true while it
    // refuses what was written. Empty when the files themselves are the store.
    std::function<bool()> storeRefuses;
};

// Opens the game's window at the size the options ask for; null, with the reason printed, when
// it cannot. A person playing needs a real display; scripts may draw off screen.
std::unique_ptr<Window> openGameWindow(const headless::Options& options,
                                       const std::string& resources, engine::Log& log,
                                       bool needDisplay);

class PlayedGame {
  public:
    // Opens the window and starts the game on options.scene (the start scene when empty).
    // Returns null, with the reason printed, when either fails.
    static std::unique_ptr<PlayedGame> open(const headless::Options& options,
                                            const PlaySetup& setup, engine::Log& log);
    ~PlayedGame();
    // Once the game has quit: writes what is left of its data and ends the process at once. The
    // scene, the pictures, the sound device and the window are left to the system: tearing them
    // down in order writes nothing and took 10 to 30 ms after the player's quit (the audio
    // thread's next buffer, the renderer's and the graphics library's own ends). Only the leak
    // checker's build returns, to free everything in order.
    void leaveToTheSystem();

    engine::Game& game() { return *game_; }
    Window& window() { return *window_; }
    SdlAudio& audio() { return audio_; }
    engine::Storage& storage() { return storage_; }

  private:
    // The data folder as the game sees it: failing too while the store behind it refuses.
    class KeptStorage : public engine::Storage {
      public:
        KeptStorage(engine::DataFolder& folder, std::function<bool()> refuses)
            : folder_(folder), refuses_(std::move(refuses)) {}
        void poll() override { folder_.poll(); }
        void flush() override { folder_.flush(); }
        bool failing() const override { return folder_.failing() || (refuses_ && refuses_()); }

      private:
        engine::DataFolder& folder_;
        std::function<bool()> refuses_;
    };

    PlayedGame(const headless::Options& options, const PlaySetup& setup, engine::Log& log,
               std::unique_ptr<Window> window);

    std::unique_ptr<Window> window_;
    engine::DataFolder folder_;
    KeptStorage storage_;
    engine::SystemClock clock_;
    engine::SeededRandom random_;
    SdlAudio audio_;
    engine::HouseAds ads_;
    SdlBrowser browser_;
    WindowScreen screen_;
    fonts::TtfMeasure text_;
    std::unique_ptr<engine::Game> game_;
};

}  // namespace backend
