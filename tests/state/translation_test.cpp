// The translators' phrase tables (the game's phrase book, common/phrases.json) and their two
// switching rules, and the café's language re-application when its options panel closes.

#include <gtest/gtest.h>

#include "engine/scene.h"
#include "state/phrase_book.h"
#include "state/translation.h"
#include "tests/menu/menu_test_support.h"

namespace {

// The same numbers are kept in the saved record's langSetting and passed as text to selectLang.
constexpr int kEn = 1, kId = 0;

// The scene's book: the test scene includes the game's own phrases.json.
struct Book {
    // The book pointer below leads into this host's scene, so the two live together and the
    // pointer is good as long as the Book is.
    headless::Host host{menutest::testSceneOptions()};
    const PhraseBook* book = nullptr;
    // If the scene does not start, the pointer stays null and the ASSERT_NE at the head of each
    // test stops it there.
    Book() {
        if (host.start("CafeOptions")) book = host.object("phrase_book")->get<PhraseBook>();
    }
};

// The sizes are asserted before any entry is read, so the indexes below stay in range: 22 is the
// last of 23 food names. Positions matter as well as words, since replaceAll works through the
// food names in table order.
TEST(PhraseTables, HoldTheGamesPhrasesLetterForLetter) {
    Book b;
    ASSERT_NE(b.book, nullptr);
    ASSERT_EQ(b.book->upgrades().size(), 10u);
    ASSERT_EQ(b.book->characters().size(), 11u);
    ASSERT_EQ(b.book->foodNames().size(), 23u);
    EXPECT_EQ(b.book->upgrades()[6].indonesian, "Dapat menampung lebih makanan yang siap saji");
    EXPECT_EQ(b.book->characters()[5].indonesian,
              "Guru SMA Negeri di dekat Marubel. Kelihatannya sangat mencintai pekerjaannya");
    EXPECT_EQ(b.book->foodNames()[1].english, "Ice Tea");
    EXPECT_EQ(b.book->foodNames()[1].indonesian, "Es teh");
    EXPECT_EQ(b.book->foodNames()[19].english, "Teh Tarik");
    EXPECT_EQ(b.book->foodNames()[22].english, "Matcha Latte");
}

// swapExact takes the whole text and gives the other language's phrase, or nothing when no phrase
// equals it. The food names are left out because they go through replaceAll instead.
TEST(ExactSwap, EveryPhraseSwapsBothWaysAndNothingElseDoes) {
    Book b;
    ASSERT_NE(b.book, nullptr);
    for (auto table : {b.book->upgrades(), b.book->characters()}) {
        for (const auto& p : table) {
            const std::string en(p.english), id(p.indonesian);
            EXPECT_EQ(state::swapExact(en, table, kId), id);
            EXPECT_EQ(state::swapExact(id, table, kEn), en);
            // Already in the wanted language, or not the whole text: left alone.
            if (en != id) {
                // A phrase spelled alike in both languages is exempt: the check above already
                // expects it to swap to itself, so it cannot also give nothing.
                EXPECT_EQ(state::swapExact(en, table, kEn), std::nullopt) << en;
            }
            // One trailing space is enough to make the text no phrase of the table.
            EXPECT_EQ(state::swapExact(en + " ", table, kId), std::nullopt);
        }
    }
    // Case counts too: the label "College Student" becomes "Mahasiswa", while this lower-case form
    // is not found.
    EXPECT_EQ(state::swapExact("college student", b.book->characters(), kId), std::nullopt);
}

struct ReplaceCase {
    const char* text;
    int lang;
    const char* expected;
};

class FoodNameReplace : public testing::TestWithParam<ReplaceCase> {};

// Unlike swapExact, replaceAll changes parts of a text and gives back a string in any case,
// unchanged when no name occurs in it.
TEST_P(FoodNameReplace, ReplacesEveryOccurrenceInTableOrder) {
    const ReplaceCase& c = GetParam();
    Book b;
    ASSERT_NE(b.book, nullptr);
    EXPECT_EQ(state::replaceAll(c.text, b.book->foodNames(), c.lang), c.expected);
}

// Words outside the table stay as they are: "Donut, Donut and Donut" keeps its "and", and "Donat
// Indomie" changes in its first word alone. An empty text stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, FoodNameReplace,
    testing::Values(ReplaceCase{"Ice Tea", kId, "Es teh"}, ReplaceCase{"Es teh", kEn, "Ice Tea"},
                    ReplaceCase{"Donut, Donut and Donut", kId, "Donat, Donat and Donat"},
                    ReplaceCase{"3x French Fries + Hot Chocolate", kId,
                                "3x Kentang Goreng + Cokelat Panas"},
                    ReplaceCase{"Teh Gula Merah", kEn, "Brown Sugar Tea"},
                    // "Ice Tea" (pair 1) is replaced first, whatever comes after it.
                    ReplaceCase{"Ice Tea Tarik", kId, "Es teh Tarik"},
                    // Ordinal: case matters.
                    ReplaceCase{"ice tea", kId, "ice tea"},
                    ReplaceCase{"Espresso", kId, "Espresso"},
                    ReplaceCase{"Donat Indomie", kEn, "Donut Indomie"}, ReplaceCase{"", kId, ""}));

// For objects known to be in the scene and to carry a Text, as neither lookup is checked for null.
std::string textOf(headless::Host& host, const std::string& name) {
    return host.object(name)->get<engine::Text>()->text;
}

// Goes to Indonesian and back in one running scene. The way back starts from labels already
// translated, so it shows that the swap works from the text now on screen and not just from the
// English it began with.
TEST(CafeLanguage, ClosingTheCafeOptionsSwitchesEveryTranslatedLabelWithoutReloading) {
    headless::Host host(menutest::testSceneOptions());
    ASSERT_TRUE(host.start("CafeOptions"));
    EXPECT_EQ(textOf(host, "evan_desc_1"), "No story available");
    EXPECT_EQ(textOf(host, "evan_desc_2"), "No story available");
    EXPECT_EQ(textOf(host, "curtain_iced"), "Ice Tea");
    // An exact count taken right after the start, so a further translation pass logging this line
    // would be noticed.
    EXPECT_EQ(host.log().count("TRANSLATE CHARACTER"), 2u);

    // Choosing a language is not enough to change the labels; closing the panel saves the choice
    // and has them translated, so the two presses belong together in this order.
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.selectLang", "0"), "");
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.CloseOption1"), "");
    EXPECT_EQ(textOf(host, "curtain_iced"), "Es teh");
    // Food names are replaced inside the longer text, and the "and" between them stays English.
    EXPECT_EQ(textOf(host, "curtain_mixed"), "Donat, Donat and Cokelat Panas");
    EXPECT_EQ(textOf(host, "curtain_plain"), "Espresso");
    EXPECT_EQ(textOf(host, "upgrade_name"), "Menu Makanan");
    EXPECT_EQ(textOf(host, "upgrade_done"), "Meja Bar");
    // Stays English because upgrade labels are swapped by exact match: "Food Menu" is a phrase of
    // the table, "food menu" is not.
    EXPECT_EQ(textOf(host, "upgrade_other"), "food menu");
    EXPECT_EQ(textOf(host, "customer_desc"), "Mahasiswa");
    EXPECT_EQ(textOf(host, "customer_hidden"), "Wanita Kantoran");
    EXPECT_TRUE(host.log().contains("CLOSE OPTION 1"));
    EXPECT_EQ(menutest::savedSettings(host)->langSetting, 0);
    EXPECT_EQ(menutest::layerOf(host, "Options"), "Default");
    EXPECT_EQ(host.sceneName(), "CafeOptions");

    ASSERT_EQ(host.press("Main Camera", "HalamanManager.selectLang", "1"), "");
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.CloseOption1"), "");
    EXPECT_EQ(textOf(host, "curtain_iced"), "Ice Tea");
    EXPECT_EQ(textOf(host, "curtain_mixed"), "Donut, Donut and Hot Chocolate");
    EXPECT_EQ(textOf(host, "upgrade_name"), "Food Menu");
    EXPECT_EQ(textOf(host, "upgrade_done"), "Bar Table");
    EXPECT_EQ(textOf(host, "customer_desc"), "College Student");
}

// The settings are written before the scene starts, so the labels are Indonesian without the
// options panel ever being used. The data folder is declared before the host and so outlives it.
TEST(CafeLanguage, AStartInIndonesianTranslatesAtCreation) {
    menutest::DataDir dir;
    headless::Host host(menutest::testSceneOptions(dir.path()));
    menutest::writeSettings(host, 0, 1, 1);
    ASSERT_TRUE(host.start("CafeOptions"));
    EXPECT_EQ(textOf(host, "evan_desc_1"), "Tidak ada cerita yang tersedia");
    EXPECT_EQ(textOf(host, "curtain_iced"), "Es teh");
    EXPECT_EQ(textOf(host, "upgrade_name"), "Menu Makanan");
    EXPECT_EQ(textOf(host, "customer_desc"), "Mahasiswa");
}

// Leaves out CloseOption1, so the record still says English when the translator is run by hand,
// and the label keeps its English name.
TEST(CafeLanguage, AChoiceCountsForOthersOnlyOnceTheRecordIsSaved) {
    headless::Host host(menutest::testSceneOptions());
    ASSERT_TRUE(host.start("CafeOptions"));
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.selectLang", "0"), "");
    ASSERT_EQ(host.press("kitchencanvas", "curtainTranslator.translate"), "");
    EXPECT_EQ(textOf(host, "curtain_iced"), "Ice Tea");
    // The translator reads the record and leaves the options' unsaved choice as it is.
    EXPECT_TRUE(menutest::sameColor(menutest::normalColor(host, "btn_idn"), menutest::kRed));
}

// The front shop is among the panels sent to the Default layer here, which sets this apart from
// ComingSoon1. The single click voice shows that one press sounds once.
TEST(CafeOptions, OpeningSendsEveryOtherCafePanelBack) {
    headless::Host host(menutest::testSceneOptions());
    ASSERT_TRUE(host.start("CafeOptions"));
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.Option1"), "");
    EXPECT_EQ(menutest::layerOf(host, "Options"), "Convo");
    for (const char* panel :
         {"customercanvas", "upgradecanvas", "kitchencanvas", "frontshop", "shopitemcanvas"})
        EXPECT_EQ(menutest::layerOf(host, panel), "Default") << panel;
    EXPECT_EQ(host.object("frontshop")->order(), 0);
    EXPECT_EQ(menutest::voicesOf(host, "click").size(), 1u);
}

// Three panels go back to Default, but the front shop stays on the Convo layer, where Option1
// would have moved it away.
TEST(CafeOptions, ComingSoonSendsTheWorkPanelsBack) {
    headless::Host host(menutest::testSceneOptions());
    ASSERT_TRUE(host.start("CafeOptions"));
    ASSERT_EQ(host.press("Main Camera", "HalamanManager.ComingSoon1"), "");
    EXPECT_EQ(menutest::layerOf(host, "comingsoon"), "Convo");
    for (const char* panel : {"customercanvas", "upgradecanvas", "kitchencanvas"})
        EXPECT_EQ(menutest::layerOf(host, panel), "Default") << panel;
    EXPECT_EQ(menutest::layerOf(host, "frontshop"), "Convo");
}

}  // namespace
