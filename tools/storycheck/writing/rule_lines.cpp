/*
 * Turns a rules file into trimmed entries, each with its line number and section, for the readers
 * of budgets, pending entries, callbacks and words to take apart.
 */
#include "rule_lines.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace storycheck {

std::vector<RuleLine> readRuleLines(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read");
    std::vector<RuleLine> out;
    std::string section, raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        // Without a "#" this is npos and substr keeps the whole line. The cut is made wherever "#"
        // stands, so no entry can contain one.
        const size_t hash = raw.find('#');
        std::string s = raw.substr(0, hash);
        // "\r" is trimmed too, so files with Windows line ends read the same.
        const char* blanks = " \t\r";
        const size_t a = s.find_first_not_of(blanks);
        if (a == std::string::npos) continue;
        s = s.substr(a, s.find_last_not_of(blanks) - a + 1);
        if (s.front() == '[' && s.back() == ']') {
            section = s.substr(1, s.size() - 2);
            continue;
        }
        out.push_back({number, section, s});
    }
    return out;
}

std::string ruleLinePlace(const std::string& path, int number) {
    return "rules/" + std::filesystem::path(path).filename().string() + ": line " +
           std::to_string(number) + ": ";
}

}  // namespace storycheck
