// One run of the game: the services, the scene library, the current scene and the scene
// switches, the input, and the logic frame that drives it all at 60 frames per second.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/picture_catalog.h"
#include "engine/scene_library.h"
#include "engine/services.h"

namespace engine {

class GameObject;
class Scene;

// A scene being loaded in the background. It is done a few frames after it was asked for;
// the new scene then replaces the current one at the end of that frame.
class AsyncLoad {
  public:
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return name_; }

  private:
    friend class Game;
    std::string name_;
    std::unique_ptr<Scene> scene_;
    int framesLeft_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

// The size of the phone screen the game is shown on, in device pixels.
struct Viewport {
    int width = 1080;
    int height = 1920;
};

class Game {
  public:
    static constexpr int kBackgroundLoadFrames = 3;

    Game(Services services, SceneLibrary library);
    ~Game();

    Services& services() { return services_; }
    const SceneLibrary& library() const { return library_; }
    PictureCatalog& pictures() { return pictures_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Viewport viewport() const;

    // Loads and starts the first scene. Returns false (with the error logged) if it fails.
    bool start(const std::string& sceneName);
    Scene* scene() const { return scene_.get(); }

    // Replaces the current scene with `name` at the end of the current frame. A scene that
    // fails to load is reported in the log and the current scene goes on.
    bool loadScene(const std::string& name);
    std::shared_ptr<AsyncLoad> loadSceneAsync(const std::string& name);

    // One logic frame of 1/60 s.
    void frame();
    // The application-quit notification: every component hears it once.
    void quit();
    bool quitRequested() const { return quit_; }
    int64_t totalFrames() const { return totalFrames_; }

    // Called after a scene replaced another (the window uses it to reset its caches).
    std::function<void(Scene&)> onSceneStarted;

  private:
    std::unique_ptr<Scene> build(const std::string& name, std::string* error);
    void activate(std::unique_ptr<Scene> next);

    Services services_;
    SceneLibrary library_;
    PictureCatalog pictures_;
    Input input_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> next_;
    std::vector<std::shared_ptr<AsyncLoad>> loads_;
    int64_t totalFrames_ = 0;
    bool quit_ = false;
};

}  // namespace engine
