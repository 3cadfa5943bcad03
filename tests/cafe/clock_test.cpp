// The café's time keeper: "sysString" holds the last moment the café was seen running, written
// every second and at quit, and converts back to that local time without loss.
#include <gtest/gtest.h>

#include "engine/real_time.h"
#include "tests/cafe/cafe_test_support.h"
#include "tests/engine/storage_fakes.h"

namespace {

std::optional<engine::DateTime> stored(headless::Host& host) {
    if (!host.prefs().hasKey("sysString")) return std::nullopt;
    return engine::DateTime::parseBinaryText(host.prefs().getString("sysString"));
}

TEST(Clock, TheMomentIsWrittenOnceASecondWhileTheCafeRuns) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.frames(59);
    EXPECT_FALSE(stored(host));  // a new game: nothing until the first second has passed
    host.frames(1);
    ASSERT_TRUE(stored(host));
    EXPECT_EQ(*stored(host), host.clock().now());
    const engine::DateTime first = *stored(host);
    host.frames(59);
    EXPECT_EQ(*stored(host), first);
    host.frames(1);
    EXPECT_EQ(*stored(host), host.clock().now());
    EXPECT_NEAR((*stored(host) - first).totalSeconds(), 1.0, 1e-3);
    EXPECT_EQ(host.log().count("Saving this date to prefs: " + first.toString()), 1u);
}

TEST(Clock, QuittingWritesTheMomentOfQuitting) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.seconds(3.5);
    const engine::DateTime quitting = host.clock().now();
    host.quit();
    ASSERT_TRUE(stored(host));
    EXPECT_EQ(*stored(host), quitting);
    EXPECT_EQ(stored(host)->toString(), "2026-01-01 12:00:03");
}

int preferenceWrites(const storagetest::FakeDisk& disk) {
    int n = 0;
    for (const auto& [path, count] : disk.written)
        n += path.find("/prefs/") != std::string::npos ? count : 0;
    return n;
}

TEST(Clock, TheMomentReachesTheDiskAtMostOnceInTenSecondsOfPlay) {
    storagetest::FakeDisk disk;
    engine::ManualRealTime time;
    headless::HostOptions o = cafetest::options();
    o.fileWriter = &disk;
    o.realTime = &time;
    headless::Host host(o);
    ASSERT_TRUE(host.start("Level1"));
    const int atStart = preferenceWrites(disk);
    for (int frame = 0; frame < 30 * 60; ++frame) {  // thirty seconds of real-time play
        host.frames(1);
        time.advance(1.0 / 60);
    }
    EXPECT_LE(preferenceWrites(disk) - atStart, 3);
    EXPECT_GE(preferenceWrites(disk) - atStart, 2) << "the moment still reaches the disk";
    host.quit();  // quitting writes the moment of quitting at once
    EXPECT_EQ(*stored(host), host.clock().now());
    std::string onDisk;
    for (const auto& [path, bytes] : disk.latest)
        if (path.find("/prefs/") != std::string::npos) onDisk.assign(bytes.begin(), bytes.end());
    EXPECT_NE(onDisk.find(host.prefs().getString("sysString")), std::string::npos);
}

}  // namespace
