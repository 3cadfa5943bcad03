/*
 * Every sound started gets a voice number from one rising counter, shared by effects and music,
 * and callers steer it by that number alone. An effect's number is kept in the slot of its mixer
 * channel, where later calls look it up; music has a single slot of its own. Zero marks a free
 * slot and -1 a sound that did not start. Decoded effects stay cached by clip name until
 * releaseUnused or the destructor frees them.
 */
#include "backend/sdl_audio.h"

#include <SDL.h>

#include <algorithm>

namespace backend {

namespace {
constexpr int kChannels = 24;
// Clamps, then rounds to the nearest mixer step: 0.7 * 128 + 0.5 = 90.1 gives 90.
int toMixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

SdlAudio::SdlAudio(std::string folder, engine::Log& log) : folder_(std::move(folder)), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // channelVoice_ stays empty on this path, so the voice lookups find nothing and need no
        // check of open_.
        log_.line(std::string("No sound device (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    open_ = true;
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playback stops before the chunks and the music are freed, and both are freed before the
    // mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
}

std::string SdlAudio::pathOf(const std::string& clip) const {
    return folder_ + "/" + clip + ".ogg";
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    std::string path = pathOf(clip);
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());  // decodes any format the mixer knows
    if (!c) log_.line("missing sound '" + clip + "' (" + path + ")");
    // A failed load is cached as null too, so a missing file is tried and logged once until
    // releaseUnused drops the entry.
    chunks_[clip] = c;
    return c;
}

// Music is opened as a stream: only a few kilobytes of it are decoded at a time.
int SdlAudio::playMusic(const std::string& clip, float volume) {
    // The same clip keeps its open stream but starts over under a new voice; the old number then
    // no longer matches.
    if (!music_ || clip != musicClip_) {
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        std::string path = pathOf(clip);
        music_ = Mix_LoadMUS(path.c_str());
        musicClip_ = music_ ? clip : "";
        if (!music_) {
            log_.line("missing music '" + clip + "' (" + path + ")");
            return -1;
        }
    }
    if (Mix_PlayMusic(music_, -1) != 0) return -1;
    Mix_VolumeMusic(toMixVolume(volume));
    musicVoice_ = nextVoice_++;
    return musicVoice_;
}

int SdlAudio::play(const std::string& clip, float volume, bool loop) {
    if (!open_) return -1;
    if (loop) return playMusic(clip, volume);
    Mix_Chunk* c = chunk(clip);
    if (!c) return -1;
    int channel = Mix_PlayChannel(-1, c, 0);
    // With all channels busy the mixer returns -1 and the effect is dropped.
    if (channel < 0 || channel >= kChannels) return -1;
    // A channel keeps the volume of its previous effect, so it is set on each play.
    Mix_Volume(channel, toMixVolume(volume));
    int voice = nextVoice_++;
    channelVoice_[channel] = voice;
    return voice;
}

int SdlAudio::channelOf(int voice) const {
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void SdlAudio::stop(int voice) {
    if (voice > 0 && voice == musicVoice_) {
        Mix_HaltMusic();
        musicVoice_ = 0;
        return;
    }
    int ch = voice > 0 ? channelOf(voice) : -1;
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[ch] = 0;
    }
}

void SdlAudio::setVolume(int voice, float volume) {
    if (voice > 0 && voice == musicVoice_) {
        Mix_VolumeMusic(toMixVolume(volume));
        return;
    }
    int ch = voice > 0 ? channelOf(voice) : -1;
    if (ch >= 0) Mix_Volume(ch, toMixVolume(volume));
}

bool SdlAudio::isPlaying(int voice) const {
    if (voice > 0 && voice == musicVoice_) return Mix_PlayingMusic() != 0;
    int ch = voice > 0 ? channelOf(voice) : -1;
    // A slot keeps its number after the effect ends, so the mixer must be asked as well.
    return ch >= 0 && Mix_Playing(ch);
}

void SdlAudio::pauseAll(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlAudio::releaseUnused() {
    if (!open_) return;
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        bool playing = false;
        // Mix_GetChunk also reports a channel's last, finished chunk, hence the Mix_Playing test;
        // paused channels count as playing, so their chunks stay.
        for (int ch = 0; ch < kChannels && !playing; ++ch)
            playing = Mix_Playing(ch) && Mix_GetChunk(ch) == it->second;
        if (playing) {
            ++it;
            continue;
        }
        if (it->second) Mix_FreeChunk(it->second);
        it = chunks_.erase(it);
    }
    if (music_ && !Mix_PlayingMusic()) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicClip_.clear();
        musicVoice_ = 0;
    }
}

size_t SdlAudio::effectsHeld() const {
    return chunks_.size();
}

}  // namespace backend
