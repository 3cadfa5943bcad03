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

// Which build the files are for. The browser build downloads every sound before the game
// starts, so its music is encoded smaller; the desktop keeps the transparent files.
enum class Destination { Desktop, Browser };

// The Vorbis quality each kind is encoded at. For the desktop: transparent for these sounds at a
// tenth of the size of the samples (music about 130 kbit/s stereo, effects about 90 kbit/s
// mono). For the browser the music drops to about 64 kbit/s stereo: soft synthesised loops under
// the game keep their sound on a phone's speaker or earphones at half the bytes.
inline float oggQuality(SoundKind kind, Destination destination) {
    if (kind == SoundKind::Effect) return 0.5f;
    return destination == Destination::Browser ? 0.0f : 0.4f;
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
