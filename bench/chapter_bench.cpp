// The start of a chapter scene: building it and its first frame, for an early and a late
// chapter of one guest. Only the chosen chapter is built, so both cost the same.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene.h"
#include "headless/host.h"

namespace {

void BM_ChapterStart(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0));
    const std::string scene = "momo_w_fConvEN";
    headless::Host host{headless::HostOptions{}};
    host.prefs().setString("convochar", "momo_w_f");
    host.prefs().setInt("convostory", chapter + 1);  // as the café stores the chapter chosen
    if (!host.start(scene)) return state.SkipWithError("the chapter scene did not load");
    for (auto _ : state) {
        host.game().loadScene(scene);
        host.frames(1);
    }
    state.counters["objects"] = static_cast<double>(host.scene().objects().size());
}
BENCHMARK(BM_ChapterStart)
    ->ArgName("chapter")
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

}  // namespace
