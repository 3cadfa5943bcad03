// The window's sound on SDL's dummy audio device: music streams from its OGG file through the
// mixer's music stream, effects decode from theirs, and leaving a scene lets go of what no longer
// plays.
#include "backend/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/basic_services.h"
#include "headless/host.h"

namespace {

class SdlAudioTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    // Log lines that contain `text`.
    size_t linesWith(const std::string& text) const {
        size_t n = 0;
        for (const std::string& line : log_.lines)
            n += line.find(text) != std::string::npos;
        return n;
    }
    engine::CaptureLog log_;
};

TEST_F(SdlAudioTest, MusicStreamsOneTrackAtATimeAndEffectsAreReleasedWithTheScene) {
    backend::SdlAudio audio(headless::defaultResourceDir() + "/sounds", log_);
    const int menu = audio.play("music_menu", 0.5f, true);
    ASSERT_GT(menu, 0) << "the menu music did not start";
    EXPECT_TRUE(audio.isPlaying(menu));
    const int click = audio.play("click", 0.25f, false);
    ASSERT_GT(click, 0);
    EXPECT_EQ(audio.effectsHeld(), 1u);

    // A second track replaces the first on the one music stream.
    const int cafe = audio.play("music_cafe", 0.5f, true);
    ASSERT_GT(cafe, 0);
    EXPECT_TRUE(audio.isPlaying(cafe));
    EXPECT_FALSE(audio.isPlaying(menu));
    audio.stop(menu);  // the old voice's stop leaves the new track alone
    EXPECT_TRUE(audio.isPlaying(cafe));

    // The scene is left: what it played stops, and its sounds go.
    audio.stop(cafe);
    audio.stop(click);
    EXPECT_FALSE(audio.isPlaying(cafe));
    audio.releaseUnused();
    EXPECT_EQ(audio.effectsHeld(), 0u);
    EXPECT_EQ(linesWith("missing"), 0u) << "every clip is in the resources as OGG";

    EXPECT_EQ(audio.play("no_such_clip", 1.0f, true), -1);
    EXPECT_EQ(linesWith("missing music 'no_such_clip'"), 1u);
}

}  // namespace
