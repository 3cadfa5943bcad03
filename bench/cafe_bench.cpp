// The café's costs: a logic frame of the full café and its layout pass (median and 99th
// percentile of single frames), the longest frame of a busy ten minutes with the saves it
// writes, and one simulated hour headless (wall time, files and bytes written).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "bench/full_cafe.h"
#include "engine/layout.h"
#include "engine/scene.h"

namespace {

using Clock = std::chrono::steady_clock;

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The processor time this thread has used: unlike the wall clock it does not count the waits
// for a core on a busy machine (nor the waits for the disk).
double threadMicroseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

// Median, 99th percentile and longest of the single-frame times, as counters named
// `prefix`median_us and so on.
void reportSpread(benchmark::State& state, std::vector<double>& us,
                  const std::string& prefix = "") {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    state.counters[prefix + "median_us"] = us[us.size() / 2];
    state.counters[prefix + "p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
    state.counters[prefix + "max_us"] = us.back();
}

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

// Ten simulated minutes of a player cooking, serving and taking bills in the full café; each
// frame is timed with the player's taps and the save writes they cause.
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
            if (frame % 30 == 0) cafe.play(true);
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
        state.ResumeTiming();
        for (int half = 0; half < 2 * 3600; ++half) {
            cafe->host().frames(30);
            cafe->play(true);
        }
        cafe->host().quit();
        state.counters["files_written"] = static_cast<double>(disk.files - files);
        state.counters["bytes_written"] = static_cast<double>(disk.bytes - bytes);
    }
}
BENCHMARK(BM_HeadlessHour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
