/*
 * Turns the text of a story file into chapters of bubbles, throwing StoryError at the first fault.
 * readStory loads the bytes, parseStory numbers the lines from 1 and hands each to the Parser, and
 * finish closes the last chapter, which no further "==" line would do. Between lines the parser
 * carries the backdrop in force, and each bubble takes a copy. Whether chapters are complete and
 * of the right size is left to the checks in story_rules.
 */
#include "story/story_text.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace story {

namespace {

std::string trim(const std::string& s) {
    // Dropping "\r" lets files with Windows line ends read the same, as the file is opened in
    // binary mode.
    const char* blanks = " \t\r";
    size_t a = s.find_first_not_of(blanks);
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(blanks);
    return s.substr(a, b - a + 1);
}

// "[picture NAME]" gives NAME; anything else gives "".
std::string pictureIn(const std::string& text) {
    const std::string open = "[picture ";
    // The prefix test has to come first: it turns away an empty text, on which back() is
    // undefined. For "[picture cake]" the name is 14 - 9 - 1 = 4 characters long.
    if (text.rfind(open, 0) != 0 || text.back() != ']') return "";
    return trim(text.substr(open.size(), text.size() - open.size() - 1));
}

class Parser {
  public:
    Parser(const std::string& name, const Cast& cast) : cast_(cast) { file_.name = name; }

    void line(const std::string& raw, int number) {
        // Set before anything can fail, because the error messages read it.
        line_ = number;
        const std::string s = trim(raw);
        if (s.empty() || s[0] == '#') return;
        if (s.rfind("==", 0) == 0) return startChapter(s);
        if (file_.chapters.empty()) fail("a bubble before the first \"== N\" chapter line");
        // Tried before addBubble, which would take the words ahead of a colon for a speaker.
        if (s.rfind(kBackdropLine, 0) == 0)
            return setBackdrop(trim(s.substr(std::string_view(kBackdropLine).size())));
        addBubble(s);
    }

    StoryFile finish() {
        endChapter();
        return std::move(file_);
    }

  private:
    void startChapter(const std::string& s) {
        // Must run before the new chapter is added, since it examines the last one in the list.
        endChapter();
        std::istringstream in(s.substr(2));
        int n = 0;
        if (!(in >> n) || n <= 0) fail("a chapter line needs its number: \"== 3 Title\"");
        if (file_.chapter(n)) fail("chapter " + std::to_string(n) + " comes twice");
        Chapter c;
        c.number = n;
        c.line = line_;
        std::getline(in, c.title);
        c.title = trim(c.title);
        file_.chapters.push_back(std::move(c));
        // A backdrop does not carry over: each chapter has to name its own before its first
        // bubble.
        stage_.clear();
        stageLine_ = 0;
    }

    // A stage named last in a chapter would change nothing: the writer most likely lost the
    // bubbles after it.
    void endChapter() {
        if (file_.chapters.empty()) return;
        const Chapter& c = file_.chapters.back();
        if (!c.bubbles.empty() && c.bubbles.back().line < stageLine_)
            failIn(c, stageLine_, "a backdrop line with no bubble after it");
    }

    void setBackdrop(const std::string& name) {
        const Chapter& chapter = file_.chapters.back();
        if (name.empty()) failIn(chapter, line_, "\"backdrop:\" needs a name");
        if (!cast_.backdrops.count(name))
            failIn(chapter, line_, "unknown backdrop \"" + name + "\"");
        stage_ = name;
        stageLine_ = line_;
    }

    void addBubble(const std::string& s) {
        Chapter& chapter = file_.chapters.back();
        if (stage_.empty())
            failIn(chapter, line_,
                   "no backdrop before the first bubble (\"backdrop: cafe_day\" under the \"==\" "
                   "line)");
        // The chapter's own backdrop is that of its first bubble; later changes show only in the
        // bubbles.
        if (chapter.bubbles.empty()) chapter.backdrop = stage_;
        // Only the first colon divides, so "momo happy: Look: rain" keeps "Look: rain" as its
        // text.
        size_t colon = s.find(':');
        if (colon == std::string::npos)
            failAt(chapter, "no \":\" (a bubble is \"speaker expression: text\")");
        std::istringstream who(s.substr(0, colon));
        Bubble b;
        b.line = line_;
        b.backdrop = stage_;
        // For "narrator: text" the second read finds nothing and the expression stays empty, as
        // checkSpeaker demands.
        who >> b.speaker >> b.expression;
        std::string extra;
        if (who >> extra)
            failAt(chapter, "\"" + trim(s.substr(0, colon)) + "\" is not \"speaker expression\"");
        b.text = trim(s.substr(colon + 1));
        checkSpeaker(chapter, b);
        if (b.text.empty()) failAt(chapter, "empty text");
        b.picture = pictureIn(b.text);
        // A stored bubble thus has either a text or a picture, never both and never neither.
        if (!b.picture.empty()) b.text.clear();
        chapter.bubbles.push_back(std::move(b));
    }

    void checkSpeaker(const Chapter& chapter, const Bubble& b) {
        if (b.speaker == kNarrator) {
            if (!b.expression.empty())
                failAt(chapter, "the narrator has no expression (\"narrator: text\")");
            return;
        }
        if (!cast_.speakers.count(b.speaker))
            failAt(chapter, "unknown speaker \"" + b.speaker + "\"");
        if (b.expression.empty())
            failAt(chapter, "speaker \"" + b.speaker + "\" without an expression");
        if (!cast_.expressions.count(b.expression))
            failAt(chapter, "unknown expression \"" + b.expression + "\"");
    }

    [[noreturn]] void fail(const std::string& problem) const {
        throw StoryError(file_.name + ": line " + std::to_string(line_) + ": " + problem);
    }
    // Takes the line as a parameter because endChapter reports an earlier line than the one being
    // read.
    [[noreturn]] void failIn(const Chapter& chapter, int line, const std::string& problem) const {
        throw StoryError(file_.name + ": chapter " + std::to_string(chapter.number) + " (line " +
                         std::to_string(line) + "): " + problem);
    }
    [[noreturn]] void failAt(const Chapter& chapter, const std::string& problem) const {
        throw StoryError(file_.name + ": chapter " + std::to_string(chapter.number) + ", bubble " +
                         std::to_string(chapter.bubbles.size() + 1) + " (line " +
                         std::to_string(line_) + "): " + problem);
    }

    // Held by reference, so the cast must outlive the parser.
    const Cast& cast_;
    StoryFile file_;
    std::string stage_;  // the backdrop in force in the current chapter
    int stageLine_ = 0;  // and the line that named it
    int line_ = 0;
};

}  // namespace

const Chapter* StoryFile::chapter(int number) const {
    for (const auto& c : chapters)
        if (c.number == number) return &c;
    return nullptr;
}

std::string placeOf(const StoryFile& file, const Chapter& chapter, size_t bubble) {
    std::string out = file.name + ": chapter " + std::to_string(chapter.number);
    // The index counts from 0 and is printed from 1; an index past the end leaves the bubble out.
    if (bubble < chapter.bubbles.size())
        out += ", bubble " + std::to_string(bubble + 1) + " (line " +
               std::to_string(chapter.bubbles[bubble].line) + ")";
    return out + ": ";
}

StoryFile parseStory(const std::string& name, const std::string& text, const Cast& cast) {
    Parser parser(name, cast);
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Left in place, the mark would hide a "==" at the start of the first line.
        if (number == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);  // a BOM
        parser.line(raw, number);
    }
    return parser.finish();
}

StoryFile readStory(const std::string& path, const std::string& name, const Cast& cast) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw StoryError(name + ": missing (no such story file)");
    std::ostringstream text;
    // An empty file gives an empty text and so no chapters, which is no error here;
    // chapterProblems then lists them as missing.
    text << in.rdbuf();
    return parseStory(name, text.str(), cast);
}

}  // namespace story
