// The serving counter and the production queue through the café's make buttons and production
// bar: charges, cooking time, portions, merging, a full counter, orders on offer, the coffee
// machine and the saves.
#include <gtest/gtest.h>

#include "floor/character_script.h"
#include "kitchen/ara_cook_script.h"
#include "kitchen/full_bar_table.h"
#include "tests/cafe/cafe_test_support.h"
#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;
using Counter = std::vector<std::string>;

// Frames from the start of a cooking until its portions land, about six seconds at 60 frames a
// second. The tests step to one frame before it and then one more, so a change in cooking time
// must be carried over here.
constexpr int kCookFrames = 358;
constexpr int kCoffeeMachineFrames = 179;

AraCookScript& ara(headless::Host& h) {
    return *h.object("ara_hp_3")->get<AraCookScript>();
}

// Clip names are compared whole, and a clip listed twice counts as 2, so expecting 1 also rules
// out a sound started again on each frame.
int voicesOf(headless::Host& h, const std::string& clip) {
    int n = 0;
    for (const auto& v : h.audio().voices)
        if (v.clip == clip) ++n;
    return n;
}

TEST(Counter, AnEspressoMadeAtLevelOneIsChargedCookedAndServedAsTwoPortions) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    ASSERT_EQ(h.tap("btn_kitchen"), "");
    h.frames(2);
    ASSERT_EQ(h.tap("btn_make_espresso"), "");
    // The bar starts at 0.8, which is 8 of 10 units; espresso takes 2 and leaves 0.6.
    EXPECT_FLOAT_EQ(energy(h).CurrentValue(), 0.8f - 2.0f / 10);
    EXPECT_EQ(coins(h), 200);  // espresso costs no coins
    // The slot is taken by the tap itself, before any frame has run, so a second request made at
    // once already finds it in use.
    EXPECT_EQ(counter(h), Counter{"espresso:cooking"});

    h.frames(1);
    EXPECT_EQ(ara(h).isCooking, 0);
    h.frames(1);  // the cooking figure and the sizzle start on the second frame
    EXPECT_EQ(ara(h).isCooking, 1);
    EXPECT_EQ(h.object("ara_hp_3")->get<engine::SpriteAnimation>()->animation, "ara_opr_5");
    EXPECT_EQ(voicesOf(h, "cook"), 1);
    EXPECT_EQ(text(h, "sliderkitchen_percent"), "0.56%");
    EXPECT_TRUE(h.object("ara_bar")->activeSelf());

    // Two frames have run, so 358 - 3 = 355 more make 357, the last frame on which the espresso is
    // still cooking. The next one lands it.
    h.frames(kCookFrames - 3);
    EXPECT_EQ(counter(h), Counter{"espresso:cooking"});
    h.frames(1);
    EXPECT_EQ(counter(h), Counter{"espresso:2"});
    EXPECT_EQ(text(h, "sliderkitchen_percent"), "0.00%");
    EXPECT_EQ(ara(h).isCooking, 0);
    EXPECT_EQ(engine::pictureOf(*h.object("ara_hp_3")), "ara_hp_1");
    // The progress bar is hidden one frame after the portions land, not on the same frame.
    h.frames(1);
    EXPECT_FALSE(h.object("ara_bar")->activeSelf());
}

TEST(Counter, AMakeChargesTheEnergyAndCoinsOfItsButton) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    ASSERT_EQ(make(h, "cappucino"), "");
    EXPECT_FLOAT_EQ(energy(h).CurrentValue(), 0.8f - 3.0f / 10);
    EXPECT_EQ(coins(h), 180);
    // No frame has run since the tap, so the lower coin count must be saved as part of the charge;
    // a game closed right afterwards would otherwise get its 20 coins back.
    auto saved = store(h).load<nrbf::SaveCoin>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->jumlahCoin, 180);
    EXPECT_EQ(bar(h).queued(), std::vector<std::string>{"cappucino"});
}

TEST(Counter, EachCookingYieldsItsPortionsOnTheFoodsSlot) {
    struct Case {
        std::vector<std::string> requests;
        Counter expected;
    };
    // Requests for a food already on the counter add to its slot even when another food comes
    // between them: espresso, iced tea, espresso gives 2 + 2 on the first slot and 2 on the
    // second.
    const std::vector<Case> cases = {
        {{"sandwich"}, {"sandwich:3"}},
        {{"sandwich", "sandwich"}, {"sandwich:6"}},
        {{"espresso", "espresso"}, {"espresso:4"}},
        {{"espresso", "iced tea", "espresso"}, {"espresso:4", "iced tea:2"}},
        {{"kue cubit"}, {"kue cubit:3"}},
        {{"croissant"}, {"croissant:2"}},
    };
    for (const Case& c : cases) {
        headless::Host h(options());
        ASSERT_TRUE(h.start("Level1"));
        for (const std::string& food : c.requests)
            ASSERT_EQ(request(h, food), "");
        EXPECT_EQ(text(h, "countFoodServe1"), "1");  // a slot being cooked holds "1"
        // Foods cook one after another, so three requests need 3 x 358 = 1074 frames, even when
        // two of them share a slot.
        h.frames(kCookFrames * static_cast<int>(c.requests.size()));
        EXPECT_EQ(counter(h), c.expected) << c.requests.size() << " " << c.requests[0];
        EXPECT_TRUE(bar(h).queued().empty());
    }
}

TEST(Counter, AFullCounterRefusesANewFoodAndChargesNothing) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    // A café without bar tables has two slots, which the two foods below fill.
    EXPECT_EQ(kitchenOf(h).checkActiveTable(), 2);
    ASSERT_EQ(make(h, "espresso"), "");
    ASSERT_EQ(make(h, "iced tea"), "");
    h.frames(2 * kCookFrames);
    ASSERT_EQ(counter(h), (Counter{"espresso:2", "iced tea:2"}));
    // Energy and experience are noted after the two accepted makes, so the comparisons below see
    // only what the refused one does.
    const float energyBefore = energy(h).CurrentValue();
    const auto expBefore = kitchenOf(h).foodExperience().of(3).exp;

    // An empty result only means that the tap went through. The refusal shows in what stays the
    // same: energy, coins, queue and experience.
    ASSERT_EQ(make(h, "cappucino"), "");
    EXPECT_FLOAT_EQ(energy(h).CurrentValue(), energyBefore);
    EXPECT_EQ(coins(h), 200);
    EXPECT_TRUE(bar(h).queued().empty());
    EXPECT_EQ(kitchenOf(h).foodExperience().of(3).exp, expBefore);
    // The full counter writes this same line, so the log text alone does not tell which of the two
    // reasons stopped a make.
    EXPECT_TRUE(h.log().contains("not enough stamina"));
    EXPECT_TRUE(h.object("cannot_make_notice")->activeSelf());
    EXPECT_EQ(voicesOf(h, FullBarTable::kSound), 1);
    h.seconds(FullBarTable::kShowSeconds);
    EXPECT_FALSE(h.object("cannot_make_notice")->activeSelf());

    // The same food still fits: it joins its own slot.
    ASSERT_EQ(make(h, "espresso"), "");
    h.frames(kCookFrames);
    EXPECT_EQ(counter(h), (Counter{"espresso:4", "iced tea:2"}));
}

TEST(Counter, BarTablesRaiseTheCapacity) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    // Each bar table adds two slots, giving 2, 4 and then 6. The upgrade is put straight into the
    // model, and the capacity follows without a restart.
    model(h).roomUpgrades().add(cafe::kBarTable);
    EXPECT_EQ(kitchenOf(h).checkActiveTable(), 4);
    model(h).roomUpgrades().add(cafe::kSecondBarTable);
    EXPECT_EQ(kitchenOf(h).checkActiveTable(), 6);
    for (const char* food : {"espresso", "iced tea", "donut", "sandwich", "v60", "samosa"})
        ASSERT_EQ(request(h, food), "");
    // With six different foods waiting, a seventh gets 0 because no slot is free, while v60 gets 1
    // because it can join the slot it already holds. Foods still cooking count as holding theirs.
    EXPECT_EQ(kitchenOf(h).checkActiveServe("pancake"), 0);
    EXPECT_EQ(kitchenOf(h).checkActiveServe("v60"), 1);
}

TEST(Counter, OrdersOnOfferLeaveOutPortionsAlreadyAskedFor) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    ASSERT_EQ(request(h, "croissant"), "");
    ASSERT_EQ(request(h, "espresso"), "");
    EXPECT_TRUE(kitchenOf(h).checkavailableFood().empty());  // nothing is ready yet
    h.frames(2 * kCookFrames);
    // The order is written straight into the roster, so no customer has to walk in. One of the two
    // croissants is now spoken for and one is left, so the food is still offered; the second order
    // below brings that to 0 and drops it from the list.
    model(h).roster()[0].asking = "croissant";
    EXPECT_EQ(kitchenOf(h).checkavailableFood(),
              (std::vector<std::string>{"croissant", "espresso"}));
    model(h).roster()[1].asking = "croissant";
    EXPECT_EQ(kitchenOf(h).checkavailableFood(), std::vector<std::string>{"espresso"});
}

TEST(Counter, PortionsAreTakenOneAtATimeUntilTheSlotEmpties) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    EXPECT_FALSE(kitchenOf(h).GetFood("espresso"));
    ASSERT_EQ(request(h, "espresso"), "");
    EXPECT_FALSE(kitchenOf(h).GetFood("espresso"));  // still cooking
    h.frames(kCookFrames);
    EXPECT_TRUE(kitchenOf(h).GetFood("espresso"));
    EXPECT_EQ(counter(h), Counter{"espresso:1"});
    EXPECT_TRUE(kitchenOf(h).GetFood("espresso"));
    EXPECT_EQ(counter(h), Counter{});
    // An emptied slot gets the "baloon" picture back, so the food last served is no longer shown
    // there.
    EXPECT_EQ(engine::pictureOf(*h.object("foodserve1")), "baloon");
    EXPECT_TRUE(kitchenOf(h).activeFoods().empty());
    EXPECT_FALSE(kitchenOf(h).GetFood("espresso"));
    auto saved = store(h).load<nrbf::SaveFood>();
    // Both the save and its list must exist before the list is read. An empty list is the expected
    // result; a save with no list at all would fail here.
    ASSERT_TRUE(saved && saved->foodName);
    EXPECT_TRUE(saved->foodName->empty());
}

// The emptied slot waits for the cooking on its way and is not handed to another food, which
// would otherwise land on the same slot and take the portions of both.
TEST(Counter, ASlotEmptiedWhileItsFoodIsOnTheWayStaysThatFoodsSlot) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    ASSERT_EQ(request(h, "espresso"), "");
    h.frames(kCookFrames);
    ASSERT_EQ(request(h, "espresso"), "");
    ASSERT_TRUE(kitchenOf(h).GetFood("espresso"));
    ASSERT_TRUE(kitchenOf(h).GetFood("espresso"));
    EXPECT_EQ(counter(h), Counter{});  // hidden until the next cooking lands
    ASSERT_EQ(request(h, "iced tea"), "");
    // These are the slots the queued foods will land on: espresso keeps slot 0 although nothing
    // shows there, so iced tea has to take slot 1.
    EXPECT_EQ(kitchenOf(h).getIndexFood(), (std::vector<int>{0, 1}));
    // The request itself reports no error even though the donut is turned away, so the queue
    // length on the next line is the real check.
    EXPECT_EQ(request(h, "donut"), "");  // capacity 2: both slots are taken
    EXPECT_EQ(bar(h).queued().size(), 2u);
    h.frames(kCookFrames);
    EXPECT_EQ(counter(h), (Counter{"espresso:2", "iced tea:cooking"}));
    h.frames(kCookFrames);
    EXPECT_EQ(counter(h), (Counter{"espresso:2", "iced tea:2"}));
    EXPECT_TRUE(kitchenOf(h).getIndexFood().empty());
}

// The emptied slot is not in the counter save (it is hidden), yet after a restart it is still
// the slot of the food on its way: a new cooking of that food joins it instead of being refused
// as if the counter were full.
TEST_F(CafeTest, ASlotEmptiedWhileItsFoodIsOnTheWayIsStillItsSlotAfterARestart) {
    headless::Host& before = startCafe();
    ASSERT_EQ(request(before, "espresso"), "");
    before.frames(kCookFrames);
    ASSERT_EQ(request(before, "iced tea"), "");
    ASSERT_EQ(request(before, "espresso"), "");  // behind the iced tea, for the emptied slot
    ASSERT_TRUE(kitchenOf(before).GetFood("espresso"));
    ASSERT_TRUE(kitchenOf(before).GetFood("espresso"));
    // The last portions are gone, so only the queued espresso still ties this food to a slot. That
    // link is what has to survive the restart.
    ASSERT_EQ(kitchenOf(before).checkActiveServe("espresso"), 1);

    headless::Host& h = startCafe(1);  // too short for a catch-up: the espresso still cooks
    h.frames(2);
    // The iced tea was in hand when the café closed and lands within two frames of reopening,
    // while the espresso behind it has yet to cook.
    EXPECT_EQ(counter(h), Counter{"iced tea:2"});
    EXPECT_EQ(kitchenOf(h).checkActiveServe("espresso"), 1);
    ASSERT_EQ(request(h, "espresso"), "");
    EXPECT_FALSE(h.object("cannot_make_notice")->activeSelf());
    // Both queued espressos point at slot 0, so they land together there: 2 + 2 = 4 after two full
    // cookings.
    EXPECT_EQ(kitchenOf(h).getIndexFood(), (std::vector<int>{0, 0}));
    h.frames(2 * kCookFrames);
    EXPECT_EQ(counter(h), (Counter{"espresso:4", "iced tea:2"}));
}

TEST(Counter, TheCoffeeMachineCooksCoffeeTwiceAsFast) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    model(h).roomUpgrades().add(cafe::kCoffeeMachine);
    // The donut goes first to show that the machine leaves other foods alone: it takes all 358
    // frames, and only then does the espresso take 179, half of that.
    ASSERT_EQ(request(h, "donut"), "");
    ASSERT_EQ(request(h, "espresso"), "");
    h.frames(kCookFrames);
    EXPECT_EQ(counter(h), (Counter{"donut:2", "espresso:cooking"}));
    h.frames(kCoffeeMachineFrames - 1);
    EXPECT_EQ(counter(h), (Counter{"donut:2", "espresso:cooking"}));
    h.frames(1);
    EXPECT_EQ(counter(h), (Counter{"donut:2", "espresso:2"}));
}

// Each story food, once cooked, sets its character's story flag in the café's roster.
TEST(Counter, ACompletedCookingSetsTheStoryFlagOfItsFood) {
    struct Case {
        const char* food;
        int row;
        cafe::GuestColumn flag;
        const char* value;
    };
    for (const Case& c : {Case{"brown sugar tea", 4, cafe::kUnlock1Cell, "unlocked1"},
                          Case{"coffee latte", 4, cafe::kUnlock2Cell, "unlocked2"},
                          Case{"hot cocholate", 5, cafe::kUnlock1Cell, "unlocked1"},
                          Case{"golden cheese cake", 9, cafe::kUnlock2Cell, "unlocked2"}}) {
        // Each case gets its own café, so a flag or log line left by one food cannot satisfy the
        // check for the next.
        headless::Host h(options());
        ASSERT_TRUE(h.start("Level1"));
        const CharacterScript& floor = *h.object("Main Camera")->get<CharacterScript>();
        // The old value is noted because the flag must not change when the food is asked for or
        // while it cooks, only on the frame it lands.
        const std::string before = cafetest::live(floor)[c.row][c.flag];
        ASSERT_EQ(request(h, c.food), "");
        h.frames(kCookFrames - 1);
        EXPECT_EQ(cafetest::live(floor)[c.row][c.flag], before) << c.food;
        h.frames(1);
        EXPECT_EQ(cafetest::live(floor)[c.row][c.flag], c.value) << c.food;
        // The line must appear for brown sugar tea and be absent for the other three. Wrapping the
        // literal in std::string compares the text and not two pointers.
        EXPECT_EQ(h.log().contains("BROWN SUGAR TEA LOCK"),
                  c.food == std::string("brown sugar tea"));
    }
}

TEST(Counter, TheCounterAndTheQueueComeBackAfterARestart) {
    // Both hosts use this directory, and the inner block ends the first before the second starts,
    // so the second has only the saved files to go by.
    const std::string data = headless::makeTempDir("marubel-counter");
    {
        headless::Host h(options(data));
        ASSERT_TRUE(h.start("Level1"));
        ASSERT_EQ(request(h, "sandwich"), "");
        h.frames(kCookFrames);
        ASSERT_EQ(request(h, "espresso"), "");
        ASSERT_EQ(request(h, "sandwich"), "");
        auto queue = store(h).load<nrbf::SaveQueueFood>();
        ASSERT_TRUE(queue && queue->foodQueue && queue->typeFood && queue->indexFood);
        EXPECT_EQ(queue->foodQueue->size(), 2u);
        EXPECT_EQ(*queue->typeFood, (std::vector<int>{2, 1}));
        // The saved slots follow queue order: espresso is first in line but goes to slot 1, and
        // the sandwich behind it returns to slot 0, where three portions already stand.
        EXPECT_EQ(*queue->indexFood, (std::vector<int>{1, 0}));
    }
    headless::Host h(options(data));  // no time stamp: no catch-up beyond the food in hand
    ASSERT_TRUE(h.start("Level1"));
    // Loading uses up the queue save, so the same foods cannot be queued again from it at a later
    // start.
    EXPECT_FALSE(h.saves().exists("/foodqueuesave.save"));
    EXPECT_TRUE(h.log().contains("Food Queue Loaded"));
    EXPECT_EQ(counter(h), (Counter{"sandwich:3", "espresso:cooking"}));
    h.frames(2);
    EXPECT_EQ(counter(h), (Counter{"sandwich:3", "espresso:2"}));
    // Only the espresso in hand was finished early. The sandwich takes a full cooking and then
    // brings its slot to 3 + 3 = 6.
    h.frames(kCookFrames);
    EXPECT_EQ(counter(h), (Counter{"sandwich:6", "espresso:2"}));
    // The error_code form reports a failed removal without throwing, so leftover files do not fail
    // the test.
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
}

TEST(Counter, ASavedFoodNameThatNamesNoPictureShowsAnEmptyPlate) {
    headless::Host h(options());
    // The save is written before the start because the counter is read from it as the café opens.
    nrbf::SaveFood saved;
    saved.foodName = cafetest::list({"../../../../tmp/outside", "espresso"});
    saved.foodCount = cafetest::list({"2", "3"});
    saved.indexFood = std::vector<int>{0, 1};
    store(h).save(saved);
    ASSERT_TRUE(h.start("Level1"));
    h.frames(2);
    // Only the picture is replaced: the slot keeps its saved count of 2, and the espresso beside
    // it loads as usual. The message must be logged once, not on each frame.
    EXPECT_EQ(counter(h), (Counter{"plate:2", "espresso:3"}));
    EXPECT_EQ(cafetest::linesStartingWith(h,
                                          "unknown picture '../../../../tmp/outside' (the "
                                          "counter save); showing 'plate' instead"),
              1u);
}

}  // namespace
