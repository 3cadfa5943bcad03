// storycheck: checks the story files of scenes/story and prints what they hold.
//   storycheck [--res DIR] [--complete]
// Every chapter of every character and language present; English and Indonesian alike bubble
// for bubble; no empty, malformed or untranslated bubble; every speaker and expression known;
// every chapter set on a known backdrop, the same in both languages; and every bubble's text
// fitting its bubble, measured with the game's font at the size the chapter scene draws it on
// each phone screen. Prints a table of chapters, bubbles and words
// per character and language, then the problems. Missing files or chapters are listed; they
// fail the check only with --complete (while the story is still being written).
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "story_report.h"

int main(int argc, char** argv) {
    storycheck::Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--complete") {
            o.complete = true;
        } else if (a == "--res" && i + 1 < argc) {
            o.resourceDir = argv[++i];
        } else {
            std::cerr << "usage: storycheck [--res DIR] [--complete]\n";
            return 2;
        }
    }
    return storycheck::run(o, std::cout);
}
