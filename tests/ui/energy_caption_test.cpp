// The energy caption beside the bar: the hidden source label keeps its exact text, and the two
// visible labels show its units and its wait (within a frame of the source changing), the wait's
// word in the player's language.
#include <gtest/gtest.h>

#include "state/nrbf/records.h"
#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;

class EnergyCaptionTest : public CafeTest {};

void expectCaption(headless::Host& h, const std::string& next) {
    const std::string source = text(h, "uienergytxt");
    const size_t at = source.find("Next: ");
    ASSERT_NE(at, std::string::npos) << source;
    EXPECT_EQ(text(h, "energy_units"), source.substr(0, at));
    EXPECT_EQ(text(h, "energy_wait"), next + " " + source.substr(at + 6));
}

TEST_F(EnergyCaptionTest, ShowsTheUnitsAndTheWaitInThePlayersLanguage) {
    headless::Host& h = startCafe();
    h.seconds(2.5);
    expectCaption(h, "Next");
    ASSERT_TRUE(
        store(h).save(nrbf::MainSettingSave{.langSetting = 0, .soundSetting = 1, .bgmSetting = 1}));
    headless::Host& again = startCafe();
    again.seconds(2.5);
    expectCaption(again, "Berikutnya");
}

}  // namespace
