// Sound through SDL_mixer: every clip is a short WAV from res/sounds, played on a channel of
// its own; looping clips (music) loop on theirs. Without a sound device the game runs silent.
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

  private:
    Mix_Chunk* chunk(const std::string& clip);
    int channelOf(int voice) const;
    std::string folder_;
    engine::Log& log_;
    bool open_ = false;
    int nextVoice_ = 1;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<int> channelVoice_;  // which voice each channel plays now
};

}  // namespace backend
