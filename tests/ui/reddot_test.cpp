// The red dots: lit by key, cleared by the kitchen in two steps and by customer one at a time,
// kept in "/dotsave.save" over a restart.
#include <gtest/gtest.h>

#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;

class RedDots : public CafeTest {};

bool shown(headless::Host& h, const std::string& name) {
    return h.object(name)->activeSelf();
}

TEST_F(RedDots, ACustomerDotCountsOnceAndTheMainDotGoesOutWithTheLast) {
    headless::Host& h = startCafe();
    h.frames(1);
    EXPECT_FALSE(shown(h, "dot_btnCustomer"));
    // Momo is lit twice and alan once, so the expected count of 2 holds only if a customer who is
    // already lit is not counted again.
    ASSERT_EQ(h.press("Main Camera", "reddotscript.activate", "dot_cust_momo"), "");
    ASSERT_EQ(h.press("Main Camera", "reddotscript.activate", "dot_cust_momo"), "");
    ASSERT_EQ(h.press("Main Camera", "reddotscript.activate", "dot_cust_alan"), "");
    h.frames(1);
    EXPECT_EQ(dots(h).charcount, 2);
    EXPECT_TRUE(shown(h, "dot_btnCustomer"));
    // The second pass puts out a dot that is already dark. The count must go from 2 to 1 and stay
    // there, or the main dot would go out while alan's is still lit.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(h.press("Main Camera", "reddotscript.deactivate", "dot_cust_momo"), "");
    h.frames(1);
    EXPECT_EQ(dots(h).charcount, 1);
    EXPECT_TRUE(shown(h, "dot_btnCustomer"));
    ASSERT_EQ(h.press("Main Camera", "reddotscript.deactivate", "dot_cust_alan"), "");
    h.frames(1);
    EXPECT_EQ(dots(h).charcount, 0);
    EXPECT_FALSE(shown(h, "dot_btnCustomer"));
}

TEST_F(RedDots, OpeningTheKitchenClearsTheMainDotAndARestartLightsItAgain) {
    headless::Host& h = startCafe();
    ASSERT_EQ(h.press("Main Camera", "reddotscript.activate", "dot_samosa"), "");
    h.frames(1);
    EXPECT_TRUE(shown(h, "dot_btnFood"));
    EXPECT_TRUE(shown(h, "dot_samosa"));
    ASSERT_EQ(h.tap("btn_kitchen"), "");  // the kitchen button clears the main food dot
    h.frames(1);
    EXPECT_FALSE(shown(h, "dot_btnFood"));
    // The item dot has to outlast the tap, since the restart below begins from this state: main
    // dot dark, samosa still lit.
    EXPECT_TRUE(shown(h, "dot_samosa"));

    headless::Host& again = startCafe();
    again.frames(1);
    EXPECT_TRUE(shown(again, "dot_btnFood"));
    EXPECT_TRUE(shown(again, "dot_samosa"));
    ASSERT_EQ(again.tap("btn_kitchen"), "");
    ASSERT_EQ(again.tap("btn_close_kitchencanvas"), "");  // closing darkens every food dot
    again.frames(1);
    EXPECT_FALSE(shown(again, "dot_samosa"));
    // The load can yield nothing and either list can be null, so all three are asserted before
    // they are dereferenced.
    auto saved = store(again).load<nrbf::SaveDot>();
    ASSERT_TRUE(saved && saved->foodDot && saved->charaDot);
    // Each of the 31 entries must hold the text "0". A null entry would fail too, because an empty
    // optional never equals a set one.
    EXPECT_EQ(*saved->foodDot, std::vector<std::optional<std::string>>(31, "0"));
    EXPECT_EQ(saved->charaDot->size(), 8u);

    // With no item dot left in the save, this start must leave the main dot dark, unlike the
    // previous one.
    headless::Host& third = startCafe();
    third.frames(1);
    EXPECT_FALSE(shown(third, "dot_btnFood"));
}

TEST_F(RedDots, AKeyWithNoRowLightsNothingButIsStillSaved) {
    headless::Host& h = startCafe();
    // The key differs from dot_samosa only in its capital S, so this also pins down that keys are
    // matched by case.
    ASSERT_EQ(h.press("Main Camera", "reddotscript.activate", "dot_Samosa"), "");
    h.frames(1);
    EXPECT_EQ(dots(h).foodcount, 0);
    EXPECT_FALSE(shown(h, "dot_btnFood"));
    EXPECT_TRUE(h.saves().exists("/dotsave.save"));
}

}  // namespace
