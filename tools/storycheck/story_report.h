// The story check: reads every story file, applies the story rules and the writing rules,
// measures each bubble in the real chapter scene, and prints the table and the problems.
#pragma once

#include <ostream>
#include <string>

namespace storycheck {

struct Options {
    std::string resourceDir;  // holds scenes/ and fonts/; "" = the build's own
    std::string rulesDir;     // the writing rules' data (budgets, callbacks, words, pending)
    std::string dictionary = "/usr/share/hunspell/id_ID";  // Debian's hunspell-id
    bool complete = false;  // missing files or chapters fail the check
};

// Returns the process exit code: 0 when the check passes.
int run(const Options& options, std::ostream& out);

}  // namespace storycheck
