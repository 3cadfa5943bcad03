// Every face and picture a story file shows exists among the game's pictures: each bubble's
// portrait (portrait_<speaker>_<expression>), each picture bubble's picture and the backdrop
// behind each bubble (backdrop_<name>). A speaker's
// expression the cast allows but nobody has drawn is caught here, before a player sees a blank.
#pragma once

#include <set>
#include <string>

#include "finding.h"
#include "story/story_text.h"

namespace storycheck {

// The picture names the build made (res/pictures/index.txt); throws std::runtime_error when
// the index cannot be read.
std::set<std::string> readPictureIndex(const std::string& path);

Findings castPictureFindings(const story::StoryFile& file, const std::set<std::string>& pictures);

}  // namespace storycheck
