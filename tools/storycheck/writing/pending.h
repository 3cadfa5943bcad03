// The writing rules the texts do not meet yet, listed in rules/pending.txt so the check can be
// switched on before every file is mended:
//   RULE SUBJECT [CEILING]
// ("spelling story/ara.id.txt", "budget phone-ending 16"). A finding whose rule and subject are
// pending is reported as pending, not as a problem; a budget pending with a ceiling may be
// spent up to that ceiling. The list only shrinks: an entry with nothing left to mend, or a
// ceiling above what is spent, is a problem of its own, so the mend and the list change
// together.
#pragma once

#include <string>
#include <vector>

#include "finding.h"

namespace storycheck {

struct PendingEntry {
    std::string rule, subject, place;  // place: "rules/pending.txt: line N: "
    int ceiling = -1;                  // -1: none
};

// Throws std::runtime_error naming the file and line of a malformed entry.
std::vector<PendingEntry> readPending(const std::string& path);

struct Sorted {
    Findings problems, pending;
};

// Splits `found` into problems and pending findings and adds the problems of stale entries.
Sorted applyPending(const Findings& found, const std::vector<PendingEntry>& entries);

}  // namespace storycheck
