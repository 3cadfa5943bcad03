/*
 * Runs the whole story check and turns its outcome into printed text and an exit code. For each
 * story it loads both language files, compares them and, if the comparison finds no problem,
 * builds the chapter scene headlessly to measure the bubbles. The writing rules then run once over
 * the stories that loaded in both languages. Findings gather in one Results, which keeps missing
 * material apart from problems, since the two weigh differently in the verdict.
 */
#include "story_report.h"

#include <filesystem>
#include <iomanip>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene.h"
#include "headless/host.h"
#include "story/cast_file.h"
#include "story/chat_bubble.h"
#include "story/story_rules.h"
#include "story/story_text.h"
#include "writing/writing_rules.h"

namespace storycheck {

namespace {

namespace fs = std::filesystem;

// One story of the game: its file stem, the tag its chapter objects carry, its chapters.
struct Story {
    // The stem names the file and the tag names the scene objects; they differ for introductions,
    // where intro_ara carries the tag ara.
    std::string stem, tag;
    int chapters;
};

const std::vector<Story> kStories = {
    {"evan", "evan", 10}, {"momo", "momo", 10},     {"yuko", "yuko", 10},     {"udin", "udin", 10},
    {"dona", "dona", 10}, {"stefan", "stefan", 10}, {"tania", "tania", 10},   {"alan", "alan", 10},
    {"ara", "ara", 8},    {"intro_ara", "ara", 1},  {"intro_evan", "evan", 1}};
// The order matters: run() takes index 0 as English and 1 as Indonesian, and measure() pairs files
// with these names by index.
const std::vector<std::string> kLanguages = {"en", "id"};
const std::vector<std::pair<int, int>> kScreens = {
    {1080, 1920}, {1080, 2340}, {720, 1280}, {1536, 2048}};

struct Results {
    std::vector<std::string> missing, problems;
};

// `file` is empty when the story file is absent or could not be read.
struct Loaded {
    std::optional<story::StoryFile> file;
    int chaptersInOrder = 0;  // 1..n all present
};

// Reads one language file of a story. Failures are recorded in `found` instead of thrown on, so
// one bad file doesn't stop the others from being checked.
Loaded load(const std::string& scenes, const std::string& name, const story::Cast& cast,
            const Story& s, Results& found) {
    Loaded out;
    if (!fs::exists(scenes + "/" + name)) {
        found.missing.push_back(name + ": missing (no such story file)");
        return out;
    }
    try {
        out.file = story::readStory(scenes + "/" + name, name, cast);
    } catch (const story::StoryError& e) {
        found.problems.push_back(e.what());
        return out;
    }
    // The end of the message decides the list: an absent chapter counts as missing, anything else
    // as a problem.
    for (const std::string& p : story::chapterProblems(*out.file, s.chapters))
        (p.ends_with(": missing") ? found.missing : found.problems).push_back(p);
    // Counts up to the first gap: a file with chapters 1, 2 and 4 gives 2.
    while (out.chaptersInOrder < s.chapters && out.file->chapter(out.chaptersInOrder + 1))
        ++out.chaptersInOrder;
    return out;
}

// Builds the chapter scene of `s` on each screen and asks every text bubble whether it fits.
void measure(const Options& o, const Story& s, int chapters,
             const std::vector<story::StoryFile>& files, Results& found) {
    for (const auto& [w, h] : kScreens) {
        headless::HostOptions ho;
        ho.resourceDir = o.resourceDir;
        ho.screenWidth = w;
        ho.screenHeight = h;
        // The scene is made for this check from the chat scene's template, with the story's tag,
        // path and chapter count as its parameters.
        ho.extraScenes.push_back({"storycheck",
                                  "chat/chat_scene.json",
                                  {{"tag", s.tag},
                                   {"story", "story/" + s.stem},
                                   {"chapters", chapters},
                                   {"title", s.tag}}});
        headless::Host host(ho);
        if (!host.start("storycheck")) {
            found.problems.push_back("story/" + s.stem + ": the chapter scene does not load: " +
                                     (host.log().lines.empty() ? "" : host.log().lines.back()));
            // The remaining screens are skipped too, so a scene that fails to load is reported
            // once for the story.
            return;
        }
        const std::string screen = std::to_string(w) + "x" + std::to_string(h);
        for (size_t l = 0; l < files.size(); ++l)
            for (const story::Chapter& c : files[l].chapters) {
                // The scene is built for `chapters` chapters only, so later ones in the file
                // aren't looked up.
                if (c.number > chapters) continue;
                for (size_t b = 0; b < c.bubbles.size(); ++b) {
                    // Bubbles count from 1 in object names: the first English bubble of
                    // intro_ara's chapter 1 is chat_ara_1_en_1.
                    const std::string name = "chat_" + s.tag + "_" + std::to_string(c.number) +
                                             "_" + kLanguages[l] + "_" + std::to_string(b + 1);
                    engine::GameObject* bubble = host.scene().findAny(name);
                    ChatBubble* chat = bubble ? bubble->get<ChatBubble>() : nullptr;
                    if (!chat) continue;
                    const ChatBubble::Fit f = chat->fit();
                    if (!f.fits)
                        found.problems.push_back(story::placeOf(files[l], c, b) +
                                                 std::to_string(f.lines) + " lines at " + screen +
                                                 " (a bubble holds " + std::to_string(f.maxLines) +
                                                 ")");
                }
            }
    }
}

struct Row {
    std::string name;
    int chapters = 0, expected = 0;
    size_t bubbles = 0, words = 0;
};

// A file that didn't load still gets a row, with 0 chapters out of the expected number, so the
// totals show the gap.
Row rowOf(const std::string& name, const Story& s, const Loaded& l) {
    Row r{name, 0, s.chapters, 0, 0};
    if (!l.file) return r;
    r.chapters = static_cast<int>(l.file->chapters.size());
    for (const auto& c : l.file->chapters)
        for (const auto& b : c.bubbles) {
            ++r.bubbles;
            r.words += story::wordCount(b.text);
        }
    return r;
}

StoryKind kindOf(const Story& s) {
    if (s.stem == "ara") return StoryKind::Owner;
    return s.stem.starts_with("intro_") ? StoryKind::Introduction : StoryKind::Guest;
}

// The writing rules over every story whose two files loaded; their problems join `found`, and
// what is still pending is printed, a line per rule and subject.
void checkWriting(const Options& o, const std::vector<LoadedStory>& stories, Results& found,
                  std::ostream& out) {
    Sorted sorted;
    try {
        const WritingRules rules =
            readWritingRules(o.rulesDir, o.dictionary, o.resourceDir + "/pictures/index.txt");
        sorted = applyPending(writingFindings(stories, rules), rules.pending);
    } catch (const std::exception& e) {
        // Unreadable rules become a problem, so the check fails but the table and the other
        // findings still get printed.
        found.problems.push_back(e.what());
        return;
    }
    for (const Finding& f : sorted.problems)
        found.problems.push_back(f.message);
    // Grouping by rule and subject gives one line per pair, in sorted order; the pointers refer
    // into `sorted.pending`, which must not change while they are in use.
    std::map<std::pair<std::string, std::string>, std::vector<const Finding*>> pending;
    for (const Finding& f : sorted.pending)
        pending[{f.rule, f.subject}].push_back(&f);
    for (const auto& [key, list] : pending)
        out << "pending: " << key.first << " " << key.second << ": " << list.size()
            << (list.size() == 1 ? " finding" : " findings")
            << ", the first: " << list.front()->message.substr(0, list.front()->message.find('\n'))
            << "\n";
}

// The chapters column is 6 + 1 + 3 characters wide to match its heading of 10. With both languages
// listed, the total expects 2 * (8 * 10 + 8 + 1 + 1) = 180 chapters.
void printTable(const std::vector<Row>& rows, std::ostream& out) {
    out << std::left << std::setw(26) << "story file" << std::right << std::setw(10) << "chapters"
        << std::setw(9) << "bubbles" << std::setw(8) << "words"
        << "\n";
    Row total{"total"};
    for (const Row& r : rows) {
        out << std::left << std::setw(26) << r.name << std::right << std::setw(6) << r.chapters
            << "/" << std::left << std::setw(3) << r.expected << std::right << std::setw(9)
            << r.bubbles << std::setw(8) << r.words << "\n";
        total.chapters += r.chapters;
        total.expected += r.expected;
        total.bubbles += r.bubbles;
        total.words += r.words;
    }
    out << std::left << std::setw(26) << total.name << std::right << std::setw(6) << total.chapters
        << "/" << std::left << std::setw(3) << total.expected << std::right << std::setw(9)
        << total.bubbles << std::setw(8) << total.words << "\n";
}

}  // namespace

int run(const Options& options, std::ostream& out) {
    // Copied so that an empty resource folder can be replaced by the default for all later steps.
    Options o = options;
    if (o.resourceDir.empty()) o.resourceDir = headless::defaultResourceDir();
    const std::string scenes = o.resourceDir + "/scenes";
    Results found;
    std::optional<story::CastFile> cast;
    try {
        cast = story::readCast(scenes + "/chat/cast.json", "chat/cast.json");
    } catch (const story::StoryError& e) {
        out << e.what() << "\n";
        // Reading any story needs the cast, so nothing further can be checked without it.
        return 1;
    }
    std::vector<Row> rows;
    std::vector<std::vector<Loaded>> loaded;
    loaded.reserve(kStories.size());  // `complete` points into it
    std::vector<LoadedStory> complete;
    for (const Story& s : kStories) {
        std::vector<Loaded>& langs = loaded.emplace_back();
        for (const std::string& lang : kLanguages) {
            const std::string name = "story/" + s.stem + "." + lang + ".txt";
            langs.push_back(load(scenes, name, cast->cast, s, found));
            rows.push_back(rowOf(name, s, langs.back()));
        }
        // What follows compares or measures the two languages together, so it needs both files;
        // their rows are already in the table.
        if (!langs[0].file || !langs[1].file) continue;
        // The addresses are taken after both languages are in `langs`, because another push_back
        // could move its elements.
        complete.push_back({&*langs[0].file, &*langs[1].file, kindOf(s), s.chapters});
        // Taken after loading, so only problems from the two comparisons below hold back the
        // measuring.
        const size_t before = found.problems.size();
        for (const auto& p : story::pairProblems(*langs[0].file, *langs[1].file))
            (p.find(": missing here") != std::string::npos ? found.missing : found.problems)
                .push_back(p);
        for (const auto& p : story::untranslatedBubbles(*langs[0].file, *langs[1].file))
            found.problems.push_back(p);
        // Only chapters that both languages hold without a gap are measured: 5 in English and 3 in
        // Indonesian give 3.
        const int chapters = std::min(langs[0].chaptersInOrder, langs[1].chaptersInOrder);
        if (found.problems.size() == before && chapters > 0)
            measure(o, s, chapters, {*langs[0].file, *langs[1].file}, found);
    }
    // Runs before the table is printed, so the pending lines come out above it, and its problems
    // still count in the verdict.
    checkWriting(o, complete, found, out);
    printTable(rows, out);
    for (const auto& m : found.missing)
        out << "missing: " << m << "\n";
    for (const auto& p : found.problems)
        out << "problem: " << p << "\n";
    const bool failed = !found.problems.empty() || (o.complete && !found.missing.empty());
    out << (failed ? "story check failed" : "story check passed") << ": " << found.problems.size()
        << " problems, " << found.missing.size() << " missing\n";
    return failed ? 1 : 0;
}

}  // namespace storycheck
