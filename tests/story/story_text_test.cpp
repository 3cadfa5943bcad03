// The story file format and its rules: every mistake a writer can make is one message naming
// the file, the chapter and the bubble; and the loader refuses a chapter scene built from a
// broken story with that message.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "story/story_rules.h"
#include "story/story_text.h"
#include "tests/story/chat_test_support.h"

namespace {

using namespace story;

// The three lists are the speakers, expressions and backdrops the parser accepts in this file. The
// narrator is not among the speakers, yet "narrator: text" parses, so it is a form of its own. A
// case that needs an unknown name must use one outside these lists, such as "mom", "grumpy" or
// "moon".
const Cast kCast{
    {"ara", "momo"}, {"neutral", "happy", "sad", "worried"}, {"cafe_day", "cafe_night", "street"}};

// A chapter of `n` plain bubbles, alternating Momo and Ara.
std::string chapterText(int number, int n, const std::string& word = "Hello there") {
    // The header takes two lines, so bubble k of a lone chapter sits on line k + 2. Tests below
    // rely on that and on the exact header length when they cut or replace text by offset.
    std::string out = "== " + std::to_string(number) + " A title\nbackdrop: cafe_day\n";
    // The index at the end of each text makes every bubble in a chapter different, so a test can
    // find one by its words.
    for (int i = 0; i < n; ++i)
        out += (i % 2 ? "ara neutral: " : "momo happy: ") + word + " " + std::to_string(i) + "\n";
    return out;
}

// Returns the message of the StoryError that parsing throws, or an empty string when the text
// parses. Any other exception passes through and fails the test.
std::string problemIn(const std::string& text) {
    try {
        parseStory("story/momo.en.txt", text, kCast);
    } catch (const StoryError& e) {
        return e.what();
    }
    return "";
}

TEST(StoryText, ReadsChaptersBubblesNarratorAndPictures) {
    // The input mixes in what the parser has to skip or trim: a byte order mark, a note line,
    // blank lines and stray spaces around names and text. Chapter 2 also stands before chapter 1.
    StoryFile f =
        parseStory("story/momo.en.txt",
                   "\xEF\xBB\xBF# notes\n\n== 2 Second\nbackdrop:  street \n"
                   "momo  happy :  Hi!  \nnarrator: The rain stops.\nbackdrop: cafe_night\n"
                   "ara sad: [picture momo_ch8]\n== 1 First\nbackdrop: cafe_day\n"
                   "ara neutral: a: b\n",
                   kCast);
    ASSERT_EQ(f.chapters.size(), 2u);
    // Lookup goes by chapter number, not position: chapter 2 is the first one in this text.
    const Chapter& c = *f.chapter(2);
    EXPECT_EQ(c.title, "Second");
    EXPECT_EQ(c.backdrop, "street");
    ASSERT_EQ(c.bubbles.size(), 3u);
    EXPECT_EQ(c.bubbles[0].speaker, "momo");
    EXPECT_EQ(c.bubbles[0].expression, "happy");
    EXPECT_EQ(c.bubbles[0].text, "Hi!");
    EXPECT_TRUE(c.bubbles[1].isNarrator());
    EXPECT_EQ(c.bubbles[1].text, "The rain stops.");
    EXPECT_EQ(c.bubbles[2].picture, "momo_ch8");
    EXPECT_EQ(c.bubbles[2].text, "");
    // The line number counts from 1 over the raw file, including the note, the blank line and both
    // backdrop lines.
    EXPECT_EQ(c.bubbles[2].line, 8);
    // A later backdrop line sets the stage from the next bubble on.
    EXPECT_EQ(c.bubbles[1].backdrop, "street");
    EXPECT_EQ(c.bubbles[2].backdrop, "cafe_night");
    // Only the first colon separates speaker from text; later ones belong to the text.
    EXPECT_EQ(f.chapter(1)->bubbles[0].text, "a: b");
    EXPECT_EQ(f.chapter(1)->backdrop, "cafe_day");
}

TEST(StoryText, EachMalformedLineIsOneMessageWithFileChapterAndBubble) {
    const std::string head = "== 3 T\nbackdrop: cafe_day\nmomo happy: fine\n";
    const struct {
        std::string text, message;
    } cases[] = {
        {head + "mom happy: hi",
         "story/momo.en.txt: chapter 3, bubble 2 (line 4): unknown speaker \"mom\""},
        {head + "momo grumpy: hi",
         "story/momo.en.txt: chapter 3, bubble 2 (line 4): unknown expression \"grumpy\""},
        {head + "momo: hi",
         "story/momo.en.txt: chapter 3, bubble 2 (line 4): speaker \"momo\" without an expression"},
        {head + "momo happy:   ", "story/momo.en.txt: chapter 3, bubble 2 (line 4): empty text"},
        {head + "momo happy hi",
         "story/momo.en.txt: chapter 3, bubble 2 (line 4): no \":\" (a bubble is \"speaker "
         "expression: text\")"},
        {head + "narrator sad: hi",
         "story/momo.en.txt: chapter 3, bubble 2 (line 4): the narrator has no expression "
         "(\"narrator: text\")"},
        {head + "momo very happy: hi",
         "story/momo.en.txt: chapter 3, bubble 2 (line 4): \"momo very happy\" is not \"speaker "
         "expression\""},
        {"momo happy: hi",
         "story/momo.en.txt: line 1: a bubble before the first \"== N\" chapter line"},
        {"== x\n", "story/momo.en.txt: line 1: a chapter line needs its number: \"== 3 Title\""},
        {head + "== 3 again", "story/momo.en.txt: line 4: chapter 3 comes twice"},
        // Every chapter names a known backdrop before its first bubble, and a change of
        // backdrop has a bubble after it.
        {head + "backdrop: moon",
         "story/momo.en.txt: chapter 3 (line 4): unknown backdrop \"moon\""},
        {head + "backdrop:", "story/momo.en.txt: chapter 3 (line 4): \"backdrop:\" needs a name"},
        {"== 2 T\nmomo happy: hi",
         "story/momo.en.txt: chapter 2 (line 2): no backdrop before the first bubble "
         "(\"backdrop: cafe_day\" under the \"==\" line)"},
        {head + "backdrop: street\n\n== 4 U\n",
         "story/momo.en.txt: chapter 3 (line 4): a backdrop line with no bubble after it"},
        {head + "backdrop: street\n",
         "story/momo.en.txt: chapter 3 (line 4): a backdrop line with no bubble after it"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(problemIn(c.text), c.message) << c.text;
}

TEST(StoryRules, ChaptersMustAllBeThereWithinTheBubbleLimits) {
    const std::string longText(161, 'a');
    StoryFile f =
        parseStory("story/momo.en.txt",
                   chapterText(1, 12) + chapterText(2, 11) + chapterText(4, 25) + "== 5 X\n" +
                       chapterText(6, 12).substr(13) + "momo sad: " + longText + "\n",
                   kCast);
    // The missing chapter is listed first, then the others in file order. The counts 11 and 25 and
    // the length 161 each lie one step outside their limits, while chapter 1 with 12 bubbles
    // passes.
    EXPECT_EQ(chapterProblems(f, 5),
              (std::vector<std::string>{
                  "story/momo.en.txt: chapter 3: missing",
                  "story/momo.en.txt: chapter 2: 11 bubbles (a chapter has 12 to 24)",
                  "story/momo.en.txt: chapter 4: 25 bubbles (a chapter has 12 to 24)",
                  "story/momo.en.txt: chapter 5, bubble 13 (line 69): 161 characters (a bubble "
                  "holds at most 160)"}));
    // "é" is one character of two bytes.
    std::string accents;
    // The 170 characters take 340 bytes, so counting bytes would give twice the expected number.
    for (int i = 0; i < 170; ++i)
        accents += "\xC3\xA9";
    EXPECT_EQ(characterCount(accents), 170u);
}

TEST(StoryRules, TheTranslationHoldsTheSameBubblesInTheSameOrder) {
    StoryFile en = parseStory("story/momo.en.txt",
                              chapterText(1, 12) + chapterText(2, 12) + chapterText(3, 12), kCast);
    // Every text differs from the English one and none is reported: the pair is compared by
    // structure, not by words.
    std::string idText = chapterText(1, 12, "Halo") + chapterText(2, 13, "Halo") +
                         chapterText(3, 12, "Halo") + chapterText(4, 12, "Halo");
    idText.replace(idText.find("ara neutral: Halo 3"), 11, "ara sad");
    // The search starts at "== 3" because chapters 1 and 2 hold the same backdrop line. The change
    // reaches all 12 bubbles of chapter 3, but one message for the first is expected.
    idText.replace(idText.find("backdrop: cafe_day", idText.find("== 3")), 18, "backdrop: street");
    StoryFile id = parseStory("story/momo.id.txt", idText, kCast);
    EXPECT_EQ(pairProblems(en, id),
              (std::vector<std::string>{
                  "story/momo.id.txt: chapter 1, bubble 4 (line 6): ara sad here but ara neutral "
                  "in story/momo.en.txt",
                  "story/momo.id.txt: chapter 2: 13 bubbles here but 12 in story/momo.en.txt",
                  "story/momo.id.txt: chapter 3, bubble 1 (line 32): backdrop street here but "
                  "cafe_day in story/momo.en.txt",
                  "story/momo.en.txt: chapter 4: missing here but present in story/momo.id.txt"}));
}

TEST(StoryRules, LongTextLeftTheSameInBothLanguagesIsReported) {
    // Both bubbles are the same in the two languages, but only the long one is expected in the
    // report; the short "Momo!" may stay as it is.
    StoryFile en = parseStory(
        "en", "== 1\nbackdrop: street\nmomo happy: Thank you so much for this\nara happy: Momo!\n",
        kCast);
    StoryFile id = parseStory(
        "id", "== 1\nbackdrop: street\nmomo happy: Thank you so much for this\nara happy: Momo!\n",
        kCast);
    EXPECT_EQ(untranslatedBubbles(en, id),
              (std::vector<std::string>{
                  "id: chapter 1, bubble 1 (line 3): the same text as in en (untranslated?)"}));
}

// A broken story file fails the whole scene with the story's message.
TEST(StoryRules, TheChapterSceneRefusesABrokenStory) {
    const std::string dir = headless::makeTempDir("marubel-story");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // scene reads it.
    std::ofstream(dir + "/momo.en.txt") << chapterText(1, 12);
    // Offset 32 is the first bubble: 13 characters of chapter line plus 19 of backdrop line. The
    // ten characters "momo happy" become "ara happy", which still parses, so only the comparison
    // of the two files can fail.
    std::ofstream(dir + "/momo.id.txt") << chapterText(1, 12, "Halo").replace(32, 10, "ara happy");
    engine::SceneSource scene = chattest::fixtureScene("broken", "momo");
    // The parameter is the path without its ending; the messages below show ".en.txt" and
    // ".id.txt" added to it.
    scene.params["story"] = dir + "/momo";
    scene.params["chapters"] = 1;
    headless::Host host(chattest::withFixture(scene));
    EXPECT_FALSE(host.start("broken"));
    EXPECT_TRUE(
        host.log().contains("scene error: " + dir +
                            "/momo.id.txt: chapter 1, bubble 1 (line 3): ara happy here but "
                            "momo happy in " +
                            dir + "/momo.en.txt"))
        << chattest::logText(host);
    // Asking for two chapters when the files hold one must report the missing chapter, even though
    // the mismatch in chapter 1 is still there.
    scene.params["chapters"] = 2;
    headless::Host missing(chattest::withFixture(scene));
    EXPECT_FALSE(missing.start("broken"));
    EXPECT_TRUE(missing.log().contains("scene error: " + dir + "/momo.en.txt: chapter 2: missing"));
}

}  // namespace
