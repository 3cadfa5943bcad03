// The desktop window: a portrait phone screen scaled into a resizable, HiDPI-aware window,
// letterboxed when the window's shape differs; draws frames, takes screenshots, and turns the
// mouse, touches and the Escape key into the game's input.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "backend/ahead_preparer.h"
#include "backend/frame_finisher.h"
#include "backend/kept_back.h"
#include "backend/renderer.h"
#include "backend/text_check.h"
#include "engine/game.h"

namespace backend {

class Window {
  public:
    // Opens the window; on failure returns null and says why in `error`. A person playing
    // needs a real display; scripts may draw off screen.
    static std::unique_ptr<Window> open(int width, int height, const std::string& resourceDir,
                                        engine::Log& log, bool needDisplay, std::string* error);

    // Lays the scene out and draws it.
    void draw(engine::Game& game);
    // Draws only when the frame would look different from the one drawn last, or when the
    // window asked to be drawn again (shown, uncovered, resized). Returns whether it drew.
    bool drawIfChanged(engine::Game& game);
    // Sleeps until an event comes or `milliseconds` have passed, without taking the event.
    void waitForEvent(int milliseconds);
    // The window's pixels were lost or its size changed since the last draw.
    bool mustRedraw() const { return mustRedraw_; }
    // Whether presenting a frame waits for the display (vertical sync).
    bool followsDisplay() const { return vsync_; }
    // Whether presenting a frame also waits until it is drawn (no display does it).
    bool finishesFrames() const { return finisher_.waits(); }
    // Renders the screen at the phone's own resolution into a PNG file.
    std::string screenshot(engine::Game& game, const std::string& file);
    // Measures the texts of the screen as drawn at the phone's own resolution (only those of
    // objects under `under`, when given).
    std::vector<TextReading> checkTexts(engine::Game& game, const engine::GameObject* under);
    // Whether a changed frame redraws only where it differs, from the kept last frame (the
    // default), or is drawn whole: where switching the drawing target waits for the GPU (a
    // browser's WebGL checks the target each time), drawing whole is the cheaper.
    void keepBack(bool on);
    // Where a point of the phone screen lies in the window, in the window's own points (the
    // inverse of the mapping the input goes through).
    engine::Vec2 toWindow(engine::Game& game, engine::Vec2 device) const;
    // Reads pending events into the game's input. Returns false when the window was closed.
    bool pump(engine::Game& game);
    bool minimised() const { return minimised_; }
    // Lets go of the pictures, texts and kept pixels of the scene that was left; the next
    // scene loads what it draws.
    void releaseScene();
    // Makes pictures and texts of the scene's hidden panels before they open, until the steady
    // clock reaches `until` (backend/ahead_preparer.h).
    void prepareAhead(engine::Game& game, double until);

  private:
    Window(SDL_Window* w, SDL_Renderer* r, const std::string& resourceDir, engine::Log& log);
    void frameOf(engine::Game& game, engine::ScreenFrame& frame);
    bool present(engine::Game& game, const engine::ScreenFrame& frame);
    OutputMap outputMap(engine::Viewport device) const;
    void pointerDown(engine::Game& game, engine::Vec2 p);
    void pointerUp(engine::Game& game, engine::Vec2 p);
    engine::Vec2 toDevice(engine::Game& game, float windowX, float windowY) const;

    // Owns the SDL window and renderer. Declared first, so it is destroyed last: the caches and
    // the kept back below free their textures while the renderer that made them still exists.
    struct SdlHandles {
        SDL_Window* window;
        SDL_Renderer* renderer;
        ~SdlHandles();
    };
    SdlHandles handles_;
    SDL_Window* window_;
    SDL_Renderer* sdl_;
    Renderer renderer_;
    FrameFinisher finisher_;
    KeptBack keptBack_;
    AheadPreparer ahead_;
    bool minimised_ = false;
    bool vsync_ = false;
    bool mustRedraw_ = true;
    bool keepsBack_ = true;
    engine::ScreenFrame shown_;  // what the window shows now
    bool pointerDown_ = false;
    engine::Vec2 downAt_{};
    engine::Button* pressed_ = nullptr;
};

}  // namespace backend
