/*
 * Builds the services of a windowless run and turns player actions into calls on the game's input,
 * layout and component registry. Construction settles the data folder first, because the log and
 * the stored data work inside it. start() then creates the game, which the input and layout
 * operations need. Frames run through frames(), which seconds(), scroll() and the longer gestures
 * call. tap(), press() and scroll() report failure as text and success as an empty string.
 */
#include "headless/host.h"

#include <build_settings.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/input.h"
#include "engine/layout.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "headless/dump.h"

namespace headless {

namespace fs = std::filesystem;

// When there is a log file, FileLog is handed standard output as well, so echo_ is switched off to
// keep each line from being printed twice.
HostLog::HostLog(const std::string& dataDir, bool echo, bool file) : echo_(echo && !file) {
    if (file)
        file_ = std::make_unique<engine::FileLog>(dataDir, echo ? &std::cout : nullptr, std::cerr);
}

void HostLog::line(std::string_view text) {
    capture.line(text);
    if (file_) file_->line(text);
    if (echo_) {
        std::cout << text << '\n';
        std::cout.flush();
    }
}

std::string resourcesBeside(const std::string& programDir) {
    if (programDir.empty()) return "";
    for (const char* place : {"res", "../share/marubel"}) {
        const fs::path dir = fs::path(programDir) / place;
        // The error code keeps an unreadable place from throwing: it counts as a miss and the next
        // place is tried.
        std::error_code ec;
        if (fs::is_regular_file(dir / "scenes" / "index.json", ec))
            return dir.lexically_normal().string();
    }
    return "";
}

std::string defaultResourceDir() {
    // The variable is taken as given, without looking for a scene index there.
    if (const char* env = std::getenv("MARUBEL_RES")) return env;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::string beside = resourcesBeside(program.parent_path().string());
        if (!beside.empty()) return beside;
    }
    return build_settings::kResourceDir;
}

std::string makeTempDir(const std::string& stem) {
    std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
    // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer that
    // ends in a null character.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return "";
    return buf.data();
}

namespace {

// Reports through `owns` whether the folder is a temporary one, which the destructor then removes;
// a folder named in the options is left in place. Creating "prefs" also creates the data folder
// above it.
std::string resolveDataDir(const HostOptions& o, bool& owns) {
    owns = o.dataDir.empty();
    std::string dir = owns ? makeTempDir("marubel-data") : o.dataDir;
    std::error_code ec;
    fs::create_directories(dir + "/prefs", ec);
    return dir;
}

HostOptions withResources(HostOptions o) {
    if (o.resourceDir.empty()) o.resourceDir = defaultResourceDir();
    return o;
}

engine::DateTime startTime(const HostOptions& o) {
    // The offset applies to a given start as well as to the real time: an offset of 3600 starts
    // the clock one hour later in both cases.
    engine::DateTime t = o.clockStart ? *o.clockStart : engine::SystemClock::localNow();
    return t.plusSeconds(o.clockOffsetSeconds);
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order here. options_
// must come before everything that reads it, dataDir_ before log_ and data_, and services_ after
// the members it is put together from.
Host::Host(HostOptions options)
    : options_(withResources(std::move(options))),
      dataDir_(resolveDataDir(options_, ownsDataDir_)),
      log_(dataDir_, options_.echoLog, options_.logFile),
      data_(std::make_unique<engine::DataFolder>(dataDir_, log_, options_.fileWriter,
                                                 options_.realTime)),
      clock_(startTime(options_)),
      random_(options_.seed),
      ads_(options_.ads, true),
      screen_(options_.screenWidth, options_.screenHeight),
      text_(options_.resourceDir + "/fonts/ui.ttf", log_),
      services_{data_->prefs(), data_->saves(), clock_,  random_, log_, audio_,
                ads_,           browser_,       screen_, *data_,  text_} {}

Host::~Host() {
    // The game goes first because it runs on the services that data_ provides, and data_ goes
    // before the folder it works in is deleted.
    game_.reset();
    data_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
}

// A scene index or extra scene that throws while loading is logged and gives false. If that
// happens on the first start, game_ stays empty, and only the operations that check for it, such
// as object(), can still be used.
bool Host::start(const std::string& scene) {
    try {
        engine::SceneLibrary library(options_.resourceDir + "/scenes");
        for (const auto& extra : options_.extraScenes)
            library.add(extra);
        game_ = std::make_unique<engine::Game>(services_, std::move(library));
    } catch (const std::exception& e) {
        log_.line(std::string("scene error: ") + e.what());
        return false;
    }
    return game_->start(scene.empty() ? game_->library().startScene() : scene);
}

// Needs a started game with a current scene; unlike object() and sceneName(), it does not check.
engine::Scene& Host::scene() const {
    return *game_->scene();
}

void Host::frames(int64_t n) {
    // Stops early once the game has asked to quit, so fewer than n frames may run.
    for (int64_t i = 0; i < n && !game_->quitRequested(); ++i)
        game_->frame();
}

void Host::seconds(double s) {
    frames(engine::Scheduler::framesFor(s));
}

engine::GameObject* Host::object(const std::string& path) const {
    return game_ && game_->scene() ? game_->scene()->findPath(path) : nullptr;
}

// Runs no frame itself, so the caller advances time to see anything that follows in later frames.
std::string Host::tap(const std::string& path) {
    engine::GameObject* o = object(path);
    if (!o) return "no object \"" + path + "\" in scene \"" + sceneName() + "\"";
    auto vp = game_->viewport();
    engine::TapPoint at = engine::tapPointFor(scene(), vp, *o);
    if (!at.point) return at.problem;
    // A finger: a touch that also presses the primary pointer.
    game_->input().touchBegan();
    game_->input().pointerDown(*at.point);
    game_->input().pointerUp(*at.point);
    engine::tapAt(scene(), vp, *at.point);
    return "";
}

// Splits the call at its first dot and looks up type, operation and component in that order, so
// the message names the first thing that is wrong. No tap point is sought, so layout does not
// decide whether the call goes through.
std::string Host::press(const std::string& path, const std::string& call, const std::string& arg) {
    engine::GameObject* o = object(path);
    if (!o) return "no object \"" + path + "\"";
    auto dot = call.find('.');
    if (dot == std::string::npos) return "call must be Type.operation";
    const engine::ComponentType* type =
        engine::ComponentRegistry::types().find(call.substr(0, dot));
    if (!type) return "unknown component type in \"" + call + "\"";
    auto op = type->operations.find(call.substr(dot + 1));
    if (op == type->operations.end()) return "unknown operation \"" + call + "\"";
    if (engine::callOperation(o, call, arg) != engine::CallResult::Done)
        return "\"" + path + "\" has no " + type->name;
    return "";
}

void Host::backKey() {
    game_->input().setBackHeld(true);
    // The key must be held while a frame runs, or the game would have no frame in which to see it.
    frames(1);
    game_->input().setBackHeld(false);
}

void Host::swipe(float dx, float dy) {
    game_->input().addSwipe({dx, dy});
    frames(1);
}

void Host::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    engine::Input& in = game_->input();
    in.touchBegan();
    in.pointerDown(from);
    // The press gets a frame of its own before the finger moves.
    frames(1);
    const int64_t steps = std::max<int64_t>(1, engine::Scheduler::framesFor(seconds));
    for (int64_t i = 1; i <= steps; ++i) {
        // With 4 steps, t takes the values 0.25, 0.5, 0.75 and 1, so the last move reaches the end
        // point. Such a drag runs 6 frames: one for the press, four for the moves and one after
        // the lift.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        in.pointerMove(from + (to - from) * t);
        frames(1);
    }
    in.pointerUp(to);
    // Only the straight line from start to end counts, not the time taken. A distance that is
    // neither a tap nor a swipe just lifts the finger.
    const engine::Vec2 d = to - from;
    if (engine::isTapDistance(d)) {
        engine::tapAt(scene(), game_->viewport(), to);
    } else if (engine::isSwipeDistance(d)) {
        in.addSwipe(d);
    }
    frames(1);
}

engine::TapPoint Host::pointOf(const std::string& path) const {
    engine::GameObject* o = object(path);
    if (!o) return {std::nullopt, "no object \"" + path + "\" in scene \"" + sceneName() + "\""};
    const engine::ScreenFrame frame = engine::layoutScene(scene(), game_->viewport());
    for (const engine::TapArea& area : frame.taps) {
        // An object matches as the owner of the area or as the one that handles its taps. The
        // first match decides the answer, even when it is clipped away entirely.
        if (area.object != o && area.handler != o) continue;
        // The middle is taken after clipping: if a list shows only the top 40 units of an area 100
        // high, the point lies 20 below its top edge, not 50.
        const engine::Rect r = area.clip ? area.rect.intersect(*area.clip) : area.rect;
        if (r.w > 0 && r.h > 0) return {r.center(), ""};
        return {std::nullopt, "\"" + path + "\" is scrolled out of view"};
    }
    return {std::nullopt,
            "\"" + path + "\" is not visible (hidden, behind the café, or without a tap area)"};
}

std::string Host::scroll(const std::string& path, float dy) {
    engine::GameObject* o = object(path);
    if (!o) return "no object \"" + path + "\" in scene \"" + sceneName() + "\"";
    auto* view = o->get<engine::ScrollView>();
    if (!view) return "\"" + path + "\" has no ScrollView";
    if (!view->content) return "the ScrollView of \"" + path + "\" has no content";
    view->scrollBy(dy);
    // One frame runs so that the game has updated once with the new position before the caller
    // reads it.
    frames(1);
    return "";
}

void Host::quit() {
    game_->quit();
}

std::string Host::dump(const std::string& path) const {
    engine::GameObject* o = object(path);
    return o ? dumpObject(*o, game_->viewport()) : "";
}

std::string Host::tree(const std::string& path) const {
    std::string out;
    // The lambda is passed to itself because it cannot call itself by name. Each parent is written
    // before its children, one line per object.
    auto walk = [&](auto&& self, const engine::GameObject& o) -> void {
        out += dumpObject(o, game_->viewport()) + "\n";
        for (const engine::GameObject* c : o.children())
            self(self, *c);
    };
    // An empty path walks every root of the scene, while a path that matches nothing gives an
    // empty string.
    if (path.empty()) {
        for (const engine::GameObject* r : scene().roots())
            walk(walk, *r);
    } else if (engine::GameObject* o = object(path)) {
        walk(walk, *o);
    }
    return out;
}

// Gives an empty name before the game has started, so the error messages above can be built
// without a scene.
std::string Host::sceneName() const {
    return game_ && game_->scene() ? game_->scene()->name() : "";
}

}  // namespace headless
