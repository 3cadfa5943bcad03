// Save files that exist but cannot be read: the owner starts with its defaults, the bad file is
// kept aside under a new name in the same folder, and one log line names it. The settings file
// goes through the real menu; the owners still to come go through the save store directly.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/basic_services.h"
#include "engine/disk_services.h"
#include "state/save_store.h"
#include "tests/menu/menu_test_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Where a record's class name sits in its stream, just before the member count.
size_t memberCountAt(const Bytes& stream, std::string_view className) {
    // The name is searched for together with its length byte: for MainSettingSave that is 15
    // followed by the 15 letters. One byte is enough for names shorter than 128.
    Bytes needle{static_cast<uint8_t>(className.size())};
    needle.insert(needle.end(), className.begin(), className.end());
    auto at = std::search(stream.begin(), stream.end(), needle.begin(), needle.end());
    // A name that is not found stops the test, as otherwise the damage would land on some
    // unrelated byte.
    if (at == stream.end()) throw std::logic_error("no class name " + std::string(className));
    return static_cast<size_t>(at - stream.begin()) + needle.size();
}

// One way to spoil a file. The function gets the intact stream and returns a new one, leaving its
// input alone, so one good stream can serve for every damage. The class name matters to those that
// depend on the record type.
struct Damage {
    const char* name;
    std::function<Bytes(const Bytes& good, std::string_view className)> make;
};

// The bytes of the library record's name length, just after the 17-byte header and the
// library record's type and id.
constexpr size_t kLibraryNameLength = 22;

// The one list behind both suites in this file: a damage added here is tried on the settings file
// and on each record type below.
const std::vector<Damage>& damages() {
    static const std::vector<Damage> all = {
        {"empty", [](const Bytes&, std::string_view) { return Bytes{}; }},
        {"cut in half",
         [](const Bytes& g, std::string_view) {
             return Bytes(g.begin(), g.begin() + g.size() / 2);
         }},
        {"end record missing",
         [](const Bytes& g, std::string_view) { return Bytes(g.begin(), g.end() - 1); }},
        {"flipped record type",
         [](const Bytes& g, std::string_view) {
             Bytes b = g;
             // Byte 17 is the first after the header and holds the record type. Flipping all its
             // bits is certain to change it; the library record's 12 becomes 243.
             b[17] ^= 0xFF;
             return b;
         }},
        {"another record's stream",
         [](const Bytes&, std::string_view cls) {
             return cls == "SaveCoin" ? nrbf::encode(nrbf::SaveDelivery{.deliverystatus = 1})
                                      : nrbf::encode(nrbf::SaveCoin{.jumlahCoin = 7});
         }},
        {"garbage",
         [](const Bytes& g, std::string_view) {
             Bytes b(g.size());
             // A fixed seed gives the same bytes in each run, so a failure can be repeated. It
             // must not be 0, since the shifts and XORs would then give nothing but zeros.
             uint32_t x = 2463534242u;
             for (auto& v : b) {
                 x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                 v = static_cast<uint8_t>(x);
             }
             return b;
         }},
        {"huge name length",
         [](const Bytes& g, std::string_view) {
             Bytes b = g;
             // The single length byte is replaced by five, so the stream grows by four bytes. Each
             // byte carries seven bits, lowest first: four times 0x7F and then 7 give 2147483647,
             // far more than the stream holds.
             b.erase(b.begin() + kLibraryNameLength);
             const Bytes huge{0xFF, 0xFF, 0xFF, 0xFF, 0x07};
             b.insert(b.begin() + kLibraryNameLength, huge.begin(), huge.end());
             return b;
         }},
        {"huge member count",
         [](const Bytes& g, std::string_view cls) {
             Bytes b = g;
             const size_t at = memberCountAt(b, cls);
             // The count is four bytes, lowest first, so these read as 0x7FFFFFFF, the largest
             // signed 32-bit number. A reader that reserved space by this count before checking it
             // would ask for gigabytes.
             b[at] = 0xFF, b[at + 1] = 0xFF, b[at + 2] = 0xFF, b[at + 3] = 0x7F;
             return b;
         }},
    };
    return all;
}

// ---- The settings file, through the menu and its readers.

class DamagedSettings : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSettings, StartWithTheDefaultsKeepTheFileAsideAndSaySoOnce) {
    menutest::DataDir dir;
    // All three values differ from the defaults, which are 1, so a value that slipped through from
    // the file would show in the checks below.
    const Bytes good =
        nrbf::encode(nrbf::MainSettingSave{.langSetting = 0, .soundSetting = 3, .bgmSetting = 4});
    const Bytes bad = GetParam().make(good, "MainSettingSave");
    {
        // The first host lives in its own block and is gone before the second one opens the same
        // folder.
        headless::Host host(menutest::options(dir.path()));
        menutest::writeMarker(host);
        ASSERT_TRUE(host.saves().write("/settingsave.save", bad));
        ASSERT_TRUE(host.start("Menu"));
        // The menu has several readers of this file, but the first to load it moves it away and
        // the others find none. This is why one line is expected and not one per reader.
        ASSERT_EQ(menutest::logLinesWith(host, "damaged"), 1u);
        EXPECT_EQ(menutest::logLinesWith(host, "/settingsave.save is damaged"), 1u);
        EXPECT_FALSE(host.saves().exists("/settingsave.save"));
        EXPECT_EQ(host.saves().read("/settingsave.save.damaged"), bad);
        // English is the default, while the good record held 0, Indonesian.
        EXPECT_TRUE(menutest::sameColor(menutest::normalColor(host, "btn_eng"), menutest::kRed));
        EXPECT_EQ(menutest::voicesOf(host, "music_menu").at(0).volume, 0.25f);
        // The tap is there for its click, whose voice shows the volume the effects reader took.
        ASSERT_EQ(host.tap("btn_options"), "");
        EXPECT_EQ(menutest::voicesOf(host, "click").at(0).volume, 0.25f);
    }
    // A second start on the same folder finds no settings file: it logs nothing about damage, and
    // the file set aside is still there.
    headless::Host next(menutest::options(dir.path()));
    ASSERT_TRUE(next.start("Menu"));
    EXPECT_EQ(menutest::logLinesWith(next, "damaged"), 0u);
    EXPECT_TRUE(next.saves().exists("/settingsave.save.damaged"));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedSettings, testing::ValuesIn(damages()),
                         [](const testing::TestParamInfo<Damage>& d) {
                             // Test names allow letters, digits and underscores, so "another
                             // record's stream" becomes another_record_s_stream.
                             std::string n = d.param.name;
                             std::replace_if(
                                 n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return n;
                         });

// ---- The other owners' files, through the save store they will use.

template <class R>
R sample();
// The general template has no body, so a record type added to Owners without its own sample does
// not build. The samples hold real values, so that the load after the save cannot be satisfied by
// an empty record.
template <>
nrbf::SaveCoin sample() {
    return {.jumlahCoin = 640};
}
template <>
nrbf::ExpSave sample() {
    return {.level = 7, .exp = 31, .maxExp = 0, .cvalue = 0.4f};
}
template <>
nrbf::SaveStamina sample() {
    return {.stamina = 0.55f};
}
template <>
nrbf::SaveChara sample() {
    // Only evan is filled; the other characters keep what a new record has, and must come back
    // equal as well.
    nrbf::SaveChara r;
    r.evan = nrbf::Texts{{"evan_w_f", "evan_w_b", "active", "3"}};
    return r;
}
template <>
nrbf::SaveQueueFood sample() {
    return {.foodQueue = nrbf::Texts{{"espresso", "donut"}},
            .typeFood = nrbf::Ints{{1, 2}},
            .indexFood = nrbf::Ints{{0, 3}}};
}
template <>
nrbf::SaveUpgrades sample() {
    return {.disableUpgrade = nrbf::BoxedInts{{2}},
            .activatedUpgrade = nrbf::Texts{{"mesin kopi"}},
            .jumlahMejaDepan = 1,
            .jumlahMejaCust = 2};
}
template <>
nrbf::SaveItemPurchased sample() {
    return {.items = nrbf::Texts{{"costume1_buy", "receipe3_buy"}}};
}
template <>
nrbf::SaveFoodExp sample() {
    return {.foodName = nrbf::Texts{{"espresso"}},
            .foodLvl = nrbf::Texts{{"2"}},
            .foodExp = nrbf::Texts{{"5"}},
            .foodNotif = nrbf::Texts{{"2"}}};
}

template <class R>
class DamagedRecord : public testing::Test {};

using Owners = testing::Types<nrbf::SaveCoin, nrbf::ExpSave, nrbf::SaveStamina, nrbf::SaveChara,
                              nrbf::SaveQueueFood, nrbf::SaveUpgrades, nrbf::SaveItemPurchased,
                              nrbf::SaveFoodExp>;
// Eight record types, each with the eight damages, make 64 cases.
TYPED_TEST_SUITE(DamagedRecord, Owners);

TYPED_TEST(DamagedRecord, EveryDamageGivesNothingKeepsTheBytesAsideAndLogsOneLine) {
    using R = TypeParam;
    const std::string file(R::fileName);
    const Bytes good = nrbf::encode(sample<R>());
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        // Folder, log and store are new for each damage. With a shared folder the second bad file
        // would be kept under another name, and the log would hold more than one line.
        engine::MemorySaveDirectory dir;
        engine::CaptureLog log;
        state::SaveStore store(dir, log);
        const Bytes bad = damage.make(good, R::className);
        ASSERT_TRUE(dir.write(file, bad));
        EXPECT_EQ(store.load<R>(), std::nullopt);
        // An ASSERT, because the checks below index the first line.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(file + " is damaged"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("kept as " + file + ".damaged"), std::string::npos)
            << log.lines[0];
        EXPECT_EQ(dir.read(file + ".damaged"), bad);
        // The next start finds no file: the owner's defaults, quietly.
        EXPECT_EQ(store.load<R>(), std::nullopt);
        EXPECT_EQ(log.lines.size(), 1u);
        // The owner's next save is read back whole.
        ASSERT_TRUE(store.save(sample<R>()));
        EXPECT_EQ(store.load<R>(), sample<R>());
    }
}

// Both files are far too short to be records and differ in their one byte, so the contents tell
// which is which. The second bad file can be written because the first load moved the earlier one
// away; it then gets a 2 after the suffix, as the plain name is taken.
TEST(DamagedRecord, ASecondDamagedFileDoesNotOverwriteTheFirstEvidence) {
    engine::MemorySaveDirectory dir;
    engine::CaptureLog log;
    state::SaveStore store(dir, log);
    ASSERT_TRUE(dir.write("/coinsave.save", Bytes{1}));
    EXPECT_EQ(store.load<nrbf::SaveCoin>(), std::nullopt);
    ASSERT_TRUE(dir.write("/coinsave.save", Bytes{2}));
    EXPECT_EQ(store.load<nrbf::SaveCoin>(), std::nullopt);
    EXPECT_EQ(dir.read("/coinsave.save.damaged"), Bytes{1});
    EXPECT_EQ(dir.read("/coinsave.save.damaged2"), Bytes{2});
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
