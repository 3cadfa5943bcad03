// The writing rules of the story check, on small stories written here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "writing/budgets.h"
#include "writing/cast_pictures.h"
#include "writing/pending.h"
#include "writing/repeats.h"
#include "writing/spelling.h"

namespace storycheck {
namespace {

namespace fs = std::filesystem;

// The stories below take their speakers, expressions and backdrops from these lists; "narrator"
// speaks in them without an entry here.
const story::Cast kCast{
    {"ara", "evan"}, {"neutral", "happy", "sad", "worried"}, {"cafe_day", "street"}};

// A story file from chapters given as lists of "speaker expression: text" lines.
story::StoryFile storyOf(const std::string& name,
                         const std::vector<std::vector<std::string>>& chs) {
    std::string text;
    for (size_t c = 0; c < chs.size(); ++c) {
        text += "== " + std::to_string(c + 1) + " T\nbackdrop: cafe_day\n";
        for (const std::string& line : chs[c])
            text += line + "\n";
    }
    return story::parseStory(name, text, kCast);
}

// A data file in a fresh folder of its own.
std::string dataFile(const std::string& name, const std::string& text) {
    // The process id and the test's name keep parallel runs and different tests apart. Call this
    // only inside a running test: current_test_info() is null outside one.
    const fs::path dir = fs::temp_directory_path() /
                         ("storycheck_test_" + std::to_string(::getpid()) + "_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the text is written before the
    // path is returned.
    std::ofstream(dir / name) << text;
    return (dir / name).string();
}

// The findings keep their order, so the comparisons below check the order as well as the words.
std::vector<std::string> messages(const Findings& found) {
    std::vector<std::string> out;
    for (const Finding& f : found)
        out.push_back(f.message);
    return out;
}

TEST(WritingBudgets, CountBubblesOrChaptersInTheirScopeAndListEveryUseOverTheLimit) {
    const auto guest = storyOf("story/evan.en.txt",
                               {{"ara sad: Oh, Evan. I'm so sorry.", "narrator: His phone buzzes.",
                                 "narrator: The phone buzzes again."},
                                {"narrator: Months later. A warm evening.", "evan happy: Hi."}});
    const auto owner =
        storyOf("story/ara.en.txt", {{"ara sad: Oh, Evan.", "ara neutral: I never told anyone."}});
    // The last number is the story's count of chapters; it makes chapter 2 the guest's epilogue.
    const std::vector<StoryEntry> stories = {{&guest, StoryKind::Guest, 2},
                                             {&owner, StoryKind::Owner, 1}};
    // "confession" is used once and its limit is 1, so it must give no finding: a limit may be
    // reached but not passed.
    const std::vector<Budget> budgets = readBudgets(dataFile("budgets.txt", R"(# a comment
sorry      1 ara  \boh, evan\b
phone      0 ending  \bphone\b[^.]*\bbuzzes\b
jump       0 epilogue-start  ^months later
confession 1 owner-start  never told
)"));
    EXPECT_EQ(
        messages(budgetFindings(stories, budgets)),
        (std::vector<std::string>{"budget sorry: 2 uses, at most 1:\n"
                                  "    story/evan.en.txt: chapter 1, bubble 1 (line 3)\n"
                                  "    story/ara.en.txt: chapter 1, bubble 1 (line 3)",
                                  // Two buzzing bubbles in one chapter's ending are one chapter.
                                  "budget phone: 1 uses, at most 0:\n"
                                  "    story/evan.en.txt: chapter 1, bubble 2 (line 4)",
                                  // Only the guest's last chapter is an epilogue.
                                  "budget jump: 1 uses, at most 0:\n"
                                  "    story/evan.en.txt: chapter 2, bubble 1 (line 8)"}));
    EXPECT_EQ(budgetFindings(stories, budgets)[0].count, 2);

    // Each text breaks one part of an entry: an unknown scope, a limit that is no number, a
    // missing pattern, and a bracket left open.
    for (const auto& [text, error] : std::vector<std::pair<std::string, std::string>>{
             {"x 1 nowhere a", "unknown scope \"nowhere\""},
             {"x one ara a", "a budget is \"NAME LIMIT SCOPE PATTERN\""},
             {"x 1 ara", "no pattern"},
             {"x 1 ara (", "bad pattern"}}) {
        try {
            readBudgets(dataFile("bad.txt", text));
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            // The text is searched for, not compared whole, because the file's name stands before
            // it and the regex library's own words follow "bad pattern".
            EXPECT_NE(std::string(e.what()).find("line 1: " + error), std::string::npos)
                << e.what();
        }
    }
}

TEST(WritingBudgets, AraTalksAtMostFourBubblesInARowInHerOwnChapters) {
    const std::vector<std::string> five(5, "ara neutral: And so on.");
    std::vector<std::string> broken = five;
    // The narrator goes in at index 3 and splits Ara's five bubbles into runs of three and two, so
    // this chapter passes.
    broken.insert(broken.begin() + 3, "narrator: She pours the tea.");
    const auto owner = storyOf("story/ara.en.txt", {five, broken});
    const auto guest = storyOf("story/evan.en.txt", {five});
    EXPECT_EQ(
        messages(monologueFindings({{&owner, StoryKind::Owner, 2}, {&guest, StoryKind::Guest, 1}})),
        (std::vector<std::string>{
            "story/ara.en.txt: chapter 1, bubble 5 (line 7): Ara's 5th bubble in a row "
            "(break her talk with an action or another voice after 4)"}));
}

TEST(WritingRepeats, ASentenceOfFiveWordsInTwoChaptersIsARepeatUnlessItIsACallback) {
    // The tea sentence is said twice in one bubble, which must be listed as one place. The two
    // "not open" sentences differ in case and punctuation alone and have exactly five words, the
    // fewest that count.
    const auto a =
        storyOf("story/evan.en.txt",
                {{"evan happy: I know you're not open! Sorry.",
                  "ara happy: Drink your tea slowly, please. Drink your tea slowly, please."},
                 {"ara neutral: \"I KNOW you're not open...\"",
                  "ara sad: Drink your tea slowly, please."}});
    // "Four words only here" is too short to count. The cake sentence ends and pauses differently
    // here, in the next story and in the callbacks file, yet all three must come out the same.
    const auto b =
        storyOf("story/ara.en.txt", {{"ara happy: Kue cubit, soft in the middle!",
                                      "evan sad: Four words only here. Four words only here."}});
    const auto c = storyOf("story/udin.en.txt", {{"ara happy: Kue cubit: soft in the middle."}});
    const std::set<std::string> callbacks =
        readCallbacks(dataFile("callbacks.txt", "# ours\nKue cubit, soft in the middle.\n"));
    const Findings found = repeatFindings({&a, &b, &c}, callbacks);
    // The test stops here on a wrong size, before found[0] and found[1] are read. Findings are
    // sorted by sentence, so "drink" comes before "i know".
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].message,
              "repeated in 2 chapters (mend one, or list it in rules/callbacks.txt): \"drink "
              "your tea slowly please\"\n"
              "    story/evan.en.txt: chapter 1, bubble 2 (line 4)\n"
              "    story/evan.en.txt: chapter 2, bubble 2 (line 8)");
    EXPECT_EQ(found[1].subject, "i know you're not open");
}

TEST(WritingPending, PendingFindingsWaitAndTheListOnlyShrinks) {
    const std::vector<PendingEntry> entries = readPending(dataFile("pending.txt", R"(# pending
length story/ara.id.txt
budget phone 16
budget sorry 8
budget cook 3
repeat i know you're not open
)"));
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[4].subject, "i know you're not open");
    EXPECT_EQ(entries[1].ceiling, 16);
    // The phone budget is at its ceiling (16 of 16), sorry is above it (9 of 8), cook is below it
    // (2 of 3), and nothing answers the repeat entry. One length entry covers both findings of its
    // file.
    const Findings found = {
        {"length", "story/ara.id.txt", "long 1"}, {"length", "story/ara.id.txt", "long 2"},
        {"length", "story/ara.en.txt", "long 3"}, {"budget", "phone", "phone 16", 16},
        {"budget", "sorry", "sorry 9", 9},        {"budget", "cook", "cook 2", 2}};
    const Sorted sorted = applyPending(found, entries);
    EXPECT_EQ(messages(sorted.pending), (std::vector<std::string>{"long 1", "long 2", "phone 16"}));
    const std::string at = "rules/pending.txt";
    EXPECT_EQ(messages(sorted.problems),
              (std::vector<std::string>{
                  "long 3", "sorry 9\n    (over its pending ceiling of 8 in rules/pending.txt)",
                  at + ": line 5: budget cook is down to 2: lower its ceiling to match",
                  at + ": line 6: repeat i know you're not open has nothing left to mend: "
                       "remove the entry"}));
}

TEST(WritingSpelling, IndonesianWordsComeFromTheDictionaryOrTheListAndTheNarratorWritesStandard) {
    // Words under [narrator-avoids] are not made known by the list, so "Ia" passes the spelling
    // check below only because the dictionary has it.
    const WordList list = readWordList(dataFile("words_id.txt", R"([names]
Marubel
latte
[standard]
ponsel
[spoken]
nggak tidak
udah sudah
[narrator-avoids]
ia dia
)"));
    // The test needs id_ID.aff and id_ID.dic in this folder; the constructor throws without them.
    const Speller speller("/usr/share/hunspell/id_ID", list);
    for (const char* known : {"rumah", "Rumahnya", "anak-anak", "bukumu", "kubaca", "Marubel",
                              "latte-nya", "ponselnya", "nggak"})
        EXPECT_TRUE(speller.knows(known)) << known;
    for (const char* unknown : {"coklat", "Saiapa", "rumahh", "cheesecake"})
        EXPECT_FALSE(speller.knows(unknown)) << unknown;

    // Ara may say "udah" and "nggak"; the same "nggak" from the narrator is a finding, though its
    // spelling is known.
    const auto file =
        storyOf("story/evan.id.txt", {{"narrator: Ia nggak tahu. Ponselnya di meja.",
                                       "ara happy: Aku udah makan cokelat, nggak coklat.",
                                       "narrator: Dia tidak makan kue rumahh."}});
    EXPECT_EQ(messages(spellingFindings(file, speller)),
              (std::vector<std::string>{
                  "story/evan.id.txt: chapter 1, bubble 2 (line 4): not in the dictionary nor "
                  "in rules/words_id.txt: \"coklat\"",
                  "story/evan.id.txt: chapter 1, bubble 3 (line 5): not in the dictionary nor "
                  "in rules/words_id.txt: \"rumahh\""}));
    EXPECT_EQ(messages(narratorFindings(file, list)),
              (std::vector<std::string>{
                  "story/evan.id.txt: chapter 1, bubble 1 (line 3): the narrator writes "
                  "standard Indonesian: \"Ia\" (write \"dia\"), \"nggak\" (write \"tidak\")"}));
    // A word before the first section heading has no meaning to the list and is refused.
    EXPECT_THROW(readWordList(dataFile("w.txt", "stray\n")), std::runtime_error);
}

TEST(WritingCastPictures, EveryFaceBackdropAndPictureShownHasBeenDrawn) {
    // The backdrop line is not a bubble, so the two pictures are bubbles 3 and 4. Both stand
    // before the street, but its missing backdrop is reported only at bubble 3, where the stage
    // changes.
    const auto file = storyOf("story/evan.en.txt",
                              {{"evan happy: Hi.", "evan worried: Oh.", "backdrop: street",
                                "narrator: [picture evan_ch8]", "narrator: [picture evan_ch9]"}});
    const std::set<std::string> drawn = {"portrait_evan_happy", "evan_ch8", "backdrop_cafe_day"};
    EXPECT_EQ(messages(castPictureFindings(file, drawn)),
              (std::vector<std::string>{
                  "story/evan.en.txt: chapter 1, bubble 2 (line 4): no picture "
                  "\"portrait_evan_worried\" among the game's pictures",
                  "story/evan.en.txt: chapter 1, bubble 3 (line 6): no picture "
                  "\"backdrop_street\" among the game's pictures",
                  "story/evan.en.txt: chapter 1, bubble 4 (line 7): no picture \"evan_ch9\" "
                  "among the game's pictures"}));
}

}  // namespace
}  // namespace storycheck
