// The cost of one logic frame of a scene with a few hundred objects, components and timed
// sequences, and of laying that scene out for drawing.
#include <benchmark/benchmark.h>

#include "engine/layout.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "headless/host.h"

namespace {

class Ticker : public engine::Component {
  public:
    void onCreate() override { tick(); }
    void onUpdate() override { work += gameObject().position().x + 1; }
    void tick() {
        after(0.5, [this] { tick(); });
    }
    float work = 0;
};
MARUBEL_COMPONENT(Ticker);

headless::HostOptions options() {
    headless::HostOptions o;
    o.resourceDir = std::string(MARUBEL_TEST_DATA) + "/engine";
    return o;
}

void BM_LogicFrame(benchmark::State& state) {
    headless::Host host(options());
    host.start("Crowd");
    // Stamp the crowd scene up to a few hundred objects.
    engine::Scene& scene = host.scene();
    engine::GameObject* parent = scene.find("crowd");
    for (int i = 0; i < 300; ++i) {
        auto& o = scene.createObject("extra_" + std::to_string(i), parent);
        auto& t = o.addComponent(std::make_unique<Ticker>());
        scene.addComponent(t);
        t.onCreate();
    }
    for (auto _ : state)
        host.frames(1);
    state.counters["objects"] = static_cast<double>(scene.objects().size());
    state.counters["sequences"] = static_cast<double>(scene.scheduler().pendingCount());
}
BENCHMARK(BM_LogicFrame);

void BM_Layout(benchmark::State& state) {
    headless::Host host(options());
    host.start("Crowd");
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::layoutScene(host.scene(), host.game().viewport()));
}
BENCHMARK(BM_Layout);

}  // namespace

BENCHMARK_MAIN();
