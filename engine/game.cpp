/*
 * Owns the current scene and carries out the switch to another. loadScene and loadSceneAsync both
 * build the new scene at once, while the old one still runs, and leave it in next_ or loads_;
 * frame() hands it to activate after the old scene's frame has ended. A scene that cannot be built
 * therefore leaves the current one in place.
 */
#include "engine/game.h"

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"

namespace engine {

Game::Game(Services services, SceneLibrary library)
    : services_(services), library_(std::move(library)) {
    pictures_.loadIndex(library_.folder() + "/../pictures/index.txt");
}

Game::~Game() {
    // The scene's components may still reach the game while they are destroyed.
    next_.reset();
    loads_.clear();
    scene_.reset();
}

Viewport Game::viewport() const {
    return {services_.screen.widthPixels(), services_.screen.heightPixels()};
}

// Turns a SceneError into null plus a message in `error`, which must not be null; other exceptions
// pass through to the caller.
std::unique_ptr<Scene> Game::build(const std::string& name, std::string* error) {
    const SceneSource* source = library_.find(name);
    if (!source) {
        *error = "no scene named \"" + name + "\" in " + library_.folder() + "/index.json";
        return nullptr;
    }
    try {
        return engine::loadScene(*this, *source, library_.folder());
    } catch (const SceneError& e) {
        *error = e.what();
        return nullptr;
    }
}

bool Game::start(const std::string& sceneName) {
    if (!loadScene(sceneName)) return false;
    activate(std::move(next_));
    return true;
}

void Game::activate(std::unique_ptr<Scene> next) {
    // Cleared before the old scene is destroyed, so that no advert event can reach a listener that
    // went with it.
    services_.ads.setListener(nullptr);
    services_.storage.flush();  // what the old scene wrote is on the disk before the new reads
    // Resetting first means scene() gives null, not the new scene, while the old scene's
    // destructors run.
    scene_.reset();
    scene_ = std::move(next);
    scene_->create();
    if (onSceneStarted) onSceneStarted(*scene_);
}

bool Game::loadScene(const std::string& name) {
    std::string error;
    auto scene = build(name, &error);
    if (!scene) {
        services_.log.line("scene error: " + error);
        return false;
    }
    // A second call in the same frame replaces the scene still waiting here, so the last
    // successful one wins.
    next_ = std::move(scene);
    return true;
}

std::shared_ptr<AsyncLoad> Game::loadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncLoad>();
    load->name_ = name;
    std::string error;
    load->scene_ = build(name, &error);
    if (!load->scene_) {
        services_.log.line("scene error: " + error);
        load->failed_ = true;
        load->done_ = true;
        return load;
    }
    // The frame in which the load is asked for counts too: asked for during frame 10, it goes 2,
    // 1, 0 and is done at the end of frame 12.
    load->framesLeft_ = kBackgroundLoadFrames;
    loads_.push_back(load);
    return load;
}

void Game::frame() {
    const double dt = Component::kFrameTime;
    services_.clock.advance(dt);
    services_.ads.update(dt);
    services_.storage.poll();
    ++totalFrames_;
    if (scene_) scene_->frame();
    input_.endFrame();
    // Background loads finish between frames; the first one done replaces the scene.
    for (auto& load : loads_) {
        if (load->done_) continue;
        if (--load->framesLeft_ <= 0) {
            load->done_ = true;
            // A scene already waiting, from loadScene or an earlier load in the list, keeps its
            // place.
            if (!next_) next_ = std::move(load->scene_);
        }
    }
    std::erase_if(loads_, [](const auto& l) { return l->done_; });
    if (next_) {
        // Loads still counting down are dropped, or they would replace the new scene a few frames
        // later.
        loads_.clear();
        activate(std::move(next_));
    }
}

void Game::quit() {
    // The scene hears of the quit before the flush, so what it stores in response is included.
    if (scene_) scene_->quit();
    services_.storage.flush();
    quit_ = true;
}

}  // namespace engine
