// The cast of the story as data (scenes/chat/cast.json): every speaker with the name its
// bubbles show and the side they sit on, the expressions a portrait can have, and the
// backdrops a chapter may be set on (each drawn as the picture backdrop_<name>).
//   {"speakers": {"ara": {"name": "Ara", "side": "right"}, ...},
//    "expressions": ["neutral", "happy", "sad", "worried", "moved"],
//    "backdrops": ["cafe_day", "street", ...]}
#pragma once

#include <map>
#include <string>

#include "story/story_text.h"

namespace story {

struct Speaker {
    std::string name;  // shown over the bubble
    std::string side;  // "left" or "right"
};

struct CastFile {
    Cast cast;
    std::map<std::string, Speaker> speakers;
};

// Throws StoryError when the file is missing or malformed.
CastFile readCast(const std::string& path, const std::string& name);

// The picture of a backdrop: backdrop_<name>.
inline std::string backdropPicture(const std::string& name) {
    return "backdrop_" + name;
}

// The picture of a speaker's face: portrait_<speaker>_<expression>.
inline std::string portraitPicture(const Bubble& b) {
    return b.isNarrator() ? "" : "portrait_" + b.speaker + "_" + b.expression;
}

}  // namespace story
