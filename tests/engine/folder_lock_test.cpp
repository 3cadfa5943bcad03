// One game per data folder: while a run holds the folder's lock a second one is refused, told
// who holds it, and leaves without writing anything; the lock goes with its holder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "engine/folder_lock.h"
#include "headless/run_headless.h"
#include "tests/engine/storage_fakes.h"

namespace {

namespace fs = std::filesystem;

TEST(FolderLock, ASecondTakerIsRefusedAndToldWhoHoldsItUntilItIsLetGo) {
    storagetest::TempData data;
    std::string holder;
    {
        auto first = engine::FolderLock::take(data.root, &holder);
        ASSERT_TRUE(first);
        EXPECT_FALSE(engine::FolderLock::take(data.root, &holder));
        EXPECT_EQ(holder, "process " + std::to_string(::getpid()));
        auto moved = std::move(*first);  // a moved lock is still held
        EXPECT_FALSE(engine::FolderLock::take(data.root, &holder));
    }
    EXPECT_TRUE(engine::FolderLock::take(data.root, &holder));
}

TEST(FolderLock, AHeadlessRunOnAFolderInUseSaysSoAndLeavesItUntouched) {
    storagetest::TempData data;
    auto running = engine::FolderLock::take(data.root, nullptr);
    ASSERT_TRUE(running);
    const auto before = fs::last_write_time(data.root + "/saves");
    headless::Options o;
    o.headless = true;
    o.dataDir = data.root;
    o.script = "/nonexistent-script";
    testing::internal::CaptureStderr();
    EXPECT_EQ(headless::runHeadless(o), headless::kFolderInUseStatus);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("already in use by another copy of the game (process "), std::string::npos)
        << said;
    EXPECT_TRUE(fs::is_empty(data.root + "/saves"));
    EXPECT_TRUE(fs::is_empty(data.root + "/prefs"));
    EXPECT_EQ(fs::last_write_time(data.root + "/saves"), before);
}

}  // namespace
