// The full café drawn as the window draws it (software renderer, off screen,
// 540 x 960): busy frames drawn item by item (whole) and drawn from the kept
// frame, only where they changed (kept).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "backend/kept_back.h"
#include "backend/renderer.h"
#include "bench/full_cafe.h"
#include "bench/spread.h"
#include "engine/layout.h"
#include "engine/scene.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

void BM_FullCafeDraw(benchmark::State& state) {
    const bool useKeptBack = state.range(0) == 1;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, 0);
    SDL_Renderer* sdl =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    {
        bench::FullCafe cafe;
        backend::Renderer renderer(sdl, headless::defaultResourceDir(), cafe.host().log());
        backend::KeptBack kept(sdl);
        const engine::Viewport device = cafe.host().game().viewport();
        const backend::OutputMap out = backend::letterbox(kWidth, kHeight, device);
        engine::ScreenFrame previous = engine::layoutScene(cafe.host().scene(), device);
        std::vector<double> us;
        double reused = 0;
        int frame = 0;
        for (auto _ : state) {
            cafe.host().frames(1);
            if (++frame % 15 == 0) cafe.tapOnce();
            engine::ScreenFrame next = engine::layoutScene(cafe.host().scene(), device);
            const auto start = bench::Clock::now();
            if (useKeptBack) {
                kept.draw(renderer, next, device, out);
                reused += static_cast<double>(kept.reused());
            } else {
                renderer.draw(next, device, out);
            }
            SDL_RenderPresent(sdl);
            us.push_back(bench::microsecondsSince(start));
            previous = std::move(next);
        }
        bench::reportSpread(state, us);
        state.counters["items"] = static_cast<double>(previous.items.size());
        state.counters["kept_items"] = reused / static_cast<double>(us.size());
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_FullCafeDraw)
    ->ArgName("kept")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
