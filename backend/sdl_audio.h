// Sound through SDL_mixer. Effects are short OGG clips from res/sounds, decoded once and played
// on a channel each; a looping clip is music, streamed from its OGG file through the mixer's one
// music stream (a new track replaces the one playing). Without a sound device the game runs
// silent.
#pragma once

#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/services.h"

namespace backend {

class SdlAudio : public engine::AudioOut {
  public:
    SdlAudio(std::string folder, engine::Log& log);
    ~SdlAudio() override;
    int play(const std::string& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    void pauseAll(bool paused) override;
    // Lets go of every decoded effect and music stream not playing now (a scene was left).
    void releaseUnused();
    // Decoded effects held now (for tests and figures).
    size_t effectsHeld() const;

  private:
    Mix_Chunk* chunk(const std::string& clip);
    int playMusic(const std::string& clip, float volume);
    int channelOf(int voice) const;
    std::string pathOf(const std::string& clip) const;
    std::string folder_;
    engine::Log& log_;
    bool open_ = false;
    int nextVoice_ = 1;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> channelVoice_;  // which voice each channel plays now
    Mix_Music* music_ = nullptr;     // the track streamed now
    std::string musicClip_;
    int musicVoice_ = 0;
};

}  // namespace backend
