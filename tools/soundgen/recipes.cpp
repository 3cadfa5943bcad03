/*
 * The table that ties each sound's name to its kind, its length range in seconds and the function
 * that renders it; building the table renders nothing, as it holds only function pointers.
 */
#include "recipes.h"

namespace soundgen {

// Entries are filled by position, so swapping the two lengths would still compile.
std::vector<Recipe> allRecipes() {
    return {
        {"click", SoundKind::Effect, 0.04, 0.08, renderClick},
        {"slide", SoundKind::Effect, 0.4, 0.6, renderSlide},
        {"cook", SoundKind::Effect, 1.3, 1.7, renderCook},
        {"bubble", SoundKind::Effect, 0.1, 0.14, renderBubble},
        {"chime", SoundKind::Effect, 0.7, 0.9, renderChime},
        {"coin", SoundKind::Effect, 0.35, 0.45, renderCoin},
        {"fanfare", SoundKind::Effect, 0.9, 1.1, renderFanfare},
        {"refuse", SoundKind::Effect, 0.25, 0.35, renderRefuse},
        {"welcome", SoundKind::Effect, 0.9, 1.1, renderWelcome},
        {"music_menu", SoundKind::Music, 60.0, 80.0, renderMenuMusic},
        {"music_cafe", SoundKind::Music, 60.0, 80.0, renderCafeMusic},
        {"music_story", SoundKind::Music, 60.0, 72.0, renderStoryMusic},
    };
}

}  // namespace soundgen
