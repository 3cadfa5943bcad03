// The load pattern every settings reader shares, seen through the menu's three readers: the
// controller (language), the effects slider and the music slider.

#include <gtest/gtest.h>

#include "audio/fill_bar_bgm.h"
#include "audio/fill_bar_sound.h"
#include "menu/halaman_manager.h"
#include "tests/menu/menu_test_support.h"

namespace {

// Runs the menu on a prepared settings record and checks both what each reader logged and the
// value it ended up with. A case holds the record, or none for a first start, next to the expected
// lines and values. The record must be written before the menu starts, since the readers load it
// as they are created; the last test shows the language being read again later.
struct LoadCase {
    const char* name;
    std::optional<nrbf::MainSettingSave> record;
    std::vector<std::string> lines;  // the readers' lines, in creation order
    int lang, sound, bgm;            // what they took
};

class SettingsLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(SettingsLoad, EachReaderLogsAndTakesItsValues) {
    const LoadCase& c = GetParam();
    headless::Host host(menutest::options());
    menutest::writeMarker(host);
    if (c.record) menutest::writeRecord(host, *c.record);
    ASSERT_TRUE(host.start("Menu"));
    std::vector<std::string> lines;
    // "Setting" occurs in both the loaded and the no-data message, so this keeps the readers'
    // lines in their order and drops the rest of the log.
    for (const auto& line : host.log().lines)
        if (line.find("Setting") != std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(host.object("Main Camera")->get<HalamanManager>()->lang, c.lang);
    EXPECT_EQ(host.object("slidervolume")->get<FillBarSound>()->sound, c.sound);
    EXPECT_EQ(host.object("sliderbgm")->get<FillBarBGM>()->bgm, c.bgm);
}

// The lines come from the effects slider, the music slider and then the controller, while the
// record lists the language first. Out of range, -2 becomes 0 and 12 becomes 4, but language 7
// becomes 0 and not the default 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsLoad,
    testing::Values(
        LoadCase{"NoFile",
                 std::nullopt,
                 {"No Setting Data", "No Setting Data", "No Setting Data"},
                 1,
                 1,
                 1},
        LoadCase{"Saved",
                 nrbf::MainSettingSave{0, 3, 2},
                 {"Setting Loaded 3", "Setting Loaded 2", "Setting Loaded 0"},
                 0,
                 3,
                 2},
        // Values no play produces (a damaged but readable record) are brought into range.
        LoadCase{"OutOfRange",
                 nrbf::MainSettingSave{7, -2, 12},
                 {"Setting Loaded 0", "Setting Loaded 4", "Setting Loaded 0"},
                 0,
                 0,
                 4}),
    [](const testing::TestParamInfo<LoadCase>& c) { return std::string(c.param.name); });

// Without a file the language is 1. Once a record with 0 is written, the same call gives 0 and
// also moves the red mark to the Indonesian button, so it does more than return a number.
TEST(SettingsLoad, GetLangReadsTheRecordAgain) {
    headless::Host host(menutest::options());
    ASSERT_TRUE(host.start("Menu"));
    auto* manager = host.object("Main Camera")->get<HalamanManager>();
    EXPECT_EQ(manager->getLang(), 1);
    menutest::writeSettings(host, 0, 1, 1);
    EXPECT_EQ(manager->getLang(), 0);
    EXPECT_TRUE(menutest::sameColor(menutest::normalColor(host, "btn_idn"), menutest::kRed));
}

}  // namespace
