// Orders, serving, eating and payment through the real café: the order waits, the order slots,
// the counter's portions shared between balloons, eating, reactions, the bill into the coin
// label and its save, the satisfaction caps, and visits that go on after a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/floor/visit_support.h"

namespace {

using namespace visittest;
using cafe::kBillCell;
using cafe::kFirstOrderCell;
using cafe::kOrdersLeftCell;
using cafe::kSatisfactionCell;
using cafe::kSecondOrderCell;

// Counts voices whose clip is "click". A test takes the count before and after an action and
// compares the two, so clicks from earlier steps don't matter.
int clicks(headless::Host& h) {
    int n = 0;
    for (const auto& v : h.audio().voices)
        n += v.clip == "click";
    return n;
}

// The tests read 0 for a customer sitting still and 0.5 for one who is eating.
float seatedSpeed(headless::Host& h, const std::string& picture) {
    return h.object(picture)->get<engine::SpriteAnimation>()->speed;
}

// Seats are counted from 0 but the reaction objects from 1, so seat 0 looks up "baloonreact1".
bool reactionShown(headless::Host& h, int seatIndex) {
    return h.object("baloonreact" + std::to_string(seatIndex + 1))->activeSelf();
}

// Compares the whole stored roster with the live one, so one cell changed since the last save
// makes this false. The load result is dereferenced unchecked, so a roster must be in the store by
// then.
bool rosterSaved(headless::Host& h) {
    return *cafetest::store(h).load<nrbf::SaveChara>() == floorOf(h).roster().record();
}

// True for exactly one entry of the row in the list; a row entered twice fails as well as a
// missing one.
bool leaving(headless::Host& h, int row) {
    const CharacterScript& floor = floorOf(h);
    return std::count(floor.charsitselectL.begin(), floor.charsitselectL.end(), row) == 1;
}

// Starts the café on what the store already holds, so settings or rosters a test needs must be
// saved before this call. Arrivals are stopped so that only customers seated by the test take
// seats and portions. EXPECT is used because gtest's ASSERT macros need a void function.
headless::Host& started(headless::Host& h) {
    EXPECT_TRUE(h.start("Level1"));
    stopArrivals(h);
    return h;
}

TEST(Orders, AGenericCustomerWithTwoOrdersFillsOrderTwoThenOrderOneEatsAndPaysBoth) {
    headless::Host h(cafetest::options());
    started(h);
    cook(h, "espresso");
    cook(h, "iced tea");
    seat(h, kNpc, 0, 2);
    // This row is read again after each step and shows the new values, so it follows the live
    // table through the whole visit.
    const cafetest::RowView row = cafetest::live(floorOf(h))[kNpc];

    const std::string a = waitForRequest(h, 0, 2);
    ASSERT_FALSE(a.empty());
    // The number of orders left picks the slot: with two left the request goes into order two, and
    // order one keeps its placeholder "order1".
    EXPECT_EQ(row[kSecondOrderCell], a);
    EXPECT_EQ(row[kFirstOrderCell], "order1");
    ASSERT_EQ(tapBalloon(h, 0), "");
    EXPECT_EQ(plate(h, 0), a);
    EXPECT_EQ(request(h, 0), "");
    EXPECT_EQ(row[kOrdersLeftCell], "1");
    EXPECT_EQ(seatedSpeed(h, "npc_e_f"), 0.5f);
    EXPECT_FALSE(reactionShown(h, 0));  // no reaction before the last portion

    // 12 s of eating and 1 s of waiting are 780 frames at 60 a second. After 779 the next request
    // must still be missing and the plate still full; the 780th brings both changes.
    h.frames(12 * 60 + 60 - 1);  // eating, then the short wait
    EXPECT_EQ(request(h, 0), "");
    EXPECT_EQ(plate(h, 0), a);
    h.frames(1);
    const std::string b = request(h, 0);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(row[kFirstOrderCell], b);
    // The second request must not overwrite the first, since the bill is later added up from both
    // slots.
    EXPECT_EQ(row[kSecondOrderCell], a);
    EXPECT_EQ(plate(h, 0), "");
    EXPECT_EQ(seatedSpeed(h, "npc_e_f"), 0);
    EXPECT_TRUE(rosterSaved(h));

    // This tap takes the count from 1 to 0, which makes it the last portion and brings the
    // reaction.
    ASSERT_EQ(tapBalloon(h, 0), "");
    EXPECT_EQ(row[kOrdersLeftCell], "0");
    EXPECT_TRUE(reactionShown(h, 0));
    // The reaction lasts 60 frames: still shown after 59, gone on the next.
    h.frames(59);
    EXPECT_TRUE(reactionShown(h, 0));
    h.frames(1);
    EXPECT_FALSE(reactionShown(h, 0));

    // The coin is due 840 frames after the tap: 720 eating, 60 short wait, 60 pay wait. The
    // reaction checks used 60 of them, so 779 more stop one frame short.
    h.frames(12 * 60 + 60 + 60 - 61);  // eating, the short wait, the pay sequence's wait
    EXPECT_EQ(request(h, 0), "");
    h.frames(1);
    EXPECT_EQ(request(h, 0), "coin");
    EXPECT_EQ(plate(h, 0), "");
    EXPECT_EQ(text(h, "exptext"), "2/5");  // one point per cooking so far

    ASSERT_EQ(tapBalloon(h, 0), "");
    // The two foods may come in either order, so the bill is worked out from what was asked for.
    const int bill = price(a) + price(b);
    EXPECT_EQ(text(h, "txtCoin"), std::to_string(200 + bill));
    EXPECT_EQ(cafetest::store(h).load<nrbf::SaveCoin>()->jumlahCoin, 200 + bill);
    EXPECT_EQ(row[kBillCell], std::to_string(bill));
    EXPECT_EQ(row[kSatisfactionCell], "2");
    // Payment adds one experience point to the two from cooking.
    EXPECT_EQ(text(h, "exptext"), "3/5");
    EXPECT_EQ(request(h, 0), "");
    EXPECT_TRUE(leaving(h, kNpc));
    EXPECT_TRUE(rosterSaved(h));

    // The balloon is gone: pressing its operation again pays nothing more.
    ASSERT_EQ(h.press("Main Camera", "CharacterScript.GiveFood", "0"), "");
    EXPECT_EQ(text(h, "txtCoin"), std::to_string(200 + bill));

    h.seconds(15);  // walks out; the visit is cleared and its lasting progress kept
    EXPECT_EQ(row[cafe::kInsideCell], "not_active");
    // Clearing the visit puts the placeholders back in the order and bill cells, while the
    // satisfaction of 2 stays.
    EXPECT_EQ(row[kSecondOrderCell], "order2");
    EXPECT_EQ(row[kBillCell], "total0");
    EXPECT_EQ(row[kSatisfactionCell], "2");
    EXPECT_TRUE(rosterSaved(h));
}

// The food is cooked before the customer sits down, so the order wait alone decides when the
// balloon appears. Rush hour gives 1 s with or without the menu board, which otherwise shortens 7
// s to 4 s.
TEST(Orders, TheFirstOrderComesAfterTheOrderWait) {
    struct Case {
        const char* what;
        bool menuBoard, rushHour;
        int preloaded;
        int frames;
    };
    for (const Case& c : {Case{"newly seated", false, false, 0, 7 * 60},
                          Case{"with the menu board", true, false, 0, 4 * 60},
                          Case{"in rush hour", false, true, 0, 60},
                          Case{"in rush hour with the menu board", true, true, 0, 60},
                          Case{"seated again after a restart", false, false, 1, 60}}) {
        SCOPED_TRACE(c.what);
        headless::Host h(cafetest::options());
        started(h);
        cook(h, "espresso");
        if (c.menuBoard) kitchentest::model(h).roomUpgrades().add(cafe::kMenuBoard);
        if (c.rushHour) {
            ASSERT_EQ(h.press("Main Camera", "CharacterScript.activaterushhour"), "");
        }
        seat(h, kNpc, 3, 1, c.preloaded);
        // Checking one frame early and then on the exact frame catches a wait that is too short as
        // well as one too long.
        h.frames(c.frames - 1);
        EXPECT_EQ(request(h, 3), "");
        h.frames(1);
        EXPECT_EQ(request(h, 3), "espresso");
        // With a single order the request goes straight into slot one.
        EXPECT_EQ(cafetest::live(floorOf(h))[kNpc][kFirstOrderCell], "espresso");
    }
}

TEST(Orders, InRushHourACustomerEatsForThreeSeconds) {
    headless::Host h(cafetest::options());
    started(h);
    cook(h, "sandwich");
    ASSERT_EQ(h.press("Main Camera", "CharacterScript.activaterushhour"), "");
    seat(h, kNpc, 0, 2);
    ASSERT_EQ(waitForRequest(h, 0, 2), "sandwich");
    ASSERT_EQ(tapBalloon(h, 0), "");
    // Rush hour cuts eating to 3 s but leaves the short wait at 1 s, so the next request comes on
    // frame 240.
    h.frames(3 * 60 + 60 - 1);  // eating, then the short wait
    EXPECT_EQ(request(h, 0), "");
    h.frames(1);
    EXPECT_EQ(request(h, 0), "sandwich");
}

TEST(Orders, TwoCustomersAndOnePortionOfEspressoOnlyOneIsAskedForIt) {
    headless::Host h(cafetest::options());
    started(h);
    cook(h, "espresso");
    // One cooking of espresso gives two portions; taking one leaves a single portion for two
    // customers.
    ASSERT_TRUE(kitchentest::kitchenOf(h).GetFood("espresso"));  // as the courier takes one
    seat(h, kNpc, 0, 1);
    seat(h, kNpc2, 1, 1);
    h.seconds(5);
    // Either customer may get the portion, so the requests are sorted before comparing; the empty
    // string sorts first.
    std::vector<std::string> asked = {request(h, 0), request(h, 1)};
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"", "espresso"}));
    // Finds the seat still without a balloon, so the rest of the test holds whichever customer was
    // served first.
    const int waiting = request(h, 0).empty() ? 0 : 1;

    cook(h, "iced tea");  // the one still looking finds it within a second
    h.seconds(1);
    EXPECT_EQ(request(h, waiting), "iced tea");
    EXPECT_EQ(request(h, 1 - waiting), "espresso");
}

TEST(Orders, ATapOnABalloonWhoseFoodIsGoneChangesNothingButTheRosterSave) {
    headless::Host h(cafetest::options());
    started(h);
    cook(h, "espresso");
    seat(h, kNpc, 0, 1);
    ASSERT_EQ(waitForRequest(h, 0, 2), "espresso");
    KitchenScript& kitchen = kitchentest::kitchenOf(h);
    // Both portions can still be taken while the balloon is up: a request leaves the food on the
    // counter until the tap.
    ASSERT_TRUE(kitchen.GetFood("espresso"));
    ASSERT_TRUE(kitchen.GetFood("espresso"));
    const cafetest::Table before = cafetest::live(floorOf(h));
    // With the old file removed, the roster check further down can pass only if the tap itself
    // wrote a new save.
    ASSERT_TRUE(h.saves().remove("/charasave.save"));
    const int clicksBefore = clicks(h);

    ASSERT_EQ(tapBalloon(h, 0), "");
    // The click sounds even though nothing is served.
    EXPECT_EQ(clicks(h), clicksBefore + 1);
    EXPECT_EQ(cafetest::live(floorOf(h)), before);
    EXPECT_EQ(request(h, 0), "espresso");
    EXPECT_EQ(plate(h, 0), "");
    EXPECT_TRUE(counter(h).empty());
    EXPECT_TRUE(rosterSaved(h));
    h.seconds(3);
    EXPECT_EQ(request(h, 0), "espresso");  // the balloon waits for the food

    cook(h, "espresso");
    ASSERT_EQ(tapBalloon(h, 0), "");
    EXPECT_EQ(plate(h, 0), "espresso");
    // The new cooking gives two portions and the tap takes one, so one remains.
    EXPECT_EQ(counter(h), std::vector<std::string>{"espresso:1"});
}

// A customer whose orders are eaten: the seated row as the game saves it, ready to pay.
nrbf::SaveChara readyToPay(int row, const std::string& satisfaction, const char* unlock1,
                           const char* unlock2, std::vector<std::string> foods) {
    // Builds on the initial roster and changes just the cells a finished visit would have filled.
    // The foods list needs at least one entry, as at(0) throws on an empty one.
    nrbf::SaveChara record = initialRecord();
    seatIn(record, row, 0);
    auto& cells = rowOf(record, row);
    // No orders left is what sends the customer on to the coin balloon instead of a new request.
    cells[kOrdersLeftCell] = "0";
    cells[kFirstOrderCell] = foods.at(0);
    // A single food stays in slot one and leaves the second placeholder alone, as in a real visit
    // with one order.
    if (foods.size() > 1) cells[kSecondOrderCell] = foods[1];
    cells[kSatisfactionCell] = satisfaction;
    if (row >= cafe::kFirstStoryGuest) {
        cells[cafe::kStoryLevelCell] = "11";
        cells[cafe::kChapterCell] = "11";  // every chapter opened: the visit ends with the coin
    }
    // A null flag keeps the cell from the initial roster, which is how Alan's row shows his own
    // starting state.
    if (unlock1) cells[cafe::kUnlock1Cell] = unlock1;
    if (unlock2) cells[cafe::kUnlock2Cell] = unlock2;
    return record;
}

TEST(Payment, SatisfactionGrowsWithinTheCapsAndCoinsAndExperienceAlwaysCome) {
    struct Case {
        const char* what;
        int row;
        const char* before;
        const char* unlock1;
        const char* unlock2;
        std::vector<std::string> foods;
        const char* after;
        bool full;
    };
    // The points of a visit are added up first and dropped as a whole if the total reaches a
    // closed cap. Evan with 4 and two espressos would get 6, so he stays at 4 rather than stopping
    // at 5. Momo goes from 7 to 8, but 8 to 9 meets her cap and is refused. With both flags Evan
    // may pass 28, and a cupcake takes him from 27 to 30.
    const std::vector<Case> cases = {
        {"Evan reaching his first cap, locked",
         kEvan,
         "5",
         nullptr,
         nullptr,
         {"espresso"},
         "5",
         true},
        {"Evan past his first cap, unlocked",
         kEvan,
         "5",
         "unlocked1",
         nullptr,
         {"espresso"},
         "6",
         false},
        {"Evan's whole visit is kept out",
         kEvan,
         "4",
         nullptr,
         nullptr,
         {"espresso", "espresso"},
         "4",
         true},
        {"Evan reaching 28 without the second flag",
         kEvan,
         "27",
         "unlocked1",
         nullptr,
         {"cupcake"},
         "27",
         true},
        {"Evan reaching 28 with both flags",
         kEvan,
         "27",
         "unlocked1",
         "unlocked2",
         {"cupcake"},
         "30",
         false},
        {"Momo below her first cap of 9", kMomo, "7", nullptr, nullptr, {"espresso"}, "8", false},
        {"Momo reaching it", kMomo, "8", nullptr, nullptr, {"espresso"}, "8", true},
        {"Alan starts unlocked", kAlan, "27", nullptr, nullptr, {"espresso"}, "28", false},
        {"a generic customer", kNpc, "3", nullptr, nullptr, {"cappucino", "donut"}, "6", false},
        {"a generic customer reaching 28", kNpc, "26", nullptr, nullptr, {"cappucino"}, "26", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        headless::Host h(cafetest::options());
        // Saved before the start, so the café opens with this customer already seated and
        // finished.
        ASSERT_TRUE(
            cafetest::store(h).save(readyToPay(c.row, c.before, c.unlock1, c.unlock2, c.foods)));
        started(h);
        ASSERT_EQ(waitForRequest(h, 0, 3), "coin");
        ASSERT_EQ(tapBalloon(h, 0), "");
        const cafetest::RowView row = cafetest::live(floorOf(h))[c.row];
        EXPECT_EQ(row[kSatisfactionCell], c.after);
        // The log line must appear exactly in the cases where satisfaction is refused.
        EXPECT_EQ(h.log().contains("Exp FULL"), c.full);
        int bill = 0;
        for (const std::string& food : c.foods)
            bill += price(food);
        // The bill is the full price of the foods, even where the satisfaction was refused.
        EXPECT_EQ(row[kBillCell], std::to_string(bill));
        EXPECT_EQ(text(h, "txtCoin"), std::to_string(200 + bill));
        EXPECT_EQ(cafetest::store(h).load<nrbf::SaveCoin>()->jumlahCoin, 200 + bill);
        // Nothing is cooked here, so the single point comes from the payment.
        EXPECT_EQ(text(h, "exptext"), "1/5");
        EXPECT_TRUE(leaving(h, c.row));
        EXPECT_TRUE(rosterSaved(h));
    }
}

TEST(Reactions, ThePictureIsOneOfTheCurrentLanguage) {
    struct Case {
        int lang;
        std::vector<std::string> pictures;
    };
    for (const Case& c :
         {Case{1, {"b_arigato", "b_uwu", "b_amazing", "e_delicious", "e_thankyou", "e_thebest"}},
          Case{0, {"b_arigato", "b_uwu", "i_enak", "i_makasih", "i_terimakasih"}}}) {
        SCOPED_TRACE(c.lang);
        headless::Host h(cafetest::options());
        // The language has to be in the store before the café starts.
        ASSERT_TRUE(cafetest::store(h).save(
            nrbf::MainSettingSave{.langSetting = c.lang, .soundSetting = 1, .bgmSetting = 1}));
        started(h);
        cook(h, "sandwich");  // three portions
        // One order each makes the first tap the last portion, which is what brings a reaction.
        for (int s = 0; s < 3; ++s)
            seat(h, s, s, 1);
        h.seconds(1.5);
        std::vector<std::string> shown;
        for (int s = 0; s < 3; ++s) {
            ASSERT_EQ(tapBalloon(h, s), "");
            ASSERT_TRUE(reactionShown(h, s));
            shown.push_back(engine::pictureOf(*h.object("baloonreact" + std::to_string(s + 1))));
        }
        // The pick among the pictures is left open: three equal ones pass, but one from the other
        // language's list fails.
        for (const std::string& p : shown)
            EXPECT_NE(std::find(c.pictures.begin(), c.pictures.end(), p), c.pictures.end()) << p;
        EXPECT_TRUE(h.log().contains("REACT BALOON ACTIVATED"));
    }
}

// Two starts of the café on the same data: the second begins where the first was closed.
class Restart : public kitchentest::CafeTest {
  protected:
    // Starts the café again on the fixture's data. The tests keep the first run in its own block,
    // so its host reference can't be used after the second start.
    headless::Host& start(double away = 0) {
        headless::Host& h = startCafe(away);
        stopArrivals(h);
        return h;
    }
};

TEST_F(Restart, ACustomerShowingTheCoinBalloonShowsItAgainAndPaysOnce) {
    {
        headless::Host& h = start();
        cook(h, "espresso");
        seat(h, kNpc, 0, 1);
        ASSERT_EQ(waitForRequest(h, 0, 2), "espresso");
        ASSERT_EQ(tapBalloon(h, 0), "");
        // Eating, the short wait and the pay wait take 14 s, so a limit of 15 is enough.
        ASSERT_EQ(waitForRequest(h, 0, 15), "coin");
    }
    headless::Host& h = start(5);
    // The coin balloon isn't there at once; the pay sequence runs again and brings it back.
    EXPECT_EQ(request(h, 0), "");
    ASSERT_EQ(waitForRequest(h, 0, 3), "coin");
    ASSERT_EQ(tapBalloon(h, 0), "");
    // The first run ended before the coin was tapped, so the price is added once to the starting
    // 200, and satisfaction rises by one.
    EXPECT_EQ(text(h, "txtCoin"), std::to_string(200 + price("espresso")));
    EXPECT_EQ(cafetest::live(floorOf(h))[kNpc][kSatisfactionCell], "1");
    EXPECT_EQ(cafetest::live(floorOf(h))[kNpc][kBillCell], std::to_string(price("espresso")));
}

TEST_F(Restart, ACustomerWhoseOrderWasNotServedOrdersAfreshIntoTheSameSlot) {
    {
        headless::Host& h = start();
        cook(h, "espresso");
        seat(h, kNpc, 2, 1);
        ASSERT_EQ(waitForRequest(h, 2, 2), "espresso");
        EXPECT_EQ(cafetest::live(floorOf(h))[kNpc][kFirstOrderCell], "espresso");
    }
    headless::Host& h = start(5);
    KitchenScript& kitchen = kitchentest::kitchenOf(h);
    // Both espresso portions are removed before the customer orders again. Otherwise the same food
    // could be asked for, and a fresh order would look just like the old one.
    ASSERT_TRUE(kitchen.GetFood("espresso"));
    ASSERT_TRUE(kitchen.GetFood("espresso"));
    EXPECT_EQ(cafetest::live(floorOf(h))[kNpc][kOrdersLeftCell], "1");  // the count is kept
    cook(h, "iced tea");
    ASSERT_EQ(waitForRequest(h, 2, 2), "iced tea");
    // One order is still left, so the new request lands in slot one and replaces the unserved
    // espresso; slot two keeps its placeholder.
    EXPECT_EQ(cafetest::live(floorOf(h))[kNpc][kFirstOrderCell], "iced tea");
    EXPECT_EQ(cafetest::live(floorOf(h))[kNpc][kSecondOrderCell], "order2");
}

}  // namespace
