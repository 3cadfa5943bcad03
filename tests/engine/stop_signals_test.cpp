// A stop signal wakes the loop that asked for it: its wake is called once per signal, on a thread
// of its own, until it no longer asks. Run in a child process, since a stop signal marks the
// whole process as stopping.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/stop_signals.h"

namespace {

constexpr auto kPatience = std::chrono::seconds(20);  // guards against a wake that never comes

// In the child: how many wakes came for `signals` signals, within the patience.
int wakesFor(int signals) {
    std::atomic<int> wakes{0};
    engine::catchStopSignals();
    engine::wakeOnStopSignal([&] { ++wakes; });
    for (int i = 1; i <= signals; ++i) {
        raise(i % 2 ? SIGINT : SIGTERM);
        const auto start = std::chrono::steady_clock::now();
        while (wakes < i && std::chrono::steady_clock::now() - start < kPatience)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    engine::wakeOnStopSignal(nullptr);  // no longer: a later signal calls nothing
    raise(SIGINT);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return engine::stopSignalled() ? wakes.load() : -1;
}

TEST(StopSignals, EachSignalWakesTheLoopThatAskedUntilItNoLongerAsks) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(wakesFor(3));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
}

}  // namespace
