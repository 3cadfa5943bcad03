// The cost of one logic frame of the real café with customers inside, and of laying it out.
#include <benchmark/benchmark.h>

#include "engine/layout.h"
#include "engine/scene.h"
#include "headless/host.h"

namespace {

// A café that has run for a while: customers have come in and sit, walk or wait.
std::unique_ptr<headless::Host> busyCafe() {
    headless::HostOptions o;
    o.seed = 11;
    auto host = std::make_unique<headless::Host>(o);
    host->start("Level1");
    host->seconds(300);
    return host;
}

void BM_CafeFrame(benchmark::State& state) {
    auto host = busyCafe();
    for (auto _ : state)
        host->frames(1);
    state.counters["objects"] = static_cast<double>(host->scene().objects().size());
    state.counters["components"] = static_cast<double>(host->scene().components().size());
}
BENCHMARK(BM_CafeFrame)->Unit(benchmark::kMicrosecond);

void BM_CafeLayout(benchmark::State& state) {
    auto host = busyCafe();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::layoutScene(host->scene(), host->game().viewport()));
}
BENCHMARK(BM_CafeLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
