// The data directory under bad input and a disk that refuses writes: what stands in place of
// the preference store or of a save record is set aside with one log line, leftovers of
// interrupted writes go, preference writes are coalesced behind the game by real time, and a
// refused write is kept and retried until the disk holds the latest content.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/atomic_file.h"
#include "engine/data_folder.h"
#include "headless/host.h"
#include "state/save_store.h"
#include "tests/engine/storage_fakes.h"

namespace {

namespace fs = std::filesystem;
using storagetest::FakeDisk;
using storagetest::Intruder;
using storagetest::linesStartingWith;

using storagetest::TempData;

// Runs its one test body once for each Intruder kind listed in kIntruders; GetParam() is the kind
// that plant puts where the preference file belongs.
class StoreIntruder : public testing::TestWithParam<Intruder> {};

// The intruder has to be planted before the DataFolder is built, because the folder's construction
// is what meets it. The inner scope ends without a flush, so the 3 that the second folder reads
// can have reached the disk only while the first was being destroyed. Without that scope both
// folders would be open on the same root.
TEST_P(StoreIntruder, IsSetAsideWithOneLineAndTheStoreStartsEmpty) {
    TempData data;
    storagetest::plant(GetParam(), data.prefs());
    engine::CaptureLog log;
    {
        engine::DataFolder folder(data.root, log);  // neither blocks nor reads without end
        EXPECT_TRUE(folder.prefs().keys().empty());
        // Matching on the start of the line leaves the reason at its end free, so the same count
        // holds for every kind of intruder.
        EXPECT_EQ(linesStartingWith(log.lines, "Preference store " + data.prefs()), 1u);
        EXPECT_TRUE(engine::entryExists(data.prefs() + ".damaged"));
        folder.prefs().setInt("convostory", 3);
    }
    engine::DataFolder again(data.root, log);
    EXPECT_EQ(again.prefs().getInt("convostory"), 3);
}

class SaveIntruder : public testing::TestWithParam<Intruder> {};

// Here the loss shows through the return values: load gives nothing, yet one line says the file
// was damaged, which a file that was simply absent would not deserve. The save afterwards needs
// the path to be free again, so it also proves that the intruder was moved and not just skipped.
TEST_P(SaveIntruder, IsSetAsideWithOneLineInsteadOfCountingAsNoFile) {
    TempData data;
    storagetest::plant(GetParam(), data.save("/coinsave.save"));
    engine::CaptureLog log;
    engine::DataFolder folder(data.root, log);
    state::SaveStore store(folder.saves(), log);
    EXPECT_FALSE(store.load<nrbf::SaveCoin>());
    EXPECT_EQ(linesStartingWith(log.lines, "Save file /coinsave.save is damaged"), 1u);
    EXPECT_TRUE(engine::entryExists(data.save("/coinsave.save.damaged")));
    ASSERT_TRUE(store.save(nrbf::SaveCoin{.jumlahCoin = 9}));
    EXPECT_EQ(store.load<nrbf::SaveCoin>()->jumlahCoin, 9);
}

// Both suites draw on this one list, so a kind added here is tried against the preference store
// and against a save record.
const auto kIntruders = testing::Values(Intruder::directory, Intruder::pipe, Intruder::deviceLink);
// Ends each test name with the name of the kind instead of an index. GoogleTest accepts only
// letters, digits and underscores here and wants each name once, so nameOf must keep to that for a
// new kind.
auto intruderName = [](const auto& info) { return storagetest::nameOf(info.param); };
INSTANTIATE_TEST_SUITE_P(Kinds, StoreIntruder, kIntruders, intruderName);
INSTANTIATE_TEST_SUITE_P(Kinds, SaveIntruder, kIntruders, intruderName);

// Each pass puts new damage at the same path and opens a folder on it. The copies of earlier
// passes are still there, so the names go .damaged, .damaged2, .damaged3, and the checks after the
// loop prove that no copy replaced another.
TEST(PreferenceFile, EachDamageKeepsItsOwnNumberedCopy) {
    TempData data;
    engine::CaptureLog log;
    // The third is a whole store followed by a zero byte and garbage.
    const std::string damage[] = {"{\"sysString\": {\"t\": \"s\", \"v\":", "[1, 2, 3]",
                                  std::string("{\"lang\": {\"t\": \"i\", \"v\": 1}}\0junk", 33)};
    // The third text is built with its length, 33: 28 characters of JSON, the zero byte and the 4
    // of junk. Built from the bare literal, the string would stop at the zero byte and be a valid
    // store. The second text is valid JSON too, but an array and not an object.
    for (const std::string& bytes : damage) {
        storagetest::writeText(data.prefs(), bytes);
        engine::DataFolder folder(data.root, log);
        EXPECT_TRUE(folder.prefs().keys().empty());
    }
    EXPECT_EQ(storagetest::fileText(data.prefs() + ".damaged"), damage[0]);
    EXPECT_EQ(storagetest::fileText(data.prefs() + ".damaged2"), damage[1]);
    EXPECT_EQ(storagetest::fileText(data.prefs() + ".damaged3"), damage[2]);
    EXPECT_EQ(linesStartingWith(log.lines, "Preference store " + data.prefs()), 3u);
    EXPECT_EQ(log.lines.back(), "Preference store " + data.prefs() +
                                    " cannot be read (not a JSON object); kept as " + data.prefs() +
                                    ".damaged3, using defaults");
}

TEST(PreferenceFile, AFileOverTheBoundIsSetAsideUnread) {
    TempData data;
    // resize_file needs an existing file, so the left side of the comma creates an empty one
    // through a temporary stream and the right side hands over its path. One byte more than
    // kMaxFileBytes is the smallest size over the bound.
    fs::resize_file((std::ofstream(data.prefs()), data.prefs()),
                    engine::FilePreferenceStore::kMaxFileBytes + 1);
    engine::CaptureLog log;
    engine::DataFolder folder(data.root, log);
    EXPECT_TRUE(folder.prefs().keys().empty());
    EXPECT_TRUE(fs::exists(data.prefs() + ".damaged"));
}

// The names of the entries of `folder` that end in ".tmp".
std::vector<std::string> tempsIn(const std::string& folder) {
    std::vector<std::string> names;
    // The iterator gives entries in no fixed order, so callers compare counts, or a name when
    // there is just one. It throws if the folder does not exist. extension() looks at the last
    // suffix alone, so a name with more parts before .tmp is found as well.
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
    return names;
}

TEST(DataFolder, TemporaryFilesOfInterruptedWritesAreRemovedAtTheNextStart) {
    TempData data;
    const std::vector<uint8_t> oldBytes(40, 'a'), newBytes(40, 'b');
    ASSERT_TRUE(engine::writeFileAtomic(data.save("/coinsave.save"), oldBytes));
    // The third argument breaks the write off after 17 of the 40 bytes. The call reports failure
    // and leaves its temporary file behind, as a process that died midway would.
    EXPECT_FALSE(engine::writeFileAtomic(data.save("/coinsave.save"), newBytes, 17));
    const std::vector<std::string> left = tempsIn(data.root + "/saves");
    // Has to stop the test on failure, since left[0] is read next and again in the expected log.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].starts_with("coinsave.save.")) << left[0];
    // The preference leftover has no extra part between the file name and .tmp, unlike the one in
    // saves, so the clean-up has to recognise both forms.
    storagetest::writeText(data.prefs() + ".tmp", "{\"half");
    engine::CaptureLog log;
    engine::DataFolder folder(data.root, log);
    EXPECT_TRUE(tempsIn(data.root + "/saves").empty());
    EXPECT_TRUE(tempsIn(data.root + "/prefs").empty());
    EXPECT_EQ(folder.saves().read("/coinsave.save"), oldBytes);  // the old file, whole
    const std::string said = "left by a write that did not finish";
    // The whole log is compared, so the order counts too: the prefs folder is cleaned before the
    // saves folder, and nothing else is said at this start.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Removed " + data.root + "/prefs/preferences.json.tmp, " + said,
                             "Removed " + data.root + "/saves/" + left[0] + ", " + said}));
}

TEST(AtomicWrite, EachWriteFillsATemporaryFileOfItsOwn) {
    TempData data;
    // Another writer's temporary file under the old fixed name is neither used nor truncated.
    const std::string path = data.save("/coinsave.save");
    storagetest::writeText(path + ".tmp", "theirs");
    ASSERT_TRUE(engine::writeFileAtomic(path, std::vector<uint8_t>(5, 'x')));
    EXPECT_EQ(storagetest::fileText(path + ".tmp"), "theirs");
    EXPECT_EQ(storagetest::fileText(path), "xxxxx");
    EXPECT_FALSE(engine::writeFileAtomic(path, std::vector<uint8_t>(9, 'y'), 3));
    EXPECT_FALSE(engine::writeFileAtomic(path, std::vector<uint8_t>(9, 'z'), 3));
    // The third file is the planted one. The write that succeeded left no temporary file, and the
    // second torn write did not reuse the name of the first.
    EXPECT_EQ(tempsIn(data.root + "/saves").size(), 3u);  // two torn writes, two files
}

TEST(PreferenceFile, ChangesAreWrittenBehindByRealTimeAsOneWrite) {
    TempData data;
    engine::CaptureLog log;
    FakeDisk disk;
    engine::ManualRealTime time;
    engine::DataFolder folder(data.root, log, &disk, &time);
    // The clock moves only through advance, so a hundred polls pass at one instant and none of
    // them finds the write due. Counting polls or frames instead of real time would fail here.
    for (int i = 0; i < 100; ++i) {
        folder.prefs().setInt("tick", i);
        folder.poll();
    }
    EXPECT_EQ(disk.asked[data.prefs()], 0);
    // Stops a hundredth of a second short of the delay, and the next advance covers the rest, so
    // the write is pinned to the delay itself and not to some later poll.
    time.advance(engine::FilePreferenceStore::kWriteBehindSeconds - 0.01);
    folder.poll();
    EXPECT_EQ(disk.asked[data.prefs()], 0);
    time.advance(0.01);
    folder.poll();
    EXPECT_EQ(disk.written[data.prefs()], 1);
    // One write stands for a hundred changes, so it must hold the last value, 99. The search text
    // includes the space after the colon and so depends on how the store lays out its JSON.
    EXPECT_NE(storagetest::fileText(data.prefs()).find("\"v\": 99"), std::string::npos);
    time.advance(10);
    folder.poll();
    folder.flush();  // nothing changed since: nothing to write
    EXPECT_EQ(disk.asked[data.prefs()], 1);
    folder.prefs().setString("sysString", "x");
    folder.flush();  // quit, background, scene change: at once
    EXPECT_EQ(disk.written[data.prefs()], 2);
}

TEST(PreferenceFile, AKeyWrittenSlowlyWaitsTenSecondsUnlessAnotherChangeTakesItAlong) {
    TempData data;
    engine::CaptureLog log;
    FakeDisk disk;
    engine::ManualRealTime time;
    engine::DataFolder folder(data.root, log, &disk, &time);
    folder.prefs().writeSlowly("sysString");
    // Ten rounds of 0.99 seconds end at 9.9, just short of the limit. The wait is counted from the
    // first unsaved change: if each rewrite started it anew, a key set every second would never
    // reach the disk.
    for (int second = 0; second < 10; ++second) {  // rewritten every second
        folder.prefs().setString("sysString", std::to_string(second));
        time.advance(0.99);
        folder.poll();
    }
    EXPECT_EQ(disk.asked[data.prefs()], 0);
    time.advance(0.1);  // ten seconds after the first change
    folder.poll();
    EXPECT_EQ(disk.written[data.prefs()], 1);
    EXPECT_NE(storagetest::fileText(data.prefs()).find("\"9\""), std::string::npos);
    // The slow key alone would wait ten seconds. The store is one file, so the ordinary change to
    // bgm brings the short delay and carries "10" with it: the count rises by one for two changes.
    folder.prefs().setString("sysString", "10");
    folder.prefs().setInt("bgm", 3);  // any other change writes both soon
    time.advance(engine::FilePreferenceStore::kWriteBehindSeconds);
    folder.poll();
    EXPECT_EQ(disk.written[data.prefs()], 2);
    EXPECT_NE(storagetest::fileText(data.prefs()).find("\"10\""), std::string::npos);
    // A save transaction takes the store along only when a key other than the slow one
    // changed.
    engine::SaveDirectory& saves = folder.saves();
    // Builds a transaction of two files, each holding the given character three times, so that 'a'
    // and 'b' give commits with different content.
    const auto two = [](char c) {
        return std::vector<engine::SaveChange>{{"/coinsave.save", std::vector<uint8_t>(3, c)},
                                               {"/expsave.save", std::vector<uint8_t>(3, c)}};
    };
    folder.prefs().setString("sysString", "11");
    ASSERT_TRUE(saves.commit(two('a')));
    EXPECT_EQ(disk.written[data.prefs()], 2);
    folder.prefs().setInt("bgm", 4);
    ASSERT_TRUE(saves.commit(two('b')));
    EXPECT_EQ(disk.written[data.prefs()], 3);
    EXPECT_NE(storagetest::fileText(data.prefs()).find("\"11\""), std::string::npos);
    // Leaves the slow key as the sole change, to show that flush ignores the long wait which the
    // first commit above respected.
    folder.prefs().setString("sysString", "12");
    folder.flush();  // quit, background, scene change: at once
    EXPECT_EQ(disk.written[data.prefs()], 4);
}

TEST(SaveFiles, AFileWrittenBehindReachesTheDiskOnceASecondUnlessWrittenAtOnce) {
    TempData data;
    engine::CaptureLog log;
    FakeDisk disk;
    engine::ManualRealTime time;
    engine::DataFolder folder(data.root, log, &disk, &time);
    engine::SaveDirectory& saves = folder.saves();
    const std::string roster = data.save("/charasave.save");
    auto bytes = [](char c) { return std::vector<uint8_t>(3, static_cast<uint8_t>(c)); };
    // Ten saves 0.09 seconds apart take 0.9 seconds, so none is due yet. The 0.2 added after the
    // checks makes 1.1 seconds since 'a', and the single write then holds the last content, 'j'.
    for (char c = 'a'; c <= 'j'; ++c) {  // a roster saved after every step
        ASSERT_TRUE(saves.writeBehind("/charasave.save", bytes(c)));
        time.advance(0.09);
        folder.poll();
    }
    EXPECT_EQ(disk.asked[roster], 0);
    EXPECT_EQ(saves.read("/charasave.save"), bytes('j'));  // readers see it at once
    EXPECT_TRUE(saves.exists("/charasave.save"));
    time.advance(0.2);  // a second after the first of them
    folder.poll();
    EXPECT_EQ(disk.written[roster], 1);
    EXPECT_EQ(storagetest::fileText(roster), "jjj");

    // A transaction that holds the file writes it at once; what waited behind is not written
    // after it.
    saves.writeBehind("/charasave.save", bytes('k'));
    // The waiting 'k' is older than the 'm' committed here. If the commit did not drop it, the
    // poll two seconds later would put the old roster back over the new one.
    ASSERT_TRUE(saves.commit({{"/charasave.save", bytes('m')}, {"/coinsave.save", bytes('c')}}));
    time.advance(2);
    folder.poll();
    EXPECT_EQ(storagetest::fileText(roster), "mmm");
    // A flush (quit, a scene change, the background) writes it now.
    saves.writeBehind("/charasave.save", bytes('n'));
    folder.flush();
    EXPECT_EQ(storagetest::fileText(roster), "nnn");
    // A file removed before it reached the disk counts as removed, and stays away.
    saves.writeBehind("/dotsave.save", bytes('d'));
    // The file exists only as waiting content at this point, and remove still answers true. The
    // flush that follows would create the file if that content were still queued.
    EXPECT_TRUE(saves.remove("/dotsave.save"));
    folder.flush();
    EXPECT_FALSE(saves.exists("/dotsave.save"));
}

TEST(RefusedWrites, AreLoggedOnceKeptAndRetriedUntilTheDiskHoldsTheLatest) {
    TempData data;
    engine::CaptureLog log;
    FakeDisk disk;
    engine::ManualRealTime time;
    engine::DataFolder folder(data.root, log, &disk, &time);
    state::SaveStore store(folder.saves(), log);
    disk.refusing = true;
    // save answers false each time because the disk did not take the record, yet the content is
    // kept, each one replacing the last. Five refusals of one path give one log line.
    for (int coins = 1; coins <= 5; ++coins)
        EXPECT_FALSE(store.save(nrbf::SaveCoin{.jumlahCoin = coins}));
    folder.prefs().setInt("tick", 7);
    folder.flush();
    EXPECT_TRUE(folder.failing());
    EXPECT_EQ(store.load<nrbf::SaveCoin>()->jumlahCoin, 5);  // the game reads what it wrote
    EXPECT_FALSE(fs::exists(data.save("/coinsave.save")));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Could not write " + data.save("/coinsave.save") +
                                            "; keeping its latest content and trying again",
                                        "Could not write " + data.prefs() +
                                            "; keeping its latest content and trying again"}));

    disk.refusing = false;
    // Polling just before the retry is due must leave the folder failing although the disk already
    // accepts writes again; the remaining 0.1 seconds makes the retry happen.
    time.advance(engine::WriteKeeper::kRetrySeconds - 0.1);
    folder.poll();
    EXPECT_TRUE(folder.failing());  // not yet due
    time.advance(0.1);
    folder.poll();
    EXPECT_FALSE(folder.failing());
    // A second folder without the fake disk has none of the first one's kept content, so the 5 and
    // the 7 must come from the files.
    engine::CaptureLog nextLog;
    engine::DataFolder next(data.root, nextLog);
    EXPECT_EQ(state::SaveStore(next.saves(), nextLog).load<nrbf::SaveCoin>()->jumlahCoin, 5);
    EXPECT_EQ(next.prefs().getInt("tick"), 7);
}

TEST(RefusedWrites, ADiskThatTakesSomeWritesEndsWithEveryFileAtItsLatestContent) {
    TempData data;
    engine::CaptureLog log;
    FakeDisk disk;
    disk.flakyEvery = 3;
    engine::ManualRealTime time;
    {
        // The folder is destroyed at the end of this block and still writes then, so the disk and
        // the clock are declared outside it and outlive it.
        engine::DataFolder folder(data.root, log, &disk, &time);
        state::SaveStore store(folder.saves(), log);
        // The results of save are ignored because refusals are expected. The 0.7 second steps add
        // up to 28 seconds, so retries and delayed preference writes fall between new saves. Both
        // records and the tick end at 39, since 39 is also divisible by 3.
        for (int i = 0; i < 40; ++i) {
            store.save(nrbf::SaveCoin{.jumlahCoin = i});
            if (i % 3 == 0) store.save(nrbf::SaveDelivery{.deliverystatus = i});
            folder.prefs().setInt("tick", i);
            time.advance(0.7);
            folder.poll();
        }
        disk.flakyEvery = 0;  // space came back; quitting writes what is still kept
    }
    // Compares the last content recorded for each path with the file really on disk. The size
    // check below keeps this loop from passing on too few entries: two save records and the
    // preference store make three.
    for (const auto& [path, bytes] : disk.latest) {
        const std::string text = storagetest::fileText(path);
        EXPECT_EQ(std::vector<uint8_t>(text.begin(), text.end()), bytes) << path;
    }
    EXPECT_EQ(disk.latest.size(), 3u);
}

TEST(RefusedWrites, ARemovedOrRenamedFileTakesItsKeptContentAlong) {
    TempData data;
    engine::CaptureLog log;
    FakeDisk disk;
    engine::DataFolder folder(data.root, log, &disk);
    disk.refusing = true;
    const std::vector<uint8_t> bytes(8, 3);
    folder.saves().write("/a.save", bytes);
    folder.saves().write("/b.save", bytes);
    // Neither file reached the disk, so the listing has to include names whose content is merely
    // kept.
    EXPECT_EQ(folder.saves().list(), (std::vector<std::string>{"/a.save", "/b.save"}));
    folder.saves().remove("/a.save");
    // Must move the kept bytes to the new name. Left under the old one, a later retry would bring
    // /b.save back and /c.save would stay missing.
    folder.saves().rename("/b.save", "/c.save");
    EXPECT_FALSE(folder.saves().exists("/a.save"));
    EXPECT_FALSE(folder.saves().exists("/b.save"));
    EXPECT_EQ(folder.saves().read("/c.save"), bytes);
    disk.refusing = false;
    // This folder was given no manual clock, so the test asks for the retry directly instead of
    // waiting for it to fall due.
    EXPECT_TRUE(folder.keeper().retryNow());
    EXPECT_EQ(storagetest::fileText(data.save("/c.save")), std::string(8, 3));
}

TEST(Host, RemovesATemporaryDataFolderOfItsOwnButNeverOneItWasGiven) {
    std::string own;
    {
        headless::Host host(headless::HostOptions{});
        // The path is copied out because the host is gone when the check after the block needs it.
        own = host.dataDir();
        EXPECT_TRUE(fs::exists(own + "/saves"));
    }
    EXPECT_FALSE(fs::exists(own));
    TempData data;
    headless::HostOptions given;
    given.dataDir = data.root;
    { headless::Host host(given); }
    EXPECT_TRUE(fs::exists(data.root + "/saves"));
}

}  // namespace
