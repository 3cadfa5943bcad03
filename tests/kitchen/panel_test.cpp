// The kitchen panel: opening and closing, the entries' fixed children and pictures, scrolling,
// Ara's cooking figure and costumes, recipes from the shop, the small panel components and the
// tutorial's kitchen pieces.
#include <gtest/gtest.h>

#include "engine/game.h"
#include "kitchen/ara_cook_script.h"
#include "kitchen/kitchen_list_scroll.h"
#include "kitchen/make_food_button.h"
#include "state/phrase_book.h"
#include "tests/kitchen/kitchen_test_support.h"
#include "tests/kitchen/test_shop.h"

namespace {

using namespace kitchentest;

// Options for the tests that need only a few objects: everything stays as in the café runs except
// the resource directory, which is where the host then finds scenes such as "RecipeShop",
// "PanelParts" and "TutorialKitchen".
headless::HostOptions smallScene() {
    headless::HostOptions o = options();
    o.resourceDir = std::string(MARUBEL_TEST_DATA) + "/kitchen";
    return o;
}

TEST(KitchenPanel, TheKitchenButtonTogglesThePanelAndSendsTheOthersBehind) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    // The other panels are brought to the front first; without this the "Default" checks below
    // would hold even if opening the kitchen moved nothing.
    for (const char* panel :
         {"upgradecanvas", "customercanvas", "frontshop", "Options", "shopitemcanvas"})
        h.object(panel)->setLayer("Convo");
    ASSERT_EQ(h.press("Main Camera", "KitchenScript.EnterKtichen"), "");
    EXPECT_EQ(h.object("kitchencanvas")->layer(), "Convo");
    for (const char* panel :
         {"upgradecanvas", "customercanvas", "frontshop", "Options", "shopitemcanvas"})
        EXPECT_EQ(h.object(panel)->layer(), "Default") << panel;
    // The same method closes the panel when it is in front, so the presses depend on each other:
    // this one must leave it behind for the tap on btn_kitchen below to open it again and give the
    // close button something to close.
    ASSERT_EQ(h.press("Main Camera", "KitchenScript.EnterKtichen"), "");
    EXPECT_EQ(h.object("kitchencanvas")->layer(), "Default");
    ASSERT_EQ(h.tap("btn_kitchen"), "");
    ASSERT_EQ(h.tap("btn_close_kitchencanvas"), "");
    EXPECT_EQ(h.object("kitchencanvas")->layer(), "Default");
}

TEST(KitchenPanel, EveryEntryHasItsPartsInPlaceAndItsPictures) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    const auto* book = h.object("phrase_book")->get<PhraseBook>();
    // Walking the food table itself makes a food added there without a scene entry, dot or picture
    // fail here. The child positions are a contract: the helpers covered and makeButtonShown reach
    // children 10 and 2 by number, so reordering an entry's children breaks them too.
    for (const auto& food : cafe::kFoods) {
        const std::string id(food.id);
        engine::GameObject* entry = h.object(id);
        ASSERT_NE(entry, nullptr) << id;
        EXPECT_EQ(entry->parent(), h.object("FoodPanel"));
        EXPECT_NE(entry->child(2)->get<MakeFoodButton>(), nullptr) << id;
        EXPECT_NE(entry->child(2)->get<engine::Button>(), nullptr) << id;
        EXPECT_EQ(text(h, id + "/3"), book->foodName(id, 1));
        EXPECT_EQ(text(h, id + "/4"), "Lv. 1");
        EXPECT_EQ(text(h, id + "/5"), "Next level: 0/5");
        EXPECT_NE(entry->child(10)->get<engine::Image>(), nullptr) << id;
        EXPECT_NE(h.object("dot_" + id), nullptr) << id;
        EXPECT_TRUE(h.game().pictures().has(id)) << id;
    }
    // A depth-first walk with its own stack through the four canvases and all their descendants.
    // Objects without a picture are passed over; a picture name the game does not have is reported
    // with the object's path.
    std::vector<const engine::GameObject*> todo = {
        h.object("kitchencanvas"), h.object("counter_items"), h.object("notifCanvas"),
        h.object("unlockCanvas")};
    while (!todo.empty()) {
        const engine::GameObject* o = todo.back();
        todo.pop_back();
        const std::string picture = engine::pictureOf(*o);
        if (!picture.empty()) {
            EXPECT_TRUE(h.game().pictures().has(picture)) << o->path();
        }
        for (const engine::GameObject* c : o->children())
            todo.push_back(c);
    }
}

TEST(KitchenPanel, TheListScrollsBetweenItsEndsAndAFilterTakesItBackToTheStart) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    ASSERT_EQ(h.tap("btn_kitchen"), "");
    h.frames(1);
    engine::GameObject* list = h.object("FoodPanel");
    const auto& scroll = *h.object("food_list_view")->get<KitchenListScroll>();
    EXPECT_EQ(list->localPosition().y, 0);
    EXPECT_GT(scroll.maxScroll(), 4000);  // 31 rows of foods in a view of about four

    // Each pointer step gets a frame of its own, so that press, move and release are seen one
    // after another. Moving from 1200 to 900 is 300 up the screen, where y grows downwards, and
    // raises the list's y by the same 300.
    engine::Input& input = h.game().input();
    input.pointerDown({540, 1200});
    h.frames(1);
    input.pointerMove({540, 900});
    h.frames(1);
    input.pointerUp({540, 900});
    h.frames(1);
    EXPECT_FLOAT_EQ(list->localPosition().y, 300);  // the finger lifted the list
    // The finger is up by now, so moving the pointer back must not drag the list. Only the wheel
    // counts: 300 + 160 = 460, while a drag still in progress would have taken the 300 away again.
    input.pointerMove({540, 1200});
    input.addWheel(160);  // a wheel notch over the list moves it on
    h.frames(1);
    EXPECT_FLOAT_EQ(list->localPosition().y, 460);

    // A position far past the end must be pulled back to maxScroll within a frame. It also leaves
    // the list away from 0, so that the filter's return to the start can be seen.
    list->setLocalPosition({0, 1e6f, 0});
    h.frames(1);
    EXPECT_FLOAT_EQ(list->localPosition().y, scroll.maxScroll());
    ASSERT_EQ(h.tap("kitchendessert_a"), "");
    h.frames(2);  // the grid lays out the shown entries, then the list is held at its ends
    EXPECT_EQ(list->localPosition().y, 0);
    EXPECT_EQ(scroll.maxScroll(), 0);  // the two desserts fit in the view
}

TEST(AraFigure, SheAlternatesWhileIdleAndWearsHerCostume) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    engine::GameObject* figure = h.object("ara_hp_3");
    auto* animation = figure->get<engine::SpriteAnimation>();
    EXPECT_EQ(engine::pictureOf(*figure), "ara_opr_1");
    EXPECT_EQ(animation->speed, 0);
    // Idle phases last two seconds each: standing still (speed 0) at the start, moving (speed 1)
    // after two seconds, still again after four.
    h.seconds(2);
    EXPECT_EQ(animation->speed, 1);
    EXPECT_EQ(animation->animation, "ara_hp_3");
    h.seconds(2);
    EXPECT_EQ(animation->speed, 0);

    // The costume is changed during a still phase, so the idle picture must follow at once; the
    // cooking animation below takes its name from the same costume.
    ASSERT_EQ(h.press("ara_hp_3", "AraCookScript.setCostume", "costume2"), "");
    EXPECT_EQ(engine::pictureOf(*figure), "ara_costume2_idle");
    ASSERT_EQ(request(h, "espresso"), "");
    h.frames(2);
    EXPECT_EQ(animation->animation, "ara_costume2_cook");
    EXPECT_EQ(animation->speed, 1);
    h.seconds(4);
    EXPECT_EQ(animation->animation, "ara_costume2_cook");  // no idle phase while cooking
    // One espresso takes 358 frames. Two were run after the request and four seconds make 240 more
    // at 60 a second, so the remaining 116 end exactly where the cooking does.
    h.frames(358 - 2 - 240);                               // the cooking ends
    EXPECT_EQ(engine::pictureOf(*figure), "ara_costume2_idle");
    EXPECT_EQ(animation->speed, 0);
}

TEST(KitchenPanel, ABoughtRecipeUncoversItsFoodSilently) {
    headless::Host h(options());
    ASSERT_TRUE(h.start("Level1"));
    h.seconds(2.5);
    EXPECT_TRUE(covered(h, "golden cheese cake"));
    ASSERT_EQ(h.press("frontshop", "shopcontroller.buyItems", "receipe5_buy"), "");
    h.frames(1);
    EXPECT_FALSE(covered(h, "golden cheese cake"));
    // A purchase opens just its own food: samosa, another food sold by the shop, stays covered.
    EXPECT_TRUE(covered(h, "samosa"));
    // Unlike a food opened by a level, a bought one raises neither the unlock banner nor a red
    // dot.
    EXPECT_EQ(unlockBanner(h).timer, ui::Banner::Idle);
    EXPECT_EQ(dots(h).foodcount, 0);
}

TEST(RecipeButtons, ABuyButtonIsOfferedWithMoreThanTwoPremiumCoinsUntilBought) {
    headless::Host h(smallScene());
    // Two is the highest balance at which no button may show. It is saved before the start so that
    // the scene begins with it.
    ASSERT_TRUE(store(h).save(nrbf::SavePremCoin{.jumlahCoin = 2}));
    ASSERT_TRUE(h.start("RecipeShop"));
    h.frames(1);
    for (int n = 1; n <= 7; ++n)
        EXPECT_FALSE(h.object("receipe" + std::to_string(n) + "_buy")->activeSelf());
    setPremium(h, 3);
    h.frames(1);
    // One coin more brings out the buttons, except that of recipe 3, which must stay hidden
    // although the balance is enough.
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(h.object("receipe" + std::to_string(n) + "_buy")->activeSelf(), n != 3) << n;
}

// Two separate states are involved: EnableKitchen works on whether the panel is active,
// KitchenExit on its layer and order. Checking only one of them would miss the other component's
// work.
TEST(KitchenPanelParts, EnableKitchenHidesThePanelAndKitchenExitSendsItBehind) {
    headless::Host h(smallScene());
    ASSERT_TRUE(h.start("PanelParts"));
    EXPECT_FALSE(h.object("kitchencanvas")->activeSelf());
    ASSERT_EQ(h.press("kitchen_buttons", "EnableKitchen.EnterKtichen"), "");
    EXPECT_TRUE(h.object("kitchencanvas")->activeSelf());
    ASSERT_EQ(h.press("kitchen_buttons", "KitchenExit.ExitKitchen"), "");
    EXPECT_EQ(h.object("kitchencanvas")->layer(), "Default");
    EXPECT_EQ(h.object("kitchencanvas")->order(), 0);
}

TEST(TutorialKitchen, TheFirstEspressoCooksInFiveSecondsAndOpensTheWayOut) {
    headless::Host h(smallScene());
    ASSERT_TRUE(h.start("TutorialKitchen"));
    EXPECT_FALSE(h.object("tk_food1")->activeSelf());
    EXPECT_FALSE(h.object("tk_exit")->activeSelf());
    EXPECT_FALSE(h.object("tk_txt3")->activeSelf());
    ASSERT_EQ(h.press("tutorial_kitchen", "buttonFoodClick.opencanvas"), "");
    EXPECT_EQ(h.object("tutorial_kitchen")->layer(), "Convo");
    ASSERT_EQ(h.press("tk_slider", "sliderFood.startcooking"), "");
    h.seconds(2.5);
    // Half of the five seconds should fill half the slider; the tolerance of 0.01 equals 0.05
    // seconds, or three frames.
    EXPECT_NEAR(h.object("tk_slider")->get<engine::Slider>()->value(), 0.5f, 0.01f);
    h.seconds(2.5);
    // Finishing puts the slider back to 0 instead of leaving it full, and in the same step serves
    // two espressos, adds a tenth to the experience bar and shows the exit.
    EXPECT_EQ(h.object("tk_slider")->get<engine::Slider>()->value(), 0);
    EXPECT_TRUE(h.object("tk_food1")->activeSelf());
    EXPECT_EQ(engine::pictureOf(*h.object("tk_food1_img")), "espresso");
    EXPECT_EQ(text(h, "tk_food1_count"), "2");
    EXPECT_FLOAT_EQ(h.object("tk_exp")->get<engine::Slider>()->value(), 0.1f);
    EXPECT_TRUE(h.object("tk_exit")->activeSelf());

    ASSERT_EQ(h.press("tk_slider", "sliderFood.activatetxt3"), "");
    EXPECT_TRUE(h.object("tk_txt3")->activeSelf());
    // The text hides itself without another press; six seconds is only an upper bound for how long
    // it stays.
    h.seconds(6);
    EXPECT_FALSE(h.object("tk_txt3")->activeSelf());
    ASSERT_EQ(h.press("tk_food1_count", "foodAmountController.decreaseamount"), "");
    EXPECT_EQ(text(h, "tk_food1_count"), "1");
    ASSERT_EQ(h.press("tutorial_kitchen", "buttonFoodClick.closecanvas"), "");
    EXPECT_EQ(h.object("tutorial_kitchen")->layer(), "Default");
    EXPECT_FALSE(h.object("tk_touch2")->activeSelf());
}

TEST(TutorialKitchen, TheKitchenOpensOnlyDuringTheTutorialAndTheSmallPiecesDoTheirOneThing) {
    headless::Host h(smallScene());
    // The stored progress is set before the start. With "conv" the press on opencanvas still goes
    // through but leaves the canvas on "Default", whereas the test above, which sets no progress,
    // sees it come to "Convo".
    h.prefs().setString("progress", "conv");
    ASSERT_TRUE(h.start("TutorialKitchen"));
    ASSERT_EQ(h.press("tutorial_kitchen", "buttonFoodClick.opencanvas"), "");
    EXPECT_EQ(h.object("tutorial_kitchen")->layer(), "Default");
    ASSERT_EQ(h.press("tutorial_kitchen", "buttonFoodClick.activatebaloonimg2"), "");
    EXPECT_TRUE(h.object("tk_touch")->activeSelf());
    ASSERT_EQ(h.press("tutorial_kitchen", "buttonFoodClick.closetouchbuy"), "");
    EXPECT_FALSE(h.object("tk_touch1")->activeSelf());
    ASSERT_EQ(h.press("tk_buy", "espressoBuyButton.disablebutton"), "");
    EXPECT_FALSE(h.object("tk_buy_button")->activeSelf());
    ASSERT_EQ(h.press("uicoin", "coinController.increaseCoin"), "");
    EXPECT_EQ(text(h, "uicoin"), "25");
    EXPECT_EQ(h.object("energy_demo")->get<engine::Slider>()->value(), 1);
    ASSERT_EQ(h.press("energy_demo", "energyController.decreseValue"), "");
    EXPECT_EQ(text(h, "energy_demo_text"), "3/5");
    // The number may pass the 5 behind the slash: a single increase takes the caption from 3/5 to
    // 9/5.
    ASSERT_EQ(h.press("energy_demo", "energyController.increaseValue"), "");
    EXPECT_EQ(text(h, "energy_demo_text"), "9/5");
}

}  // namespace
