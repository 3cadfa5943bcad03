#include "backend/app.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "backend/frame_pacer.h"
#include "backend/freed_memory.h"
#include "backend/platform_services.h"
#include "backend/process_clock.h"
#include "backend/sdl_audio.h"
#include "backend/window.h"
#include "engine/basic_services.h"
#include "engine/data_folder.h"
#include "engine/file_log.h"
#include "engine/scene.h"
#include "engine/stop_signals.h"
#include "fonts/ttf_measure.h"
#include "headless/host.h"
#include "headless/run_headless.h"
#include "headless/script.h"

namespace backend {
namespace {

std::string resourceDir() {
    if (const char* env = std::getenv("MARUBEL_RES")) return env;
    if (char* base = SDL_GetBasePath()) {
        const std::string dir = headless::resourcesBeside(base);
        SDL_free(base);
        if (!dir.empty()) return dir;
    }
    return headless::defaultResourceDir();
}

std::string dataDir(const headless::Options& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    char* pref = SDL_GetPrefPath("Marubel", "Marubel");
    std::string dir = pref ? pref : "";
    SDL_free(pref);
    if (dir.empty()) {
        // No home folder to keep saves in (HOME unset, or a folder there cannot be made): the
        // current folder, said once so that the player can find the saves again.
        std::error_code ec;
        dir = std::filesystem::absolute("marubel-data", ec).string();
        if (ec) dir = "marubel-data";
        std::cerr << "marubel: no folder for saves in the home folder (HOME is unset or cannot "
                     "be written); keeping them in "
                  << dir << '\n';
    }
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

std::unique_ptr<Window> openWindow(const headless::Options& o, const std::string& res,
                                   engine::Log& log, bool needDisplay) {
    std::string error;
    auto window = Window::open(o.windowWidth, o.windowHeight, res, log, needDisplay, &error);
    if (!window)
        std::cerr << "marubel: cannot open a window (" << error
                  << "): to run without a display use --headless --script FILE\n";
    return window;
}

// Told in a window too: a player who started the game from a menu sees no terminal. The words,
// in both languages, are the resources' own.
void showFolderInUse(const std::string& res) {
    std::ifstream in(res + "/scenes/common/startup_notices.json");
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("folderInUse")) return;
    const auto& notice = doc["folderInUse"];
    const std::string title = notice.value("title", "Marubel");
    const std::string text = notice.value("en", "") + "\n\n" + notice.value("id", "");
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

void reportStartup(const headless::Options& o) {
    if (o.startupTime)
        std::printf("startup: %.1f ms from process start to the first drawn frame\n",
                    secondsSinceProcessStart() * 1000);
    std::fflush(stdout);
}

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The loop of a played game: logic frames at 60 a second by the real clock, at most one draw
// after the frames of a pass and none when the screen would look the same, and sleeping (woken
// early by input, which the next frame answers) until the next frame is due. With vertical
// sync the present itself waits for the display. Runs until the game quits or, when `seconds`
// is above 0, for that long (a script's `play`).
void playInWindow(engine::Game& game, Window& window, double seconds = 0) {
    const double start = steadySeconds();
    FramePacer pacer(start);
    bool wasMinimised = false;
    while (!game.quitRequested() && (seconds <= 0 || steadySeconds() - start < seconds)) {
        if (!window.pump(game) || engine::stopSignalled()) {
            game.quit();
            break;
        }
        if (window.minimised()) {
            // In the background the game stands still: no frames, no sound, nothing drawn.
            if (!wasMinimised) {
                game.services().audio.pauseAll(true);
                game.services().storage.flush();  // the player may never come back
            }
            wasMinimised = true;
            window.waitForEvent(100);
            pacer.restart(steadySeconds());
            continue;
        }
        if (wasMinimised) game.services().audio.pauseAll(false);
        wasMinimised = false;
        const int due = pacer.due(steadySeconds());
        for (int i = 0; i < due && !game.quitRequested(); ++i)
            game.frame();
        const bool drew = (due > 0 || window.mustRedraw()) && window.drawIfChanged(game);
        if (drew && window.followsDisplay()) continue;
        window.waitForEvent(pacer.sleepMilliseconds(steadySeconds()));
    }
}

// One line per text that falls short (per text when `all`), then how many were measured and
// how many fell short.
void printTextCheck(const std::vector<TextReading>& readings, bool all) {
    int measured = 0, faults = 0;
    for (const TextReading& r : readings) {
        if (r.skipped.empty()) ++measured;
        if (r.skipped.empty() && !r.faults.empty()) ++faults;
        if (all || (r.skipped.empty() && !r.faults.empty())) std::cout << readingJson(r) << '\n';
    }
    std::cout << "{\"textcheck\":\"summary\",\"texts\":" << readings.size()
              << ",\"measured\":" << measured << ",\"faults\":" << faults << "}" << std::endl;
}

}  // namespace

int runWindowed(const headless::Options& o) {
    const std::string res = resourceDir();
    const std::string data = dataDir(o);
    const auto lock = headless::lockDataDir(data, std::cerr);
    if (!lock) {
        showFolderInUse(res);
        return headless::kFolderInUseStatus;
    }
    engine::FileLog log(data, o.verbose ? &std::cout : nullptr, std::cerr);
    log.line("Resources: " + res);
    auto window = openWindow(o, res, log, true);
    if (!window) return 1;
    engine::DataFolder storage(data, log);
    engine::SystemClock clock(o.clockOffsetSeconds);
    engine::SeededRandom random(o.seed ? *o.seed : static_cast<uint32_t>(std::time(nullptr)));
    SdlAudio audio(res + "/sounds", log);
    engine::HouseAds ads(o.ads, false);
    SdlBrowser browser(log);
    WindowScreen screen(o.screenWidth, o.screenHeight);
    fonts::TtfMeasure text(res + "/fonts/ui.ttf", log);
    engine::Services services{storage.prefs(), storage.saves(), clock,   random, log, audio, ads,
                              browser,         screen,          storage, text};
    std::unique_ptr<engine::Game> game;
    try {
        game = std::make_unique<engine::Game>(services, engine::SceneLibrary(res + "/scenes"));
    } catch (const std::exception& e) {
        std::cerr << "marubel: " << e.what() << '\n';
        return 1;
    }
    // A scene left takes its pictures, texts and sounds along.
    game->onSceneStarted = [&](engine::Scene&) {
        window->releaseScene();
        audio.releaseUnused();
        returnFreedMemory();
    };
    if (!game->start(o.scene.empty() ? game->library().startScene() : o.scene)) return 1;
    window->draw(*game);
    reportStartup(o);
    if (o.startupTime) {
        game->quit();
        return 0;
    }
    playInWindow(*game, *window);
    // The game has quit and its data is on the disk. The sound device and the window go with the
    // process: closing them in order waits for the audio thread's next buffer and the renderer's
    // teardown, some 80 ms between the player's quit and the end.
    game.reset();
    storage.flush();
    audio.leaveToTheSystem();
    window.release();
    return 0;
}

int runScriptWindowed(const headless::Options& o) {
    std::optional<engine::FolderLock> lock;
    if (!o.dataDir.empty() && !(lock = headless::lockDataDir(o.dataDir, std::cerr)))
        return headless::kFolderInUseStatus;
    headless::HostOptions ho = headless::hostOptionsFrom(o);
    ho.resourceDir = resourceDir();
    headless::Host host(ho);
    host.services().log.line("Resources: " + ho.resourceDir);
    auto window = openWindow(o, ho.resourceDir, host.services().log, false);
    if (!window) return 1;
    if (!host.start(o.scene)) return 1;
    host.game().onSceneStarted = [&](engine::Scene&) {
        window->releaseScene();
        returnFreedMemory();
    };
    window->draw(host.game());
    reportStartup(o);
    headless::ScriptIo io{
        std::cout,
        std::cerr,
        [&](const std::string& file) { return window->screenshot(host.game(), file); },
        [&] {
            window->pump(host.game());
            window->draw(host.game());
        },
        [&](bool all, const std::string& object) {
            printTextCheck(window->checkTexts(host.game(), host.object(object)), all);
            return std::string();
        },
        [&](double seconds) { playInWindow(host.game(), *window, seconds); }};
    return headless::runScriptFrom(host, o.script, io);
}

}  // namespace backend
