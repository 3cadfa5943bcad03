/*
 * Plays named clips on mixer channels and hands out voice numbers to steer them by. channelVoice_
 * ties a voice to its channel, with 0 for a channel that holds none; numbers start at 1 and go up,
 * so an old voice is no longer found once its channel has a new one. If the device cannot be
 * opened, open_ stays false, play returns -1 and the other calls have no effect.
 */
#include "backend/sdl_audio.h"

#include <SDL.h>

#include <algorithm>

namespace backend {

namespace {
constexpr int kChannels = 24;
int toMixVolume(float v) {
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

SdlAudio::SdlAudio(std::string folder, engine::Log& log) : folder_(std::move(folder)), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log_.line(std::string("No sound device (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Chunks must not be freed while a channel still plays them, and they go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    std::string path = folder_ + "/" + clip + ".wav";
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) log_.line("missing sound '" + clip + "' (" + path + ")");
    // A failed load is stored as null too, so a missing clip is tried and logged only once.
    chunks_[clip] = c;
    return c;
}

int SdlAudio::play(const std::string& clip, float volume, bool loop) {
    if (!open_) return -1;
    Mix_Chunk* c = chunk(clip);
    if (!c) return -1;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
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
    int ch = voice > 0 ? channelOf(voice) : -1;
    if (ch >= 0) {
        Mix_HaltChannel(ch);
        channelVoice_[ch] = 0;
    }
}

void SdlAudio::setVolume(int voice, float volume) {
    int ch = voice > 0 ? channelOf(voice) : -1;
    if (ch >= 0) Mix_Volume(ch, toMixVolume(volume));
}

// A voice stays listed after its sound has ended, so the channel itself must be asked.
bool SdlAudio::isPlaying(int voice) const {
    int ch = voice > 0 ? channelOf(voice) : -1;
    return ch >= 0 && Mix_Playing(ch);
}

void SdlAudio::pauseAll(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace backend
