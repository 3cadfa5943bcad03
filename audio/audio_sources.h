// The audio sources of a scene's "Main Camera", which every sound component takes by position.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/component.h"
#include "engine/scene.h"
#include "engine/widgets.h"

namespace audio {

inline constexpr size_t kEffectsSource = 0;  // plays every effect; its own clip is the click
inline constexpr size_t kMusicSource = 1;    // the scene's music, looping
inline constexpr size_t kSlideSource = 2;    // its clip is the slide sound
inline constexpr size_t kCookSource = 3;     // its clip is the cooking sound

// The sources of "Main Camera" in order, or none when the scene has no such object.
inline std::vector<engine::AudioSource*> cameraSources(const engine::Component& c) {
    engine::GameObject* camera = c.named("Main Camera");
    return camera ? camera->getAll<engine::AudioSource>() : std::vector<engine::AudioSource*>{};
}

inline engine::AudioSource* sourceAt(const std::vector<engine::AudioSource*>& sources,
                                     size_t position) {
    return position < sources.size() ? sources[position] : nullptr;
}

}  // namespace audio
