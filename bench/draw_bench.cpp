// Frames drawn as the window draws them (software renderer, off screen, 540 x 960), in
// processor time, beside their floor:
//  - BM_BareFrame: one window-sized picture copied and presented, nothing else;
//  - BM_FullCafeDraw: the full café, busy, drawn whole (kept:0) or from the kept frame, only
//    where it changed (kept:1);
//  - BM_KitchenDraw: the kitchen open over the busy café (open_ms: the frame that opens it, after
//    the café's frames have left their spare time to preparing it, as the window's loop does;
//    ahead_frames: the café frames that took).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "backend/ahead_preparer.h"
#include "backend/kept_back.h"
#include "backend/play_loop.h"
#include "backend/renderer.h"
#include "bench/full_cafe.h"
#include "bench/spread.h"
#include "engine/layout.h"
#include "engine/scene.h"

namespace {

// The window and the letterbox share this size, so the output map always matches the surface being
// drawn to.
constexpr int kWidth = 540, kHeight = 960;

// An off-screen window with the software renderer, as the benchmarks' machine draws.
class OffscreenWindow {
  public:
    OffscreenWindow() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window_ = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, 0);
        if (window_)
            sdl_ =
                SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    ~OffscreenWindow() {
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (window_) SDL_DestroyWindow(window_);
    }
    OffscreenWindow(const OffscreenWindow&) = delete;
    OffscreenWindow& operator=(const OffscreenWindow&) = delete;
    SDL_Renderer* sdl() const { return sdl_; }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
};

void BM_BareFrame(benchmark::State& state) {
    OffscreenWindow window;
    if (!window.sdl()) return state.SkipWithError(SDL_GetError());
    const std::string file = headless::defaultResourceDir() + "/pictures/menu_bg.png";
    SDL_Surface* loaded = IMG_Load(file.c_str());
    SDL_Surface* picture =
        loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_Surface* sized =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (picture && sized) SDL_SoftStretchLinear(picture, nullptr, sized, nullptr);
    SDL_Texture* t = sized ? SDL_CreateTextureFromSurface(window.sdl(), sized) : nullptr;
    std::vector<double> us;
    for (auto _ : state) {
        const double start = bench::threadMicroseconds();
        SDL_RenderCopy(window.sdl(), t, nullptr, nullptr);
        SDL_RenderPresent(window.sdl());
        us.push_back(bench::threadMicroseconds() - start);
    }
    bench::reportSpread(state, us, "cpu_");
    if (t) SDL_DestroyTexture(t);
    for (SDL_Surface* s : {loaded, picture, sized})
        if (s) SDL_FreeSurface(s);
}
BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

// Draws one frame of the café after a logic frame (and a tap now and then); the processor time.
double drawNext(bench::FullCafe& cafe, backend::Renderer& renderer, backend::KeptBack* kept,
                SDL_Renderer* sdl, int frame) {
    cafe.host().frames(1);
    if (frame % 15 == 0) cafe.tapOnce();
    const engine::Viewport device = cafe.host().game().viewport();
    const backend::OutputMap out = backend::letterbox(kWidth, kHeight, device);
    const double start = bench::threadMicroseconds();
    engine::ScreenFrame next = engine::layoutScene(cafe.host().scene(), device);
    if (kept)
        kept->draw(renderer, next, device, out);
    else
        renderer.draw(next, device, out);
    SDL_RenderPresent(sdl);
    return bench::threadMicroseconds() - start;
}

void BM_FullCafeDraw(benchmark::State& state) {
    OffscreenWindow window;
    if (!window.sdl()) return state.SkipWithError(SDL_GetError());
    bench::FullCafe cafe;
    backend::Renderer renderer(window.sdl(), headless::defaultResourceDir(), cafe.host().log());
    backend::KeptBack kept(window.sdl());
    std::vector<double> us;
    double reused = 0, redrawn = 0;
    int frame = 0;
    for (auto _ : state) {
        us.push_back(
            drawNext(cafe, renderer, state.range(0) ? &kept : nullptr, window.sdl(), ++frame));
        reused += static_cast<double>(kept.reused());
        redrawn += kept.redrawnShare();
    }
    bench::reportSpread(state, us, "cpu_");
    state.counters["kept_items"] = reused / static_cast<double>(us.size());
    state.counters["redrawn_share"] = redrawn / static_cast<double>(us.size());
}
BENCHMARK(BM_FullCafeDraw)
    ->ArgName("kept")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

void BM_KitchenDraw(benchmark::State& state) {
    OffscreenWindow window;
    if (!window.sdl()) return state.SkipWithError(SDL_GetError());
    bench::FullCafe cafe;
    backend::Renderer renderer(window.sdl(), headless::defaultResourceDir(), cafe.host().log());
    backend::KeptBack kept(window.sdl());
    backend::AheadPreparer ahead;
    int frame = 0, aheadFrames = 0;
    // The café drawn for a while before the kitchen opens; what each frame leaves of its 1/60 s
    // goes to the kitchen's pictures and texts, with the window loop's margins.
    for (int i = 0; i < 30; ++i) {
        const double start = backend::steadySeconds();
        drawNext(cafe, renderer, &kept, window.sdl(), ++frame);
        const double due = start + backend::FramePacer::kFrameSeconds;
        if ((due - backend::steadySeconds()) * 1000 < backend::AheadPreparer::kSpareMs) continue;
        const engine::Viewport device = cafe.host().game().viewport();
        if (!ahead.done() || aheadFrames == 0) ++aheadFrames;
        ahead.prepare(renderer, cafe.host().scene(), device,
                      backend::letterbox(kWidth, kHeight, device),
                      due - backend::AheadPreparer::kKeptFreeMs / 1000.0);
    }
    cafe.host().press("Main Camera", "KitchenScript.EnterKtichen");
    const double opening = drawNext(cafe, renderer, &kept, window.sdl(), ++frame);
    std::vector<double> us;
    double redrawn = 0;
    for (auto _ : state) {
        us.push_back(drawNext(cafe, renderer, &kept, window.sdl(), ++frame));
        redrawn += kept.redrawnShare();
    }
    bench::reportSpread(state, us, "cpu_");
    state.counters["open_ms"] = opening / 1000;
    state.counters["ahead_frames"] = ahead.done() ? aheadFrames : -1;
    state.counters["redrawn_share"] = redrawn / static_cast<double>(us.size());
}
BENCHMARK(BM_KitchenDraw)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
