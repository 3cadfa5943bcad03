// One thing the writing rules found: the rule, what it is about (a story file, a budget, a
// repeated sentence) and the line to print, which names the file, the chapter and the line.
#pragma once

#include <string>
#include <vector>

namespace storycheck {

struct Finding {
    std::string rule;     // "budget", "repeat", "spelling", "narrator", "length", ...
    std::string subject;  // what a pending entry names: a file, a budget, a sentence
    std::string message;
    int count = 0;  // a budget's uses; 0 for the others
};

using Findings = std::vector<Finding>;

}  // namespace storycheck
