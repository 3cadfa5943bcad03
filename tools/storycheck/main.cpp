// storycheck: checks the story files of scenes/story and prints what they hold.
//   storycheck [--res DIR] [--rules DIR] [--dictionary PATH] [--complete]
// Every chapter of every character and language present, each of 12 to 24 bubbles of at most
// 160 characters; English and Indonesian alike bubble for bubble; no empty, malformed or
// untranslated bubble; every speaker and expression known; every chapter set on a known
// backdrop, the same in both languages; and every bubble's text fitting its bubble, measured
// with the game's font at the size the chapter scene draws it on each phone screen. Prints a
// table of chapters, bubbles and words per character and language, then the problems. The
// writing rules (rules/, read from the source tree unless --rules names another folder) add the
// story's budgets, repeated sentences, Indonesian words against Debian's hunspell-id dictionary
// (--dictionary, without extension) and the story's word list, the narrator's register and the
// faces and backdrops the cast has drawn; what rules/pending.txt lists is reported, not failed.
// Missing files or chapters are listed; they fail the check only with --complete (while the
// story is still being written).
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "story_report.h"

int main(int argc, char** argv) {
    storycheck::Options o;
    o.rulesDir = MARUBEL_STORYCHECK_RULES;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--complete") {
            o.complete = true;
        } else if (a == "--res" && i + 1 < argc) {
            o.resourceDir = argv[++i];
        } else if (a == "--rules" && i + 1 < argc) {
            o.rulesDir = argv[++i];
        } else if (a == "--dictionary" && i + 1 < argc) {
            o.dictionary = argv[++i];
        } else {
            std::cerr << "usage: storycheck [--res DIR] [--rules DIR] [--dictionary PATH] "
                         "[--complete]\n";
            return 2;
        }
    }
    return storycheck::run(o, std::cout);
}
