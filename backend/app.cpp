#include "backend/app.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "backend/freed_memory.h"
#include "backend/play_loop.h"
#include "backend/played_game.h"
#include "backend/process_clock.h"
#include "backend/window.h"
#include "engine/file_log.h"
#include "engine/scene.h"
#include "engine/stop_signals.h"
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

// The loop of a played game (backend/play_loop.h), waiting for input between passes, until the
// game quits or, when `seconds` is above 0, for that long (a script's `play`). Time the next
// frame does not need first makes the hidden panels' pictures and texts.
void playInWindow(engine::Game& game, Window& window, double seconds = 0) {
    const double start = steadySeconds();
    PlayLoop loop(game, window);
    for (int wait = 0; wait >= 0 && (seconds <= 0 || steadySeconds() - start < seconds);
         wait = loop.pass()) {
        if (wait >= AheadPreparer::kSpareMs) {
            const double due = steadySeconds() + wait / 1000.0;
            window.prepareAhead(game, due - AheadPreparer::kKeptFreeMs / 1000.0);
            wait = std::max(0, static_cast<int>((due - steadySeconds()) * 1000));
        }
        if (wait > 0) window.waitForEvent(wait);
    }
}

// One line per text that falls short (per text when `all`), then how many were measured and
// how many fell short.
void printTextCheck(const std::vector<TextReading>& readings, bool all) {
    // A text with a reason for being skipped counts in neither number: of 10 readings with 2
    // skipped and 1 falling short, the summary says 10 texts, 8 measured, 1 fault.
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
    auto played = PlayedGame::open(o, {res, data, {}}, log);
    if (!played) return 1;
    reportStartup(o);
    if (o.startupTime) {
        played->game().quit();
        return 0;
    }
    // A stop signal wakes the loop from its wait for the next event (else it is seen when the
    // wait ends, up to a frame later).
    engine::wakeOnStopSignal([] {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    playInWindow(played->game(), played->window());
    played->leaveToTheSystem();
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
    auto window = openGameWindow(o, ho.resourceDir, host.services().log, false);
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
