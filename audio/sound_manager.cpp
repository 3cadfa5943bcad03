/*
 * Takes its sources from its own object rather than from the camera, by the same positions, and
 * starts the music at creation. The click, cooking and slide clips are copied out once and then
 * played through the effects source by playOnce.
 */
#include "audio/sound_manager.h"

#include "audio/audio_sources.h"
#include "engine/registry.h"

void soundManager::onCreate() {
    const auto sources = gameObject().getAll<engine::AudioSource>();
    source = audio::sourceAt(sources, audio::kEffectsSource);
    bgm = audio::sourceAt(sources, audio::kMusicSource);
    // A position beyond the object's sources gives an empty clip name instead of a null access.
    auto clipAt = [&](size_t position) {
        auto* s = audio::sourceAt(sources, position);
        return s ? s->clip : std::string();
    };
    clipSound = clipAt(audio::kEffectsSource);
    clipSlide = clipAt(audio::kSlideSource);
    clipCook = clipAt(audio::kCookSource);
    if (bgm) {
        bgm->loop = true;
        bgm->play();
    }
}

void soundManager::playOnce(const std::string& clip) {
    if (source) source->playOneShot(clip);
}

void soundManager::clicked() {
    playOnce(clipSound);
}
void soundManager::cook() {
    playOnce(clipCook);
}
void soundManager::slide() {
    playOnce(clipSlide);
}

MARUBEL_COMPONENT(soundManager, t.op("clicked", &soundManager::clicked);
                  t.op("cook", &soundManager::cook); t.op("slide", &soundManager::slide););
