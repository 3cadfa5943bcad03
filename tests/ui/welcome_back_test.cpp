// The welcome-back card through the real café: after ten minutes away or more it tells what the
// café's catch-ups did (the guests seated, the dishes finished from the queue and their portions,
// the energy come back), only what did happen, in the player's language (also one chosen while it
// is open); a tap anywhere or the back key closes it; it opens with the door bell; under ten
// minutes it never shows.
#include <gtest/gtest.h>

#include "tests/kitchen/kitchen_test_support.h"

namespace {

using namespace kitchentest;

bool cardShown(headless::Host& h) {
    engine::GameObject* card = h.object("welcome_back");
    return card && card->activeInHierarchy();
}

bool rowShown(headless::Host& h, const std::string& row) {
    return h.object("welcome_back_" + row)->activeSelf();
}

// The guests sitting at a table, as the floor shows them (a seated figure, front or back).
int guestsSeated(headless::Host& h) {
    int seated = 0;
    for (engine::GameObject* customer : h.object("customers")->children())
        seated +=
            customer->child(2)->activeInHierarchy() || customer->child(3)->activeInHierarchy();
    return seated;
}

class WelcomeBack : public CafeTest {
  protected:
    // A first run that leaves three espressos in the queue and the energy bar empty, then the
    // café opened again `away` seconds later.
    headless::Host& comeBackAfter(double away) {
        headless::Host& first = startCafe();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(request(first, "espresso"), "");
        EXPECT_EQ(first.press("staminaslider", "FillBarStamina.useStamina", "10,espresso"), "");
        first.frames(1);
        return startCafe(away);
    }
};

TEST_F(WelcomeBack, AfterTwoHoursItTellsTheGuestsTheDishesAndTheEnergy) {
    headless::Host& h = comeBackAfter(2 * 3600 + 15 * 60);
    ASSERT_TRUE(cardShown(h));
    EXPECT_EQ(text(h, "welcome_back_title"), "Welcome back!");
    EXPECT_EQ(text(h, "welcome_back_away"), "While you were away (2 h 15 min):");
    const int guests = guestsSeated(h);
    ASSERT_GT(guests, 1);
    EXPECT_EQ(text(h, "welcome_back_guests_text"),
              std::to_string(guests) + " guests came in and wait at their tables.");
    EXPECT_EQ(text(h, "welcome_back_foods_text"),
              "Ara cooked 3 dishes: 6 portions wait on the counter.");
    // Two hours give 30 units, but a new café's bar holds 10: the card says what came back.
    EXPECT_EQ(text(h, "welcome_back_energy_text"), "Your energy refilled by 10.");
    EXPECT_FALSE(rowShown(h, "quiet"));
    // What it says is what the café shows once the catch-up has run.
    h.frames(10);
    EXPECT_EQ(counter(h), (std::vector<std::string>{"espresso:6"}));
    EXPECT_FLOAT_EQ(energy(h).CurrentValue(), 1.0f);

    bool bell = false;
    for (const auto& v : h.audio().voices)
        bell = bell || v.clip == "welcome";
    EXPECT_TRUE(bell);
    // A language chosen while it is open words it again.
    ASSERT_EQ(h.press("Main Camera", "HalamanManager.selectLang", "0"), "");
    ASSERT_EQ(h.press("Main Camera", "HalamanManager.CloseOption1"), "");
    EXPECT_EQ(text(h, "welcome_back_away"), "Selama kamu pergi (2 jam 15 menit):");
    EXPECT_EQ(text(h, "welcome_back_foods_text"),
              "Ara memasak 3 menu: 6 porsi menunggu di meja bar.");
    // One tap anywhere closes it (with a click), and the café is in reach again.
    ASSERT_EQ(h.tap("welcome_back_dim"), "");
    EXPECT_FALSE(cardShown(h));
    EXPECT_EQ(h.audio().voices.back().clip, "click");
    EXPECT_EQ(h.tap("btn_kitchen"), "");
}

TEST_F(WelcomeBack, UnderTenMinutesNothingShowsAndTheBackKeyClosesIt) {
    headless::Host& quick = comeBackAfter(9 * 60 + 59);
    EXPECT_FALSE(cardShown(quick));
    headless::Host& h = startCafe(10 * 60);
    ASSERT_TRUE(cardShown(h));
    h.backKey();
    h.frames(1);
    EXPECT_FALSE(cardShown(h));
    EXPECT_NE(h.object("exitCanvas")->effectiveLayer(), "Convo");  // back closed the card only
}

TEST_F(WelcomeBack, NothingToTellSaysTheCafeWaitedAndEveryLineInIndonesian) {
    headless::Host& first = startCafe();
    ASSERT_TRUE(store(first).save(
        nrbf::MainSettingSave{.langSetting = 0, .soundSetting = 1, .bgmSetting = 1}));
    first.seconds(180);  // every seat of a new café taken, no queue, the energy bar full
    ASSERT_EQ(guestsSeated(first), 4);
    headless::Host& h = startCafe(45 * 60);
    ASSERT_TRUE(cardShown(h));
    EXPECT_EQ(text(h, "welcome_back_title"), "Selamat datang kembali!");
    EXPECT_EQ(text(h, "welcome_back_away"), "Selama kamu pergi (45 menit):");
    EXPECT_EQ(text(h, "welcome_back_quiet_text"), "Kafe menunggumu dengan tenang.");
    EXPECT_EQ(text(h, "welcome_back_tap"), "Ketuk untuk lanjut");
    EXPECT_TRUE(rowShown(h, "quiet"));
    EXPECT_FALSE(rowShown(h, "guests") || rowShown(h, "foods") || rowShown(h, "energy"));
    ASSERT_EQ(h.tap("welcome_back_dim"), "");
    headless::Host& again = startCafe(24 * 3600 * 3);
    ASSERT_TRUE(cardShown(again));
    EXPECT_EQ(text(again, "welcome_back_away"), "Selama kamu pergi (3 hari):");
}

}  // namespace
