// The phrase book (common/phrases.json): it names every food of the catalogue in both
// languages and holds every word the components look up, the café shows its names in the
// player's language, and a scene without the book says so once and shows food ids.
#include <gtest/gtest.h>

#include "cafe/food_catalogue.h"
#include "state/phrase_book.h"
#include "tests/kitchen/kitchen_test_support.h"
#include "tests/menu/menu_test_support.h"

namespace {

constexpr int kEn = 1, kId = 0;

const PhraseBook* bookOf(headless::Host& h) {
    engine::GameObject* o = h.object(std::string(state::kPhraseBookObject));
    return o ? o->get<PhraseBook>() : nullptr;
}

TEST(PhraseBook, NamesEveryFoodAndHoldsEveryWordInBothLanguages) {
    headless::Host h(kitchentest::options());
    ASSERT_TRUE(h.start("Level1"));
    ASSERT_NE(bookOf(h), nullptr);
    const PhraseBook& book = *bookOf(h);
    for (const auto& food : cafe::kFoods) {
        EXPECT_TRUE(book.namesFood(food.id)) << food.id;
        for (int lang : {kEn, kId})
            EXPECT_FALSE(book.foodName(food.id, lang).empty()) << food.id << " " << lang;
    }
    // The keys the components look up: a key missing from the data would be shown as it is.
    for (const char* key : {"food_level", "food_next_level", "food_max_level", "player_max_level",
                            "exp", "no_story", "rush_bonus"})
        for (int lang : {kEn, kId})
            EXPECT_NE(book.word(key, lang), key) << key << " " << lang;
}

TEST(PhraseBook, TheCafeInIndonesianShowsTheBooksNames) {
    menutest::DataDir dir;
    headless::Host h(kitchentest::options(dir.path()));
    menutest::writeSettings(h, kId, 1, 1);
    ASSERT_TRUE(h.start("Level1"));
    EXPECT_EQ(kitchentest::text(h, "donut/3"), "Donat");
    EXPECT_EQ(kitchentest::text(h, "iced tea/3"), "Teh Hitam");
    EXPECT_EQ(kitchentest::text(h, "donut/4"), "Lv. 1");
    h.seconds(2.5);
    kitchentest::unlockBanner(h).receiveNotification("french fries");
    EXPECT_EQ(kitchentest::text(h, "unlock_name"), "Kentang Goreng");
}

TEST(PhraseBook, ASceneWithoutTheBookLogsOneLineAndShowsTheFoodId) {
    headless::HostOptions o = kitchentest::options();
    o.resourceDir = std::string(MARUBEL_TEST_DATA) + "/phrases";
    headless::Host h(o);
    ASSERT_TRUE(h.start("NoBook"));
    EXPECT_EQ(h.log().count("\"unlockCanvas\": the scene has no phrase book (include "
                            "common/phrases.json); food ids and word keys are shown instead of "
                            "words"),
              1u);
    h.seconds(2.5);
    h.object("unlockCanvas")->get<NotifUnlck>()->receiveNotification("french fries");
    EXPECT_EQ(kitchentest::text(h, "unlock_name"), "french fries");
}

}  // namespace
