// The café's costs: a logic frame of the full café and its layout pass (median
// and 99th percentile of single frames), the longest frame of a busy ten
// minutes with the saves it writes, and one simulated hour headless (wall time,
// files and bytes written).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/full_cafe.h"
#include "bench/spread.h"
#include "engine/layout.h"
#include "engine/scene.h"

namespace {

using bench::Clock;
using bench::microsecondsSince;
using bench::reportSpread;
using bench::threadMicroseconds;

// How full the café is when the timing starts.
void reportFullness(benchmark::State& state, const bench::FullCafe& cafe) {
    state.counters["seated"] = cafe.seated();
    state.counters["queued"] = static_cast<double>(cafe.queued());
    state.counters["counter"] = cafe.counterFilled();
    state.counters["courier"] = cafe.courierVisiting();
    state.counters["offers"] = cafe.offersShown();
}

void BM_FullCafeFrame(benchmark::State& state) {
    bench::FullCafe cafe;
    reportFullness(state, cafe);
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = Clock::now();
        cafe.host().frames(1);
        us.push_back(microsecondsSince(start));
    }
    reportSpread(state, us);
    state.counters["objects"] = static_cast<double>(cafe.host().scene().objects().size());
}
BENCHMARK(BM_FullCafeFrame)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_FullCafeLayout(benchmark::State& state) {
    bench::FullCafe cafe;
    reportFullness(state, cafe);
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(
            engine::layoutScene(cafe.host().scene(), cafe.host().game().viewport()));
        us.push_back(microsecondsSince(start));
    }
    reportSpread(state, us);
}
BENCHMARK(BM_FullCafeLayout)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// Ten simulated minutes of a player cooking, serving and taking bills in the
// full café, four taps a second; each frame is timed with the player's tap and
// the save writes it causes.
void BM_BusyTenMinutes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::FullCafe cafe;
        std::vector<double> us, cpu;
        state.ResumeTiming();
        for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
            const auto start = Clock::now();
            const double cpuStart = threadMicroseconds();
            cafe.host().frames(1);
            if (frame % 15 == 0) cafe.tapOnce();
            cpu.push_back(threadMicroseconds() - cpuStart);
            us.push_back(microsecondsSince(start));
        }
        reportSpread(state, us);
        reportSpread(state, cpu, "cpu_");
    }
}
BENCHMARK(BM_BusyTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

// One simulated hour of the full café, headless, as `--headless` runs it.
void BM_HeadlessHour(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        bench::CountingWriter disk;
        auto cafe = std::make_unique<bench::FullCafe>(&disk);
        const size_t files = disk.files, bytes = disk.bytes;
        const size_t preferenceFiles = disk.preferenceFiles, preferenceBytes = disk.preferenceBytes;
        const std::map<std::string, size_t> before = disk.byFile;
        state.ResumeTiming();
        for (int half = 0; half < 2 * 3600; ++half) {
            cafe->host().frames(30);
            cafe->play(true);
        }
        cafe->host().quit();
        state.counters["files_written"] = static_cast<double>(disk.files - files);
        state.counters["bytes_written"] = static_cast<double>(disk.bytes - bytes);
        state.counters["prefs_files"] = static_cast<double>(disk.preferenceFiles - preferenceFiles);
        state.counters["prefs_bytes"] = static_cast<double>(disk.preferenceBytes - preferenceBytes);
        for (const auto& [name, count] : disk.byFile) {
            const auto it = before.find(name);
            const size_t earlier = it == before.end() ? 0 : it->second;
            if (count > earlier)
                state.counters["files:" + name] = static_cast<double>(count - earlier);
        }
    }
}
BENCHMARK(BM_HeadlessHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
