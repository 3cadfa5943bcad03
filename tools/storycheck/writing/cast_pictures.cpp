/*
 * Checks the pictures a story calls for against the names in an index. The index is read into a
 * set, one name a line, and each bubble is then asked for its portrait, its own picture and, where
 * the stage changes, its backdrop. Names missing from the set become findings under the story
 * file's name.
 */
#include "cast_pictures.h"

#include <fstream>
#include <stdexcept>

#include "story/cast_file.h"

namespace storycheck {

std::set<std::string> readPictureIndex(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be read (build the pictures first)");
    std::set<std::string> out;
    std::string name;
    while (std::getline(in, name))
        if (!name.empty()) out.insert(name);
    return out;
}

Findings castPictureFindings(const story::StoryFile& file, const std::set<std::string>& pictures) {
    Findings out;
    for (const story::Chapter& c : file.chapters)
        for (size_t i = 0; i < c.bubbles.size(); ++i) {
            // An empty name means the bubble shows nothing of that kind and is passed over. The
            // test i == 0 comes first so that bubble i - 1 is never read before the start.
            const story::Bubble& b = c.bubbles[i];
            // A backdrop is named where the stage changes to it, not on every bubble after.
            const bool newStage = i == 0 || c.bubbles[i - 1].backdrop != b.backdrop;
            const std::string backdrop =
                b.backdrop.empty() || !newStage ? "" : story::backdropPicture(b.backdrop);
            for (const std::string& wanted : {story::portraitPicture(b), b.picture, backdrop})
                if (!wanted.empty() && !pictures.count(wanted))
                    out.push_back({"picture", file.name,
                                   story::placeOf(file, c, i) + "no picture \"" + wanted +
                                       "\" among the game's pictures"});
        }
    return out;
}

}  // namespace storycheck
