// The writing rules' data files (tools/storycheck/rules/*.txt): one entry a line, "#" comments
// and blank lines ignored, "[section]" lines naming the section the entries below belong to.
#pragma once

#include <string>
#include <vector>

namespace storycheck {

struct RuleLine {
    int number = 0;       // in its file
    std::string section;  // "" before the first "[section]"
    std::string text;     // trimmed, without its comment
};

// Throws std::runtime_error naming the file when it cannot be read.
std::vector<RuleLine> readRuleLines(const std::string& path);

// "file: line N: " for messages about a data file.
std::string ruleLinePlace(const std::string& path, int number);

}  // namespace storycheck
