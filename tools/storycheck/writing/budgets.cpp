/*
 * Holds the stories to their limits on repeated phrases and on long talk by one speaker. Budgets
 * are read and their patterns compiled first; each is then tried on the bubbles its scope picks
 * from every chapter, and the places that match are counted against the limit. Going over gives a
 * single finding that lists all the places and carries the count, which the pending list can
 * compare with a ceiling. The monologue rule needs no data file and looks at the owner's stories
 * alone.
 */
#include "budgets.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include "rule_lines.h"

namespace storycheck {

namespace {

// A new scope needs a name here, or readBudgets refuses it, and a branch in bubblesInScope, or it
// matches nothing. It counts chapters unless countsChapters names it too.
const std::set<std::string> kScopes = {
    "ara", "guests", "any", "ending", "epilogue-start", "epilogue-end", "owner-start"};

bool countsChapters(const std::string& scope) {
    return scope != "ara" && scope != "guests" && scope != "any";
}

// The bubbles of `c` the scope looks at, as indexes into c.bubbles.
std::vector<size_t> bubblesInScope(const std::string& scope, const StoryEntry& s,
                                   const story::Chapter& c) {
    // A chapter outside the scope gives an empty list, so the caller needs no test of its own. For
    // the last three bubbles, n = 8 gives indexes 5, 6 and 7, while n = 2 gives 0 and 1; the test
    // n > 3 keeps the unsigned n - 3 from wrapping round.
    const size_t n = c.bubbles.size();
    std::vector<size_t> out;
    auto range = [&](size_t from, size_t to) {
        for (size_t i = from; i < to && i < n; ++i)
            out.push_back(i);
    };
    const bool guest = s.kind == StoryKind::Guest;
    const bool epilogue = guest && c.number == s.chapters;
    if (scope == "ara" || scope == "guests" || scope == "any") {
        for (size_t i = 0; i < n; ++i) {
            const story::Bubble& b = c.bubbles[i];
            const bool ara = b.speaker == "ara";
            if (scope == "any" || (scope == "ara" && ara) ||
                (scope == "guests" && !ara && !b.isNarrator()))
                out.push_back(i);
        }
    } else if (scope == "ending" && guest) {
        range(n > 3 ? n - 3 : 0, n);
    } else if (scope == "epilogue-start" && epilogue) {
        range(0, 1);
    } else if (scope == "epilogue-end" && epilogue) {
        range(n > 3 ? n - 3 : 0, n);
    } else if (scope == "owner-start" && s.kind == StoryKind::Owner) {
        range(0, 6);
    }
    return out;
}

}  // namespace

std::vector<Budget> readBudgets(const std::string& path) {
    std::vector<Budget> out;
    for (const RuleLine& l : readRuleLines(path)) {
        std::istringstream in(l.text);
        Budget b;
        // A limit of 0 is valid and forbids the phrase altogether; a negative one is refused.
        if (!(in >> b.name >> b.limit >> b.scope) || b.limit < 0)
            throw std::runtime_error(ruleLinePlace(path, l.number) +
                                     "a budget is \"NAME LIMIT SCOPE PATTERN\"");
        if (!kScopes.count(b.scope))
            throw std::runtime_error(ruleLinePlace(path, l.number) + "unknown scope \"" + b.scope +
                                     "\"");
        // The pattern is the rest of the line, so it may hold spaces.
        std::getline(in >> std::ws, b.pattern);
        if (b.pattern.empty())
            throw std::runtime_error(ruleLinePlace(path, l.number) + "no pattern");
        try {
            b.compiled = std::regex(b.pattern, std::regex::ECMAScript | std::regex::icase);
        } catch (const std::regex_error& e) {
            throw std::runtime_error(ruleLinePlace(path, l.number) + "bad pattern: " + e.what());
        }
        out.push_back(std::move(b));
    }
    return out;
}

Findings budgetFindings(const std::vector<StoryEntry>& stories,
                        const std::vector<Budget>& budgets) {
    Findings out;
    for (const Budget& budget : budgets) {
        std::vector<std::string> uses;
        for (const StoryEntry& s : stories)
            for (const story::Chapter& c : s.file->chapters)
                for (size_t i : bubblesInScope(budget.scope, s, c)) {
                    // A bubble counts once however often the pattern occurs in it, and "^" means
                    // the start of the bubble.
                    if (!std::regex_search(c.bubbles[i].text, budget.compiled)) continue;
                    uses.push_back(story::placeOf(*s.file, c, i));
                    // This leaves the loop over bubbles only, so a chapter is counted once, at its
                    // first match, and the next chapter is still tried.
                    if (countsChapters(budget.scope)) break;
                }
        const int count = static_cast<int>(uses.size());
        if (count <= budget.limit) continue;
        std::string message = "budget " + budget.name + ": " + std::to_string(count) +
                              " uses, at most " + std::to_string(budget.limit) + ":";
        // placeOf ends in ": ", ready for a message to follow; a bare list of places drops those
        // two characters.
        for (const std::string& u : uses)
            message += "\n    " + u.substr(0, u.size() - 2);
        out.push_back({"budget", budget.name, message, count});
    }
    return out;
}

Findings monologueFindings(const std::vector<StoryEntry>& stories) {
    Findings out;
    for (const StoryEntry& s : stories) {
        if (s.kind != StoryKind::Owner) continue;
        for (const story::Chapter& c : s.file->chapters) {
            // The run starts afresh in each chapter, and any speaker but Ara, the narrator
            // included, sets it back to 0.
            size_t run = 0;
            for (size_t i = 0; i < c.bubbles.size(); ++i) {
                run = c.bubbles[i].speaker == "ara" ? run + 1 : 0;
                // Testing for equality reports a run once, where it first goes too far: seven
                // bubbles in a row give one finding, at the fifth.
                if (run == kMaxMonologue + 1)
                    out.push_back({"monologue", s.file->name,
                                   story::placeOf(*s.file, c, i) + "Ara's " +
                                       std::to_string(kMaxMonologue + 1) +
                                       "th bubble in a row (break her talk with an action or "
                                       "another voice after " +
                                       std::to_string(kMaxMonologue) + ")"});
            }
        }
    }
    return out;
}

}  // namespace storycheck
