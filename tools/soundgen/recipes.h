#pragma once

#include <string_view>
#include <vector>

#include "sound.h"

namespace soundgen {

// Effects get a little more level than music, which plays under them.
inline constexpr double kEffectPeakDecibels = -3.0;
inline constexpr double kMusicPeakDecibels = -6.0;

enum class SoundKind { Effect, Music };

// How to make one of the game's sounds, and the length it is meant to have.
struct Recipe {
    std::string_view name;  // the file is res/sounds/<name>.ogg
    SoundKind kind;
    double minSeconds;
    double maxSeconds;
    Sound (*render)();
};

std::vector<Recipe> allRecipes();

// The Vorbis quality each kind is encoded at: transparent for these sounds at a tenth of the
// size of the samples (music about 130 kbit/s stereo, effects about 90 kbit/s mono).
inline float oggQuality(SoundKind kind) {
    return kind == SoundKind::Music ? 0.4f : 0.5f;
}

// Effects (effect_recipes.cpp): mono one-shots, faded at both ends.
Sound renderClick();
Sound renderSlide();
Sound renderCook();
Sound renderBubble();
Sound renderChime();
Sound renderCoin();
Sound renderFanfare();
Sound renderRefuse();
Sound renderWelcome();

// Music (music_recipes.cpp): stereo seamless loops.
Sound renderMenuMusic();
Sound renderCafeMusic();
Sound renderStoryMusic();

}  // namespace soundgen
