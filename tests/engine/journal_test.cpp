// Several files changed as one: the journal's own format, a game killed between any two of a
// transaction's file changes (the next start holds all the old files or all the new ones), a
// damaged journal set aside with the old state kept, and a disk that refuses part of it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data_folder.h"
#include "engine/journal.h"
#include "state/save_store.h"
#include "tests/engine/storage_fakes.h"

namespace {

namespace fs = std::filesystem;
using storagetest::FakeDisk;
using storagetest::KilledDisk;
using storagetest::linesStartingWith;
using storagetest::TempData;

// Checks that a group of file changes reaches the data folder as one, by way of a journal written
// first and removed last. The tests on disk fill a temporary folder with kBefore, then buy, wipe
// or plant a journal by hand, often through a disk that refuses or stops, and read the result back
// from memory or through a freshly opened folder. Purchase compares as a whole, so a half-done
// change equals neither state. The entries here cover content, no content and empty content, which
// the format has to keep apart.
const std::vector<engine::JournalEntry> kEntries = {
    {"saves/coinsave.save", std::vector<uint8_t>{1, 2, 3}},
    {"saves/itembought.save", std::nullopt},
    {"prefs/preferences.json", std::vector<uint8_t>{}}};

TEST(JournalFormat, ReadsBackWhatItWroteAndRefusesEveryCutOrChangedByte) {
    const std::vector<uint8_t> bytes = engine::encodeJournal(kEntries);
    std::string problem;
    EXPECT_EQ(engine::decodeJournal(bytes, &problem), kEntries);
    // Starts at 0, so an empty journal has to be refused too, and stops one byte short of the full
    // length, which is the valid one.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_FALSE(engine::decodeJournal(std::span(bytes).first(cut), &problem)) << cut;
    for (size_t at = 0; at < bytes.size(); ++at) {
        std::vector<uint8_t> changed = bytes;
        // Flipping one bit guarantees a byte that differs from the original while the length stays
        // right, so a length check alone cannot catch it.
        changed[at] ^= 0x20;
        EXPECT_FALSE(engine::decodeJournal(changed, &problem)) << at;
    }
}

// The files of a purchase: coins paid, the upgrade it bought, and a preference set with it.
struct Purchase {
    nrbf::SaveCoin coins;
    nrbf::SaveUpgrades upgrades;
    int shopVisits;
    // Compares all three parts, so a mix such as new coins with old upgrades matches neither
    // kBefore nor kAfter.
    bool operator==(const Purchase&) const = default;
};

nrbf::SaveUpgrades tables(int front) {
    nrbf::SaveUpgrades u;
    u.jumlahMejaDepan = front;
    return u;
}

// Every field differs between the two states (200 and 150, 1 and 2, 4 and 5); a field with the
// same value in both would hide a file that was left behind.
const Purchase kBefore{{.jumlahCoin = 200}, tables(1), 4};
const Purchase kAfter{{.jumlahCoin = 150}, tables(2), 5};

// Writes through the real disk. The folder closes on return and flushes the preference, so a test
// that opens its own folder afterwards starts from a complete kBefore.
void setUp(const TempData& data) {
    engine::CaptureLog log;
    engine::DataFolder folder(data.root, log);
    state::SaveStore store(folder.saves(), log);
    store.save(kBefore.coins);
    store.save(kBefore.upgrades);
    folder.prefs().setInt("shopVisits", kBefore.shopVisits);
}

// The preference is set first so that it is still waiting when the commit runs and becomes the
// third file of the same transaction. The result is false when the disk did not take the whole
// change.
bool buy(engine::DataFolder& folder, engine::Log& log) {
    folder.prefs().setInt("shopVisits", kAfter.shopVisits);
    state::SaveTransaction tx;
    tx.save(kAfter.coins);
    tx.save(kAfter.upgrades);
    return state::SaveStore(folder.saves(), log).commit(tx);
}

// A save that is missing or cannot be loaded reads as a default value, so a lost file shows up as
// a failed comparison instead of stopping the test.
Purchase readBack(engine::DataFolder& folder, engine::Log& log) {
    state::SaveStore store(folder.saves(), log);
    return {store.load<nrbf::SaveCoin>().value_or(nrbf::SaveCoin{}),
            store.load<nrbf::SaveUpgrades>().value_or(nrbf::SaveUpgrades{}),
            folder.prefs().getInt("shopVisits")};
}

TEST(Transaction, AKillBetweenAnyTwoFileChangesLeavesTheOldStateOrTheNew) {
    int sawBefore = 0, sawAfter = 0;
    // journal, three files, journal removed: a kill before each change and after the last
    for (int changes = 0; changes <= 5; ++changes) {
        TempData data;
        setUp(data);
        KilledDisk disk(changes);
        {
            engine::CaptureLog log;
            engine::DataFolder folder(data.root, log, &disk);
            buy(folder, log);
        }  // the game is gone: its closing flush reaches no disk either
        // A full purchase makes exactly five changes, so a budget of 5 ends at zero and is not
        // counted as killed; a budget of 4 fails on removing the journal.
        EXPECT_EQ(disk.killed(), changes < 5);
        engine::CaptureLog log;
        engine::DataFolder next(data.root, log);
        const Purchase seen = readBack(next, log);
        EXPECT_TRUE(seen == kBefore || seen == kAfter) << "killed after " << changes;
        sawBefore += seen == kBefore;
        sawAfter += seen == kAfter;
        EXPECT_FALSE(fs::exists(data.root + "/journal"));
        // With 1 to 4 changes made, the whole journal is on disk and the next start has to finish
        // it, even at 4, where the three files are already new. At 0 there is no journal yet, at 5
        // it is already gone.
        EXPECT_EQ(linesStartingWith(log.lines, "Finishing the change of 3 files"),
                  changes >= 1 && changes < 5 ? 1u : 0u);
    }
    EXPECT_EQ(sawBefore, 1);  // only a kill before the journal is down loses the purchase
    EXPECT_EQ(sawAfter, 5);
}

// The name becomes the suffix of the test's name; make gets the full path of the journal and puts
// the damaged entry there.
struct Damage {
    std::string name;
    std::function<void(const std::string& journal)> make;
};

class DamagedJournal : public testing::TestWithParam<Damage> {};

TEST_P(DamagedJournal, IsSetAsideWithOneLineAndTheFilesKeepTheStateBefore) {
    TempData data;
    setUp(data);
    GetParam().make(data.root + "/journal");
    engine::CaptureLog log;
    engine::DataFolder folder(data.root, log);
    EXPECT_EQ(readBack(folder, log), kBefore);
    EXPECT_EQ(linesStartingWith(log.lines, "Journal " + data.root + "/journal cannot be read"), 1u);
    EXPECT_TRUE(engine::entryExists(data.root + "/journal.damaged"));
    EXPECT_FALSE(engine::entryExists(data.root + "/journal"));
    // This is where the entry "saves/../escaped" would land if its path were followed out of the
    // saves folder.
    EXPECT_FALSE(engine::entryExists(data.root + "/escaped"));
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    storagetest::writeText(path, std::string(bytes.begin(), bytes.end()));
}

// An intact journal for two of the three files. It leaves out the preferences, so applying it
// changes coins and upgrades but keeps shopVisits at 4.
std::vector<uint8_t> journalOfTheAfterState() {
    return engine::encodeJournal({{"saves/coinsave.save", nrbf::encode(kAfter.coins)},
                                  {"saves/upgradessave.save", nrbf::encode(kAfter.upgrades)}});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedJournal,
    testing::Values(
        Damage{"CutShort",
               [](const std::string& j) {
                   auto bytes = journalOfTheAfterState();
                   bytes.resize(bytes.size() / 2);
                   writeBytes(j, bytes);
               }},
        Damage{"OneByteChanged",
               [](const std::string& j) {
                   auto bytes = journalOfTheAfterState();
                   // The journal has to be longer than 40 bytes for this index to exist. Its
                   // length stays the same, unlike in the case above.
                   bytes[40] ^= 1;
                   writeBytes(j, bytes);
               }},
        Damage{"NamesAFileOutsideTheSaves",
               [](const std::string& j) {
                   // The encoding itself is intact, so the refusal has to come from the second
                   // path. The first entry is acceptable, yet it must not be applied either: the
                   // coins have to stay at 200.
                   writeBytes(j, engine::encodeJournal(
                                     {{"saves/coinsave.save", nrbf::encode(kAfter.coins)},
                                      {"saves/../escaped", std::vector<uint8_t>{1}}}));
               }},
        Damage{"NamesAFolder",
               [](const std::string& j) {
                   writeBytes(j, engine::encodeJournal({{"saves", std::nullopt}}));
               }},
        Damage{"Pipe",
               [](const std::string& j) { storagetest::plant(storagetest::Intruder::pipe, j); }},
        Damage{
            "Directory",
            [](const std::string& j) { storagetest::plant(storagetest::Intruder::directory, j); }}),
    [](const auto& param) { return param.param.name; });

TEST(Transaction, ARefusedOneIsKeptWholeReadBackAndWrittenWhenTheDiskTakesIt) {
    TempData data;
    setUp(data);
    FakeDisk disk;
    engine::CaptureLog log;
    engine::ManualRealTime time;
    // The folder keeps using the disk, log and clock and flushes as it closes, so they are
    // declared before it and destroyed after it.
    engine::DataFolder folder(data.root, log, &disk, &time);
    disk.refusing = true;
    EXPECT_FALSE(buy(folder, log));
    EXPECT_TRUE(folder.failing());
    EXPECT_EQ(readBack(folder, log), kAfter);  // the game reads what it wrote
    // One line for the whole refused transaction, not one for each of its files.
    EXPECT_EQ(linesStartingWith(log.lines, "Could not write "), 1u);
    EXPECT_FALSE(fs::exists(data.root + "/journal"));
    {
        engine::CaptureLog otherLog;
        engine::DataFolder elsewhere(data.root, otherLog);  // what the disk holds: all before
        EXPECT_EQ(readBack(elsewhere, otherLog), kBefore);
    }
    disk.refusing = false;
    // The retry depends on the clock and on poll: the time has to pass first, then poll makes the
    // attempt.
    time.advance(engine::WriteKeeper::kRetrySeconds);
    folder.poll();
    EXPECT_FALSE(folder.failing());
    EXPECT_EQ(linesStartingWith(log.lines, "Wrote "), 1u);
    EXPECT_FALSE(fs::exists(data.root + "/journal"));
    engine::CaptureLog nextLog;
    engine::DataFolder next(data.root, nextLog, &disk);
    EXPECT_EQ(readBack(next, nextLog), kAfter);
}

TEST(Transaction, ALaterWriteToOneOfItsFilesJoinsItSoTheJournalNeverTakesItBack) {
    TempData data;
    setUp(data);
    FakeDisk disk;
    const nrbf::SaveCoin later{.jumlahCoin = 90};
    {
        engine::CaptureLog log;
        engine::DataFolder folder(data.root, log, &disk);
        // The refusal is matched on the full path, so it has to be spelled exactly as the folder
        // hands it to the writer.
        disk.refused.insert(data.save("/upgradessave.save"));
        EXPECT_FALSE(buy(folder, log));  // journal down, coins replaced, upgrades refused
        EXPECT_TRUE(fs::exists(data.root + "/journal"));
        state::SaveStore(folder.saves(), log).save(later);
        EXPECT_EQ(readBack(folder, log).coins, later);
    }  // killed while the disk still refuses the upgrades
    engine::CaptureLog log;
    engine::DataFolder next(data.root, log);
    // The journal first held 150 coins. Had the later save not joined it, finishing the journal at
    // this start would put 150 back over the 90.
    EXPECT_EQ(readBack(next, log), (Purchase{later, kAfter.upgrades, kAfter.shopVisits}));
}

TEST(Transaction, AJournalTheDiskRefusesAtStartIsReadFromMemoryAndFinishedLater) {
    TempData data;
    setUp(data);
    writeBytes(data.root + "/journal", journalOfTheAfterState());
    FakeDisk disk;
    disk.refusing = true;
    engine::CaptureLog log;
    engine::DataFolder folder(data.root, log, &disk);
    // The coin file still holds 200 here; the 150 comes from the journal kept in memory.
    EXPECT_EQ(readBack(folder, log).coins, kAfter.coins);
    EXPECT_TRUE(folder.failing());
    disk.refusing = false;
    EXPECT_TRUE(folder.keeper().retryNow());
    EXPECT_FALSE(fs::exists(data.root + "/journal"));
    const std::vector<uint8_t> coins = nrbf::encode(kAfter.coins);
    // Reads the raw file instead of asking the folder, which could still answer from memory.
    EXPECT_EQ(storagetest::fileText(data.save("/coinsave.save")),
              std::string(coins.begin(), coins.end()));
}

TEST(Transaction, RemovedFilesReadAsGoneWhileTheDiskRefusesAndGoWhenItTakesThem) {
    TempData data;
    setUp(data);
    FakeDisk disk;
    engine::CaptureLog log;
    engine::DataFolder folder(data.root, log, &disk);
    disk.refusing = true;
    folder.prefs().deleteAll();
    state::SaveTransaction wipe;
    wipe.remove<nrbf::SaveCoin>();
    wipe.remove<nrbf::SaveUpgrades>();
    // Empty content is a file that exists with no bytes, not a removal, which is why it is the one
    // name left in the list below.
    wipe.put("/versioncheck.save", {});
    EXPECT_FALSE(state::SaveStore(folder.saves(), log).commit(wipe));
    EXPECT_EQ(folder.saves().list(), std::vector<std::string>{"/versioncheck.save"});
    EXPECT_FALSE(folder.saves().exists("/coinsave.save"));
    EXPECT_FALSE(folder.saves().read("/coinsave.save"));
    disk.refusing = false;
    EXPECT_TRUE(folder.keeper().retryNow());
    EXPECT_FALSE(fs::exists(data.save("/coinsave.save")));
    EXPECT_TRUE(fs::exists(data.save("/versioncheck.save")));
    engine::CaptureLog nextLog;
    engine::DataFolder next(data.root, nextLog);
    EXPECT_TRUE(next.prefs().keys().empty());
}

TEST(Transaction, InMemoryTheLaterChangeOfAFileWins) {
    engine::MemorySaveDirectory dir;
    engine::CaptureLog log;
    state::SaveStore store(dir, log);
    store.save(nrbf::SaveCoin{.jumlahCoin = 1});
    state::SaveTransaction tx;
    tx.save(nrbf::SaveCoin{.jumlahCoin = 2});
    tx.remove<nrbf::SaveCoin>();
    tx.save(nrbf::SavePremCoin{.jumlahCoin = 3});
    tx.save(nrbf::SaveCoin{.jumlahCoin = 4});
    // Changes are kept per file: save, remove and save again of the coins count as one, and the
    // other coin save makes two.
    EXPECT_EQ(tx.changes().size(), 2u);
    EXPECT_TRUE(store.commit(tx));
    EXPECT_EQ(store.load<nrbf::SaveCoin>()->jumlahCoin, 4);
    EXPECT_EQ(store.load<nrbf::SavePremCoin>()->jumlahCoin, 3);
}

}  // namespace
