/*
 * Sorts findings into those already known and waiting and those that need mending now. Entries are
 * read from the pending list first, then each finding is matched to an entry by rule and subject,
 * and a ceiling, where there is one, is held against the finding's count. Entries that matched
 * nothing are reported last, which is why every finding must be passed in a single call.
 */
#include "pending.h"

#include <stdexcept>

#include "rule_lines.h"

namespace storycheck {

std::vector<PendingEntry> readPending(const std::string& path) {
    std::vector<PendingEntry> out;
    for (const RuleLine& l : readRuleLines(path)) {
        PendingEntry e;
        e.place = ruleLinePlace(path, l.number);
        const size_t space = l.text.find(' ');
        if (space == std::string::npos)
            throw std::runtime_error(e.place + "a pending entry is \"RULE SUBJECT [CEILING]\"");
        e.rule = l.text.substr(0, space);
        e.subject = l.text.substr(l.text.find_first_not_of(' ', space));
        // A last word made of digits is the ceiling: "phone 16" gives the subject "phone" and the
        // ceiling 16. A subject that is one word has no space to split at and stays whole.
        const size_t last = e.subject.rfind(' ');
        if (last != std::string::npos &&
            e.subject.find_first_not_of("0123456789", last + 1) == std::string::npos) {
            e.ceiling = std::stoi(e.subject.substr(last + 1));
            e.subject = e.subject.substr(0, e.subject.find_last_not_of(' ', last) + 1);
        }
        out.push_back(e);
    }
    return out;
}

Sorted applyPending(const Findings& found, const std::vector<PendingEntry>& entries) {
    Sorted out;
    std::vector<int> spent(entries.size(), 0);  // findings each entry absorbed
    for (const Finding& f : found) {
        size_t i = 0;
        // The first matching entry takes the finding, so a second entry with the same rule and
        // subject is never spent and is reported as having nothing left.
        while (i < entries.size() && (entries[i].rule != f.rule || entries[i].subject != f.subject))
            ++i;
        if (i == entries.size()) {
            out.problems.push_back(f);
            continue;
        }
        const PendingEntry& e = entries[i];
        // Counted before the ceiling is looked at, so an entry with a wrong ceiling is not also
        // called stale.
        ++spent[i];
        if (e.ceiling >= 0 && f.count > e.ceiling) {
            Finding over = f;
            over.message += "\n    (over its pending ceiling of " + std::to_string(e.ceiling) +
                            " in rules/pending.txt)";
            out.problems.push_back(over);
        } else if (e.ceiling >= 0 && f.count < e.ceiling) {
            // This message takes the place of the finding itself: with a ceiling of 3 and a count
            // of 2, only the advice to lower the ceiling is shown.
            out.problems.push_back({"pending", e.subject,
                                    e.place + e.rule + " " + e.subject + " is down to " +
                                        std::to_string(f.count) + ": lower its ceiling to match"});
        } else {
            out.pending.push_back(f);
        }
    }
    for (size_t i = 0; i < entries.size(); ++i)
        if (spent[i] == 0)
            out.problems.push_back({"pending", entries[i].subject,
                                    entries[i].place + entries[i].rule + " " + entries[i].subject +
                                        " has nothing left to mend: remove the entry"});
    return out;
}

}  // namespace storycheck
