// Every player action of the café that changes more than one save file reaches the disk as one
// transaction: its journal first, then each of its files, then the journal removed; no file of
// the action is written before the journal or outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/file_io.h"
#include "engine/real_time.h"
#include "tests/floor/visit_support.h"

namespace {

using namespace visittest;

// Remembers every change that reaches the disk, in order, by the file's name.
class RecordingDisk : public engine::FileWriter {
  public:
    bool writeAtomic(const std::string& path, std::span<const uint8_t> bytes) override {
        changes.push_back(name(path));
        return real_.writeAtomic(path, bytes);
    }
    bool remove(const std::string& path) override {
        changes.push_back("-" + name(path));
        return real_.remove(path);
    }
    std::vector<std::string> changes;

  private:
    static std::string name(const std::string& path) {
        return std::filesystem::path(path).filename().string();
    }
    engine::DiskFileWriter real_;
};

// What one action wrote: the files inside its journal, and any written outside one.
struct Written {
    int journals = 0;
    std::set<std::string> together, alone;
};

Written since(const RecordingDisk& disk, size_t from) {
    Written w;
    bool open = false;
    for (size_t i = from; i < disk.changes.size(); ++i) {
        const std::string& c = disk.changes[i];
        if (c == "journal") {
            ++w.journals;
            open = true;
        } else if (c == "-journal") {
            open = false;
        } else if (c != "preferences.json") {
            (open ? w.together : w.alone).insert(c);
        }
    }
    return w;
}

class Transactions : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::HostOptions o = cafetest::options();
        o.dataDir = dataDir_;
        o.fileWriter = &disk_;
        host_ = std::make_unique<headless::Host>(o);
        state::SaveStore store(host_->saves(), host_->log());
        store.save(nrbf::SaveCoin{.jumlahCoin = 20000});
        store.save(nrbf::SavePremCoin{.jumlahCoin = 40});
        host_->saves().write("/versioncheck10", {});  // a returning player: no version wipe
        ASSERT_TRUE(host_->start("Level1"));
        stopArrivals(*host_);
        host_->seconds(1);
    }
    // Runs `action` and tells what it wrote.
    template <class Action>
    Written after(Action action) {
        const size_t from = disk_.changes.size();
        action(*host_);
        return since(disk_, from);
    }
    void expectOne(const Written& w, std::set<std::string> files) {
        EXPECT_EQ(w.journals, 1);
        EXPECT_EQ(w.together, files);
        EXPECT_TRUE(w.alone.empty()) << *w.alone.begin();
    }
    void TearDown() override {
        host_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    std::string dataDir_ = headless::makeTempDir("marubel-transactions");
    RecordingDisk disk_;
    std::unique_ptr<headless::Host> host_;
};

TEST_F(Transactions, PurchasesCookingServingPayingAndTheCourierAreOneEach) {
    SCOPED_TRACE("an upgrade");
    expectOne(after([](headless::Host& h) {
                  ASSERT_EQ(h.press("Main Camera", "UpgradeScript.UpgradeItems", "1,2500"), "");
              }),
              {"coinsave.save", "upgradessave.save"});
    SCOPED_TRACE("a recipe");
    expectOne(after([](headless::Host& h) {
                  ASSERT_EQ(h.press("frontshop", "shopcontroller.buyItems", "receipe1_buy"), "");
              }),
              {"itembought.save", "charasave.save", "coinpremsave.save"});
    host_->seconds(2);  // the shop writes the roster once more a second later
    SCOPED_TRACE("a cooking started on a slot of its own");
    expectOne(after([](headless::Host& h) { ASSERT_EQ(kitchentest::make(h, "cappucino"), ""); }),
              {"staminasave.save", "coinsave.save", "foodsave.save", "foodexpsave.save",
               "foodqueuesave.save"});
    SCOPED_TRACE("a cooking landed");
    expectOne(after([](headless::Host& h) { h.frames(kCookFrames); }),
              {"foodsave.save", "foodqueuesave.save", "expsave.save"});
    seat(*host_, kNpc, 0, 1);
    ASSERT_EQ(waitForRequest(*host_, 0), "cappucino");
    SCOPED_TRACE("a portion served");
    expectOne(after([](headless::Host& h) { ASSERT_EQ(tapBalloon(h, 0), ""); }),
              {"foodsave.save", "charasave.save"});
    ASSERT_EQ(waitForRequest(*host_, 0, 30), "coin");
    SCOPED_TRACE("a bill paid");
    expectOne(after([](headless::Host& h) { ASSERT_EQ(tapBalloon(h, 0), ""); }),
              {"charasave.save", "coinsave.save", "expsave.save"});

    cook(*host_, "espresso");
    ASSERT_EQ(host_->press("Main Camera", "deliveryscript.startdeliveryNow", "0"), "");
    // What the courier's balloon shows once it shows something other than `besides`.
    auto courierAsks = [&](const std::string& besides) {
        engine::GameObject* balloon = host_->object("baloondelivery");
        for (int i = 0; i < 30 * 60; ++i, host_->frames(1))
            if (balloon->activeSelf() && engine::pictureOf(*balloon->child(0)) != besides)
                return engine::pictureOf(*balloon->child(0));
        return std::string();
    };
    ASSERT_NE(courierAsks("coin"), "");  // a food on the counter
    ASSERT_EQ(host_->tap("baloondelivery"), "");
    ASSERT_EQ(courierAsks("espresso"), "coin");
    SCOPED_TRACE("the courier paid");
    expectOne(after([](headless::Host& h) { ASSERT_EQ(h.tap("baloondelivery"), ""); }),
              {"coinsave.save", "deliverysave.save"});
}

// Energy that comes back in play is not money: written behind, the refills of a second merged
// into one write that comes a second after the first of them (or with the next transaction).
TEST(WrittenBehind, EnergyThatComesBackReachesTheDiskOnceASecond) {
    const std::string dir = headless::makeTempDir("marubel-behind");
    RecordingDisk disk;
    engine::ManualRealTime time;
    headless::HostOptions o = cafetest::options();
    o.dataDir = dir;
    o.fileWriter = &disk;
    o.realTime = &time;
    auto staminaWrites = [&] {
        return std::count(disk.changes.begin(), disk.changes.end(), "staminasave.save");
    };
    {
        headless::Host host(o);
        ASSERT_TRUE(host.start("Level1"));
        stopArrivals(host);
        host.frames(1);
        time.advance(2);
        host.frames(1);
        const auto before = staminaWrites();
        for (int refill = 0; refill < 5; ++refill) {
            ASSERT_EQ(host.press("staminaslider", "FillBarStamina.addStamina", "1"), "");
            time.advance(0.15);
            host.frames(1);
        }
        EXPECT_EQ(staminaWrites(), before);
        time.advance(0.3);
        host.frames(1);
        EXPECT_EQ(staminaWrites(), before + 1);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST_F(Transactions, DeletingTheDataRemovesEveryFileAndThePreferencesAsOne) {
    host_->quit();
    headless::HostOptions o = cafetest::options();
    o.dataDir = dataDir_;
    o.fileWriter = &disk_;
    host_.reset();  // the next start of the game, on the menu
    host_ = std::make_unique<headless::Host>(o);
    ASSERT_TRUE(host_->start("Menu"));
    const size_t from = disk_.changes.size();
    ASSERT_EQ(host_->press("Main Camera", "datadelete.deletedata"), "");
    std::vector<std::string> changes(disk_.changes.begin() + static_cast<long>(from),
                                     disk_.changes.end());
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front(), "journal");
    EXPECT_EQ(changes.back(), "-journal");
    EXPECT_NE(std::find(changes.begin(), changes.end(), "preferences.json"), changes.end());
    EXPECT_NE(std::find(changes.begin(), changes.end(), "-coinsave.save"), changes.end());
    EXPECT_EQ(host_->saves().list(), std::vector<std::string>{"/versioncheck10"});
}

}  // namespace
