// What the kitchen tells a player through the real café scene: the cooking queue in the panel
// and on the counter, the coins and energy over the panel, why a make button cannot be used,
// and the panel's words in Indonesian.
#include <gtest/gtest.h>

#include "kitchen/make_refusal.h"
#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;
using Row = std::vector<std::string>;

constexpr int kCookFrames = 358;

// The pictures a queue row shows, in order; hidden slots end it.
Row row(headless::Host& h, const std::string& prefix, int slots) {
    Row shown;
    for (int n = 1; n <= slots; ++n) {
        engine::GameObject* slot = h.object(prefix + std::to_string(n));
        if (!slot->activeSelf()) break;
        shown.push_back(engine::pictureOf(*slot));
    }
    return shown;
}
Row panelRow(headless::Host& h) {
    return row(h, "kitchen_queue_", 5);
}
Row counterRow(headless::Host& h) {
    return row(h, "cafe_queue_", 3);
}

void startIn(headless::Host& h, int lang) {
    store(h).save(nrbf::MainSettingSave{.langSetting = lang, .soundSetting = 1, .bgmSetting = 1});
    ASSERT_TRUE(h.start("Level1"));
}

TEST(CookingQueue, BothRowsShowTheQueueInOrderAndFollowItAsFoodsFinish) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    h.frames(1);
    EXPECT_EQ(panelRow(h), Row{});
    EXPECT_TRUE(h.object("kitchen_queue_idle")->activeSelf());
    EXPECT_FALSE(h.object("cafe_queue_tray")->activeSelf());

    for (const char* food :
         {"espresso", "iced tea", "espresso", "espresso", "iced tea", "espresso"})
        ASSERT_EQ(request(h, food), "");
    h.frames(1);
    const Row all = {"espresso", "iced tea", "espresso", "espresso", "iced tea"};
    EXPECT_EQ(panelRow(h), all);
    EXPECT_EQ(text(h, "kitchen_queue_more"), "+1");
    EXPECT_EQ(counterRow(h), (Row{"espresso", "iced tea", "espresso"}));
    EXPECT_EQ(text(h, "cafe_queue_more"), "+3");
    EXPECT_FALSE(h.object("kitchen_queue_idle")->activeSelf());
    EXPECT_TRUE(h.object("cafe_queue_tray")->activeSelf());

    h.frames(kCookFrames);  // the first espresso is done: the others move up
    EXPECT_EQ(panelRow(h), (Row{"iced tea", "espresso", "espresso", "iced tea", "espresso"}));
    EXPECT_EQ(text(h, "kitchen_queue_more"), "");
    EXPECT_EQ(counterRow(h), (Row{"iced tea", "espresso", "espresso"}));
    EXPECT_EQ(text(h, "cafe_queue_more"), "+2");

    h.frames(5 * kCookFrames);
    EXPECT_EQ(panelRow(h), Row{});
    EXPECT_TRUE(h.object("kitchen_queue_idle")->activeSelf());
    EXPECT_FALSE(h.object("cafe_queue_tray")->activeSelf());
}

TEST(KitchenPanel, ShowsTheCoinsAndEnergyOfTheTopBarItCovers) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    ASSERT_EQ(h.tap("btn_kitchen"), "");
    h.frames(2);
    EXPECT_EQ(text(h, "kitchen_coins"), "200");
    EXPECT_EQ(text(h, "kitchen_energy"), text(h, "energy_units"));
    ASSERT_EQ(h.tap("btn_make_espresso"), "");
    h.seconds(1.5);  // the energy caption is rewritten within a second of a charge
    EXPECT_EQ(text(h, "kitchen_energy"), "6/10");
    EXPECT_EQ(text(h, "kitchen_energy"), text(h, "energy_units"));
}

struct Refusal {
    int lang;
    int coins;
    float energy;
    const char* words;
};

// A gray make button names what is missing, energy before coins, with the refusal sound. v60
// (10 coins, more than no energy) is uncovered by hand so that both reasons can be met.
TEST(KitchenPanel, AMakeButtonThatCannotBeUsedSaysWhy) {
    const Refusal cases[] = {
        {1, 200, 0.0f, "Not enough energy"}, {1, 5, 1.0f, "Not enough coins"},
        {1, 5, 0.0f, "Not enough energy"},   {0, 200, 0.0f, "Energi tidak cukup"},
        {0, 5, 1.0f, "Koin tidak cukup"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.words);
        headless::Host h(options());
        startIn(h, c.lang);
        h.object("v60")->child(10)->setActive(false);
        setCoins(h, c.coins);
        energy(h).setCurrentValue(c.energy);
        ASSERT_EQ(h.tap("btn_kitchen"), "");
        h.frames(2);
        ASSERT_FALSE(makeButtonShown(h, "v60"));
        EXPECT_FALSE(h.object("make_refused_notice")->activeSelf());
        // The counter-full notice stands in the same place: the newer of the two is the one shown.
        ASSERT_EQ(h.press("cannot_make", "FullBarTable.notifactive"), "");
        const size_t before = h.audio().voices.size();
        ASSERT_EQ(h.tap("v60_waiting"), "");
        EXPECT_TRUE(h.object("make_refused_notice")->activeSelf());
        EXPECT_FALSE(h.object("cannot_make_notice")->activeSelf());
        EXPECT_EQ(text(h, "make_refused_text"), c.words);
        ASSERT_EQ(h.audio().voices.size(), before + 1);
        EXPECT_EQ(h.audio().voices.back().clip, MakeRefusal::kSound);
        EXPECT_EQ(counter(h), std::vector<std::string>{});  // nothing was cooked
        h.seconds(MakeRefusal::kShowSeconds + 0.1);
        EXPECT_FALSE(h.object("make_refused_notice")->activeSelf());
        ASSERT_EQ(h.press("cannot_make", "FullBarTable.notifactive"), "");
        EXPECT_TRUE(h.object("cannot_make_notice")->activeSelf());
    }
}

TEST(KitchenPanel, ALockedFoodNamesWhatOpensIt) {
    headless::Host h(options());
    startIn(h, 1);
    EXPECT_EQ(text(h, "americano_lock_need_text"), "Espresso Lv\u00a03");
    EXPECT_EQ(text(h, "brown sugar tea_lock_need_text"), "Black Tea Lv\u00a05");
    EXPECT_EQ(text(h, "peach tea_lock_need_text"), "Shop");
}

TEST(KitchenPanel, ItsWordsAreIndonesianWhenIndonesianIsChosen) {
    headless::Host h(options());
    startIn(h, 0);
    const std::pair<const char*, const char*> words[] = {
        {"kitchen_title_label", "Dapur"},
        {"kitchenall_a_label", "Semua"},
        {"kitchencoffee_a_label", "Kopi"},
        {"kitchencake_a_label", "Kue"},
        {"kitchendessert_a_label", "Pencuci Mulut"},
        {"kitchenfood_a_label", "Makanan"},
        {"kitchennoncoffee_a_label", "Minuman"},
        {"kitchen_queue_idle", "Belum ada yang dimasak"},
        {"btn_make_espresso_label", "Masak"},
        {"espresso_waiting_label", "Masak"},
        {"samosa_lock_need_text", "Toko"},
        // A locked food names the food and level that open it, not a bare level.
        {"brown sugar tea_lock_need_text", "Teh Hitam Lv\u00a05"},
        {"matcha latte_lock_need_text", "Teh Leci Lv\u00a04"},
        {"donut_lock_need_text", "Etalase roti"},
        {"espresso_lock_need_text", ""},
        {"cannot_make_text", "Meja saji penuh: sajikan dulu yang sudah siap!"},
    };
    for (const auto& [label, expected] : words)
        EXPECT_EQ(text(h, label), expected) << label;
}

}  // namespace
