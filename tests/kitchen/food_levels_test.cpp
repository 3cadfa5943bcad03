// Food experience and levels: a point per accepted request, the labels and banners of each
// new level, the foods that a level unlocks (with banner and red dot once per installation),
// the reordered list and the save.
#include <gtest/gtest.h>

#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;

void gain(headless::Host& h, const std::string& food, int points) {
    for (int i = 0; i < points; ++i)
        ASSERT_EQ(h.press("Main Camera", "KitchenScript.updateFoodExp", food), "");
}

std::vector<std::string> listOrder(headless::Host& h, size_t first) {
    std::vector<std::string> out;
    for (size_t i = 0; i < first; ++i)
        out.push_back(h.object("FoodPanel")->child(i)->name());
    return out;
}

TEST(FoodLevels, EachLevelIsShownOnTheEntryAndAnnouncedOnce) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    h.seconds(2.5);
    EXPECT_EQ(text(h, "espresso/4"), "Lv. 1");
    EXPECT_EQ(text(h, "espresso/5"), "Next level: 0/5");
    gain(h, "espresso", 4);
    EXPECT_EQ(messageBanner(h).timer, ui::Banner::Idle);
    gain(h, "espresso", 1);
    EXPECT_EQ(text(h, "espresso/4"), "Lv. 2");
    EXPECT_EQ(text(h, "espresso/5"), "Next level: 5/12");
    EXPECT_EQ(text(h, "notif_title"), "FOOD LEVEL UP!");
    EXPECT_EQ(text(h, "notif_content"), "ESPRESSO Lv. 2");
    EXPECT_EQ(engine::pictureOf(*h.object("notif_picture")), "espresso");
    gain(h, "espresso", 34 - 5 - 1);
    EXPECT_EQ(text(h, "espresso/5"), "Next level: 33/34");
    h.seconds(30);  // the level 3 and 4 banners have come and gone
    gain(h, "espresso", 1);
    EXPECT_EQ(text(h, "espresso/4"), "Lv. 5");
    EXPECT_EQ(text(h, "espresso/5"), "Max level");
    EXPECT_EQ(text(h, "notif_content"), "ESPRESSO Lv. 5");
    EXPECT_EQ(messageBanner(h).queued(), 0u);
    h.seconds(5);
    gain(h, "espresso", 1);
    EXPECT_EQ(messageBanner(h).timer, ui::Banner::Idle);
    EXPECT_EQ(kitchenOf(h).foodExperience().of(0).exp, 35);
    EXPECT_EQ(kitchenOf(h).checkLevelofFood("espresso"), 5);
    EXPECT_EQ(kitchenOf(h).checkLevelofFood("Espresso"), 0);
}

TEST(FoodLevels, BannersSpeakThePlayersLanguage) {
    headless::Host h(options());
    store(h).save(nrbf::MainSettingSave{.langSetting = 0, .soundSetting = 1, .bgmSetting = 1});
    ASSERT_TRUE(h.start("Level1"));
    h.seconds(2.5);
    gain(h, "french fries", 5);
    EXPECT_EQ(text(h, "notif_title"), "LEVEL MAKANAN NAIK!");
    EXPECT_EQ(text(h, "notif_content"), "KENTANG GORENG Lv. 2");
}

TEST(FoodLevels, ASaveWithFewerFoodsRestoresThoseAndStartsTheRest) {
    headless::Host h(options());
    std::vector<std::optional<std::string>> names, levels, exps, notifs;
    for (int i = 0; i < 26; ++i) {
        names.emplace_back(std::string(cafe::kFoods[i].id));
        levels.emplace_back("9");  // the level is always worked out from the experience
        exps.emplace_back(std::to_string(12 + i));
        notifs.emplace_back("3");
    }
    store(h).save(nrbf::SaveFoodExp{
        .foodName = names, .foodLvl = levels, .foodExp = exps, .foodNotif = notifs});
    ASSERT_TRUE(h.start("Level1"));
    EXPECT_EQ(text(h, "espresso/4"), "Lv. 3");
    EXPECT_EQ(text(h, "espresso/5"), "Next level: 12/25");
    EXPECT_EQ(text(h, "samosa/5"), "Max level");  // index 25, 37 points
    EXPECT_EQ(text(h, "hojicha latte/4"), "Lv. 1");
    EXPECT_EQ(text(h, "peach tea/5"), "Next level: 0/5");
    h.seconds(2.5);
    gain(h, "espresso", 1);  // level 3 was announced before: no banner
    EXPECT_EQ(messageBanner(h).timer, ui::Banner::Idle);
    auto saved = store(h).load<nrbf::SaveFoodExp>();
    ASSERT_TRUE(saved && saved->foodExp && saved->foodLvl);
    EXPECT_EQ(saved->foodExp->size(), 31u);
    EXPECT_EQ((*saved->foodExp)[0], "13");
    EXPECT_EQ((*saved->foodLvl)[0], "3");
}

// Unlocked entries move before the locked ones half a second after a gain.
TEST(FoodLevels, UnlockedFoodsMoveUpTheList) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    h.seconds(1);
    EXPECT_EQ(listOrder(h, 3), (std::vector<std::string>{"espresso", "iced tea", "americano"}));
    gain(h, "espresso", 12);
    h.seconds(0.5);
    EXPECT_FALSE(covered(h, "americano"));
    EXPECT_EQ(listOrder(h, 3), (std::vector<std::string>{"espresso", "iced tea", "americano"}));
    gain(h, "espresso", 22);
    h.frames(1);
    EXPECT_FALSE(covered(h, "v60"));
    EXPECT_EQ(h.object("v60")->siblingIndex(), 5);
    h.seconds(0.5);
    EXPECT_EQ(listOrder(h, 4),
              (std::vector<std::string>{"espresso", "iced tea", "americano", "v60"}));
}

class Unlocks : public CafeTest {};

TEST_F(Unlocks, KueCubitAtLevelThreeUnlocksThreeFoodsWithBannersAndDotsOnce) {
    headless::Host& h = startCafe();
    h.seconds(2.5);
    gain(h, "kue cubit", 11);
    h.seconds(10);  // the food level banners of kue cubit pass
    gain(h, "kue cubit", 1);
    for (const char* food : {"taiyaki", "croissant", "cheese cake"})
        EXPECT_TRUE(covered(h, food));
    h.frames(1);
    for (const char* food : {"taiyaki", "croissant", "cheese cake"}) {
        EXPECT_FALSE(covered(h, food)) << food;
        EXPECT_EQ(h.prefs().getInt(food == std::string("cheese cake") ? "cheesecake" : food, 0), 1)
            << food;
    }
    // The level banner of kue cubit Lv. 3 came first; the three unlocks follow it in turn.
    EXPECT_EQ(messageBanner(h).timer, ui::Banner::Showing);
    EXPECT_EQ(unlockBanner(h).queued(), 3u);
    h.seconds(4);
    EXPECT_EQ(unlockBanner(h).timer, ui::Banner::Showing);
    EXPECT_EQ(unlockBanner(h).queued(), 2u);
    EXPECT_EQ(engine::pictureOf(*h.object("unlock_picture")), "taiyaki");
    h.seconds(4);
    EXPECT_EQ(engine::pictureOf(*h.object("unlock_picture")), "croissant");
    h.seconds(4);
    EXPECT_EQ(engine::pictureOf(*h.object("unlock_picture")), "cheese cake");
    for (const char* dot : {"dot_taiyaki", "dot_croissant", "dot_cheese cake"})
        EXPECT_TRUE(h.object(dot)->activeSelf()) << dot;
    EXPECT_TRUE(h.object("dot_btnFood")->activeSelf());
    EXPECT_EQ(dots(h).foodcount, 3);

    headless::Host& again = startCafe(5);
    again.frames(1);
    for (const char* food : {"taiyaki", "croissant", "cheese cake"})
        EXPECT_FALSE(covered(again, food)) << food;
    again.seconds(3);
    EXPECT_EQ(unlockBanner(again).timer, ui::Banner::Idle);
    EXPECT_EQ(unlockBanner(again).queued(), 0u);
    EXPECT_EQ(again.object("unlockCanvas")->layer(), "Default");
    for (const char* dot : {"dot_taiyaki", "dot_croissant", "dot_cheese cake"})
        EXPECT_TRUE(again.object(dot)->activeSelf()) << dot;
    EXPECT_TRUE(again.object("dot_btnFood")->activeSelf());
}

// A kitchen filter hides the other categories' entries, yet their foods still become available
// in the frame their condition holds, with banner and red dot, not only once they are listed.
TEST_F(Unlocks, AFoodHiddenByAFilterUnlocksOnTimeAllTheSame) {
    headless::Host& h = startCafe();
    h.seconds(2.5);
    ASSERT_EQ(h.press("Main Camera", "KitchenScript.selectedFilter", "kitchencake_a"), "");
    ASSERT_FALSE(h.object("americano")->activeSelf());
    gain(h, "espresso", 12);
    h.frames(1);
    EXPECT_FALSE(covered(h, "americano"));
    EXPECT_EQ(h.prefs().getInt("americano", 0), 1);
    // Its banner is asked for at once and takes its turn after espresso's level banners.
    EXPECT_EQ(unlockBanner(h).queued(), 1u);
    EXPECT_EQ(dots(h).foodcount, 1);
    ASSERT_EQ(h.press("Main Camera", "KitchenScript.selectedFilter", "kitchencoffee_a"), "");
    h.frames(1);
    EXPECT_TRUE(makeButtonShown(h, "americano"));
    EXPECT_EQ(dots(h).foodcount, 1);  // announced once
}

TEST_F(Unlocks, TheBreadGlassUnlocksDonutInTheNextFrame) {
    headless::Host& h = startCafe();
    h.frames(2);
    EXPECT_TRUE(covered(h, "donut"));
    model(h).roomUpgrades().add(cafe::kBreadGlass);
    h.frames(1);
    EXPECT_FALSE(covered(h, "donut"));
    EXPECT_EQ(h.prefs().getInt("donut", 0), 1);
}

}  // namespace
