/*
 * Turns the game's scene into a laid-out frame, draws it in an SDL window, and passes SDL's events
 * back to the game as pointer, key and wheel input. Drawing runs from frameOf to present, and the
 * frame is then kept in shown_ so that an identical one can be skipped. mustRedraw_ overrides that
 * skip once the window's pixels or the scene's textures are gone. Input runs the other way: window
 * positions are mapped back through the same letterbox the drawing uses, so a tap lands on what is
 * seen there.
 */
#include "backend/window.h"

#include <SDL_image.h>

#include <cmath>

#include "backend/ad_overlay.h"
#include "engine/scene.h"

namespace backend {

namespace {
constexpr float kWheelStep = 160;  // device pixels a list moves per wheel notch

// A Linux desktop names its display in the environment. Without one, SDL would try every
// display server in turn (and the Wayland library prints its own error about XDG_RUNTIME_DIR
// on the way) before falling back to drawing off screen.
bool noDisplayHere() {
#if defined(__linux__) && !defined(__ANDROID__)
    // An empty DISPLAY or WAYLAND_DISPLAY counts as unset, but SDL_VIDEODRIVER counts as a choice
    // of driver even when empty.
    const char* x = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    return !SDL_getenv("SDL_VIDEODRIVER") && !(x && *x) && !(wayland && *wayland);
#else
    return false;
#endif
}
}  // namespace

std::unique_ptr<Window> Window::open(int width, int height, const std::string& resourceDir,
                                     engine::Log& log, bool needDisplay, std::string* error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // SDL would otherwise copy a finger press as a mouse press (and the reverse), and pump, which
    // handles both kinds, would see each press twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (noDisplayHere()) {
        if (needDisplay) {
            *error = "no display found: neither DISPLAY nor WAYLAND_DISPLAY is set";
            return nullptr;
        }
        // Has to be set before SDL_InitSubSystem, which picks the driver.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");  // a script's screenshots need none
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = SDL_GetError();
        return nullptr;
    }
    // SDL falls back to drawing off screen when it finds no display; a player cannot see that.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // An off-screen driver is refused only when SDL fell back to it: with SDL_VIDEODRIVER=dummy
    // the window opens even if a display is needed.
    if (needDisplay && (driver == "offscreen" || driver == "dummy") &&
        !(asked && driver == asked)) {
        *error = "no display found";
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* w =
        SDL_CreateWindow("Marubel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w) {
        *error = SDL_GetError();
        return nullptr;
    }
    // Both tries ask for target textures because screenshot draws into one. The software renderer
    // is the fallback when no accelerated one can be made.
    SDL_Renderer* r = SDL_CreateRenderer(
        w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        *error = SDL_GetError();
        SDL_DestroyWindow(w);
        return nullptr;
    }
    // From here the Window owns both handles; until now each failing path had to clean up by
    // itself.
    return std::unique_ptr<Window>(new Window(w, r, resourceDir, log));
}

Window::Window(SDL_Window* w, SDL_Renderer* r, const std::string& resourceDir, engine::Log& log)
    : handles_{w, r},
      window_(w),
      sdl_(r),
      renderer_(r, resourceDir, log),
      finisher_(r),
      keptBack_(r) {
    SDL_RendererInfo info{};
    // Asked of the renderer itself, since vsync is only a request and the software fallback is
    // made without it.
    vsync_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

// The renderer goes first, as it draws to the window.
Window::SdlHandles::~SdlHandles() {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

// Both callbacks keep a reference to the game and are replaced on each call, so the game must
// outlive any picture loading done through this renderer. Without a scene the frame stays as the
// caller passed it, which is why callers pass an empty one. The overlay is added last because the
// layout's assignment replaces the whole frame.
void Window::frameOf(engine::Game& game, engine::ScreenFrame& frame) {
    // One report per missing picture, whether a scene named it or a component set it.
    renderer_.pictures().reportMissing = [&game](const std::string& name, const std::string& path) {
        // A name in a known catalogue failed at its file, so the file and its problem are logged
        // here; any other name goes to the catalogue's own check. The path argument already
        // carries the problem text after the file name.
        if (game.pictures().has(name) && game.pictures().known())
            game.services().log.line("cannot load picture '" + name + "' (" + path + ")");
        else
            game.pictures().check(name, "drawn", game.services().log);
    };
    renderer_.pictures().allows = [&game](const std::string& name) {
        return game.pictures().allows(name);
    };
    if (game.scene()) frame = engine::layoutScene(*game.scene(), game.viewport());
    addAdOverlay(game.services().ads, game.viewport(), frame);
}

OutputMap Window::outputMap(engine::Viewport device) const {
    int ow = 0, oh = 0;
    // SDL gives the size of the current render target when one is set, so this is the window's
    // size only while none is.
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    return letterbox(ow, oh, device);
}

// Through the kept frame where the renderer can draw into textures, else item by item.
// Returns false when nothing new showed (every change hid under something opaque) and the
// window kept its pixels without presenting.
bool Window::present(engine::Game& game, const engine::ScreenFrame& frame) {
    const OutputMap out = outputMap(game.viewport());
    if (!keepsBack_ || !keptBack_.draw(renderer_, frame, game.viewport(), out)) {
        renderer_.draw(frame, game.viewport(), out);
    } else if (keptBack_.showsNothingNew()) {
        // Nothing new to show is no reason to skip when the window lost its pixels: the kept frame
        // is then put back and presented.
        if (!mustRedraw_) return false;
        keptBack_.show();
    }
    SDL_RenderPresent(sdl_);
    finisher_.afterPresent();
    mustRedraw_ = false;
    return true;
}

// Skips the comparison with shown_ that drawIfChanged makes, though present may still find nothing
// new to show.
void Window::draw(engine::Game& game) {
    if (minimised_) return;
    engine::ScreenFrame frame;
    frameOf(game, frame);
    present(game, frame);
    shown_ = std::move(frame);
}

bool Window::drawIfChanged(engine::Game& game) {
    if (minimised_) return false;
    engine::ScreenFrame frame;
    frameOf(game, frame);
    if (!mustRedraw_ && frame.looksLike(shown_)) return false;
    const bool presented = present(game, frame);
    // Stored even when nothing was presented, so the next comparison is with the latest layout.
    shown_ = std::move(frame);
    return presented;
}

void Window::releaseScene() {
    renderer_.pictures().clear();
    renderer_.texts().clear();
    keptBack_.drop();
    ahead_.forget();
    // Makes the next drawIfChanged draw even if its frame looks like the last one, and holds
    // prepareAhead back until then.
    mustRedraw_ = true;
}

void Window::prepareAhead(engine::Game& game, double until) {
    // Only once the scene has been drawn: its first frame makes what it shows first.
    if (minimised_ || mustRedraw_ || !game.scene()) return;
    ahead_.prepare(renderer_, *game.scene(), game.viewport(), outputMap(game.viewport()), until);
}

void Window::waitForEvent(int milliseconds) {
    // With a null event SDL leaves the event in the queue, so pump still receives it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

// Draws at the game's viewport size with scale 1 and no offset, so the picture does not depend on
// the window's size and has no letterbox bars. Returns an empty string on success.
std::string Window::screenshot(engine::Game& game, const std::string& file) {
    engine::Viewport vp = game.viewport();
    SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, vp.width, vp.height);
    if (!target) return std::string("cannot make a screenshot: ") + SDL_GetError();
    SDL_SetRenderTarget(sdl_, target);
    engine::ScreenFrame frame;
    frameOf(game, frame);
    renderer_.draw(frame, vp, OutputMap{1, 0, 0});
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, vp.width, vp.height, 32, SDL_PIXELFORMAT_ARGB8888);
    std::string result;
    if (!s ||
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0)
        result = std::string("cannot read the screen: ") + SDL_GetError();
    else if (IMG_SavePNG(s, file.c_str()) != 0)
        result = "cannot write " + file + ": " + IMG_GetError();
    if (s) SDL_FreeSurface(s);
    // Later draws must reach the window again, so the target is released before its texture is
    // destroyed.
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_DestroyTexture(target);
    return result;
}

std::vector<TextReading> Window::checkTexts(engine::Game& game, const engine::GameObject* under) {
    engine::ScreenFrame frame;
    // A frame of its own: shown_ stays untouched, so the check does not affect which draws are
    // skipped.
    frameOf(game, frame);
    return TextCheck(sdl_, renderer_).run(frame, game.viewport(), under);
}

engine::Vec2 Window::toDevice(engine::Game& game, float wx, float wy) const {
    // Mouse positions come in window points; the renderer may have more pixels (HiDPI).
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    // For a window 800 points wide with 1600 output pixels, kx is 2: point 100 becomes output
    // pixel 200, and the letterbox is then undone. A zero size gives a factor of 1 instead of a
    // division by zero.
    float kx = ww > 0 ? static_cast<float>(ow) / ww : 1,
          ky = wh > 0 ? static_cast<float>(oh) / wh : 1;
    return outputMap(game.viewport()).toDevice(wx * kx, wy * ky);
}

void Window::keepBack(bool on) {
    keepsBack_ = on;
    if (!on) keptBack_.drop();
}

engine::Vec2 Window::toWindow(engine::Game& game, engine::Vec2 device) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    const OutputMap out = outputMap(game.viewport());
    const float kx = ow > 0 ? static_cast<float>(ww) / ow : 1,
                ky = oh > 0 ? static_cast<float>(wh) / oh : 1;
    // The reverse of toDevice, letterbox first and points second: with offsetX 100, scale 0.5 and
    // kx 0.5, device x 200 is output pixel 200 and window point 100.
    return {(out.offsetX + device.x * out.scale) * kx, (out.offsetY + device.y * out.scale) * ky};
}

void Window::pointerDown(engine::Game& game, engine::Vec2 p) {
    pointerDown_ = true;
    downAt_ = p;
    // The game's input hears of the press even when an ad covers the scene; only the button's
    // pressed look is withheld below.
    game.input().pointerDown(p);
    if (!game.scene() || game.services().ads.isShowing(engine::AdKind::Interstitial) ||
        game.services().ads.isShowing(engine::AdKind::Rewarded))
        return;
    engine::ScreenFrame frame = engine::layoutScene(*game.scene(), game.viewport());
    // The first area holding the point ends the search, even one without a handler, so it shields
    // the areas after it.
    for (const auto& area : frame.taps) {
        if (!area.contains(p)) continue;
        if (area.handler)
            pressed_ = const_cast<engine::GameObject*>(area.handler)->get<engine::Button>();
        break;
    }
    if (pressed_) pressed_->pressed = true;
}

void Window::pointerUp(engine::Game& game, engine::Vec2 p) {
    // A release whose press was never seen here is ignored.
    if (!pointerDown_) return;
    pointerDown_ = false;
    game.input().pointerUp(p);
    // The pressed look ends however far the pointer moved, and before the tap can act on the
    // scene.
    if (pressed_) pressed_->pressed = false;
    pressed_ = nullptr;
    // A tap the ad overlay takes reaches the scene neither as a tap nor as a swipe.
    if (adOverlayTap(game.services().ads, game.viewport(), p)) return;
    engine::Vec2 d = p - downAt_;
    if (engine::isTapDistance(d)) {
        // The tap acts at the point of release, on the scene as it is now rather than as it was at
        // the press.
        if (game.scene()) engine::tapAt(*game.scene(), game.viewport(), p);
    } else if (engine::isSwipeDistance(d)) {
        game.input().addSwipe(d);
    }
}

bool Window::pump(engine::Game& game) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Returns at once, leaving later events in the queue; this is the only way pump
                // returns false.
                return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    minimised_ = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN)
                    minimised_ = false;
                // The window's pixels were lost or its size changed: draw again.
                if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    mustRedraw_ = true;
                break;
            case SDL_KEYDOWN:
                // Escape stands in for the Back key. Key repeat only sets the same held state
                // again.
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    game.input().setBackHeld(true);
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    game.input().setBackHeld(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    pointerDown(game, toDevice(game, e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    pointerUp(game, toDevice(game, e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                // Motion is passed on only while the pointer is down, so the game may hold an old
                // position; it gets the current one before the wheel's movement.
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                game.input().pointerMove(
                    toDevice(game, static_cast<float>(mx), static_cast<float>(my)));
                // The sign is turned round: one notch away from the user (preciseY 1) adds -160.
                game.input().addWheel(-e.wheel.preciseY * kWheelStep);
                break;
            }
            case SDL_MOUSEMOTION:
                if (pointerDown_) game.input().pointerMove(toDevice(game, e.motion.x, e.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: {
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                // SDL gives finger positions as shares of the window, so 0.5 across 800 points
                // becomes 400, the unit toDevice expects.
                engine::Vec2 p = toDevice(game, e.tfinger.x * ww, e.tfinger.y * wh);
                if (e.type == SDL_FINGERDOWN) {
                    game.input().touchBegan();
                    pointerDown(game, p);
                } else {
                    pointerUp(game, p);
                }
                break;
            }
            default:
                break;
        }
    }
    return true;
}

}  // namespace backend
