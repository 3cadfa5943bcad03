// The version wipe at game start and the player's full reset, through the real menu.

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "state/version_checker.h"
#include "tests/menu/menu_test_support.h"

namespace {

using menutest::DataDir;
using Names = std::vector<std::string>;

// The whole listing expected after a wipe or a reset. Tests compare it for equality with list(),
// so one leftover save fails them just as a missing marker does.
const Names kOnlyMarker = {"/versioncheck10"};

// Leaves a data directory as an earlier version of the game would: saves and keys, no marker.
void fillWithOldData(headless::Host& host) {
    // Language 0 is Indonesian. The wipe test relies on this to tell stale settings from the fresh
    // English ones.
    menutest::writeSettings(host, 0, 3, 2);
    menutest::writeRecord(host, nrbf::SaveCoin{.jumlahCoin = 950});
    menutest::writeRecord(host, nrbf::SaveChara{});
    // Three bytes under a name that is not a plain save name, so a wipe that removed only the
    // known save files would leave it behind. A failed assertion here returns from this helper
    // only, not from the calling test.
    ASSERT_TRUE(host.saves().write("/coinsave.save.damaged", std::vector<uint8_t>{1, 2, 3}));
    host.prefs().setString("sysString", "638000000000000000");
    host.prefs().setInt("convostory", 4);
    host.prefs().setInt("americano", 1);
}

TEST(VersionWipe, FirstStartOnAnEmptyDirectoryLeavesOnlyTheMarker) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    host.seconds(2);
    EXPECT_EQ(host.saves().list(), kOnlyMarker);
    EXPECT_TRUE(host.prefs().keys().empty());
}

// Checks the order and not the effect: the cast gives null if the scene's first component is of
// another type.
TEST(VersionWipe, RunsBeforeAnyComponentReadsTheStore) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    EXPECT_NE(dynamic_cast<versionchecker*>(host.scene().components().front()), nullptr);
}

TEST(VersionWipe, OldDataWithoutTheMarkerIsWipedOnceAndTheGameStartsFresh) {
    DataDir dir;
    {
        headless::Host host(menutest::options(dir.path()));
        // Written before start(), because the wipe happens during it. No frame is run between the
        // start and the checks below.
        fillWithOldData(host);
        ASSERT_TRUE(host.start("Menu"));
        EXPECT_EQ(host.saves().list(), kOnlyMarker);
        EXPECT_TRUE(host.prefs().keys().empty());
        // The stale Indonesian settings were gone before the menu read them.
        EXPECT_TRUE(menutest::sameColor(menutest::normalColor(host, "btn_eng"), menutest::kRed));
        // Counting zero load lines shows that the menu found no settings file, not merely that it
        // ended up with the default values.
        EXPECT_EQ(menutest::logLinesWith(host, "Setting Loaded"), 0u);
        EXPECT_EQ(menutest::voicesOf(host, "music_menu").at(0).volume, 0.25f);
    }
    headless::Host next(menutest::options(dir.path()));
    // The marker from the first run is still in the directory, so data written now must survive
    // this start.
    menutest::writeRecord(next, nrbf::SaveCoin{.jumlahCoin = 12});
    next.prefs().setString("sysString", "1");
    ASSERT_TRUE(next.start("Menu"));
    EXPECT_EQ(next.saves().list(), (Names{"/coinsave.save", "/versioncheck10"}));
    EXPECT_TRUE(next.prefs().hasKey("sysString"));
}

class FullReset : public testing::Test {
  protected:
    void startWithData(const std::string& dataDir) {
        host_ = std::make_unique<headless::Host>(menutest::options(dataDir));
        // Without the marker the start would wipe the old data, and the reset under test would
        // have nothing left to delete.
        menutest::writeMarker(*host_);
        fillWithOldData(*host_);
        ASSERT_TRUE(host_->start("Menu"));
        ASSERT_EQ(host_->tap("btn_options"), "");
        ASSERT_EQ(host_->tap("btn_deletedata"), "");
    }
    // Valid only after startWithData(), since host_ is null until then.
    headless::Host& host() { return *host_; }
    std::unique_ptr<headless::Host> host_;
};

TEST_F(FullReset, ConfirmedKeepsOnlyTheMarkerAndEmptiesThePreferenceStore) {
    startWithData("");
    EXPECT_TRUE(host().object("deletedata_confirm")->activeInHierarchy());
    // The dialog covers the rest of the panel until answered.
    EXPECT_NE(menutest::whyNotTappable(host(), "btn_close_options"), "");
    ASSERT_EQ(host().tap("btn_deletedata_yes"), "");
    EXPECT_EQ(host().saves().list(), kOnlyMarker);
    EXPECT_TRUE(host().prefs().keys().empty());
    EXPECT_FALSE(host().object("deletedata_confirm")->activeInHierarchy());
}

TEST_F(FullReset, DeclinedKeepsEverything) {
    startWithData("");
    // Taken while the dialog is open, so it holds the marker and all the old files, the damaged
    // one included.
    const Names before = host().saves().list();
    ASSERT_EQ(host().tap("btn_deletedata_no"), "");
    EXPECT_FALSE(host().object("deletedata_confirm")->activeInHierarchy());
    EXPECT_EQ(host().saves().list(), before);
    EXPECT_TRUE(host().prefs().hasKey("sysString"));
}

TEST_F(FullReset, KnowsTheMarkerByItsNameNotByTheFolderPath) {
    // The folder's own name contains the marker's word. A reset that searched the full path would
    // match every file in it and delete none.
    DataDir dir("versioncheck-folder");
    startWithData(dir.path());
    ASSERT_EQ(host().tap("btn_deletedata_yes"), "");
    EXPECT_EQ(host().saves().list(), kOnlyMarker);
}

TEST_F(FullReset, TheNextStartDoesNotWipeAgain) {
    DataDir dir;
    startWithData(dir.path());
    ASSERT_EQ(host().tap("btn_deletedata_yes"), "");
    // Destroys the first host before another opens the same directory.
    host_.reset();
    headless::Host next(menutest::options(dir.path()));
    menutest::writeRecord(next, nrbf::SaveCoin{.jumlahCoin = 3});
    ASSERT_TRUE(next.start("Menu"));
    EXPECT_TRUE(next.saves().exists("/coinsave.save"));
}

}  // namespace
