// Services that need no platform: clocks, random, logs, and the recording stand-ins that the
// headless runner and the tests use for sound, browser and screen.
#pragma once

#include <iosfwd>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/services.h"

namespace engine {

// The device's local time, optionally moved on by a fixed offset (to try time away).
class SystemClock : public Clock {
  public:
    explicit SystemClock(double offsetSeconds = 0) : offset_(offsetSeconds) {}
    DateTime now() const override;
    static DateTime localNow();

  private:
    double offset_;
};

// A clock that moves only when told: with the simulated frames, or by a test.
class ManualClock : public Clock {
  public:
    explicit ManualClock(DateTime start) : now_(start) {}
    DateTime now() const override { return now_; }
    void advance(double seconds) override { now_ = now_.plusSeconds(seconds); }
    void set(DateTime t) { now_ = t; }

  private:
    DateTime now_;
};

class SeededRandom : public Random {
  public:
    explicit SeededRandom(uint32_t seed) : engine_(seed) {}
    int range(int minInclusive, int maxExclusive) override;

  private:
    std::mt19937 engine_;
};

// Writes each line to a stream and flushes it, so another program can follow the output.
class StreamLog : public Log {
  public:
    explicit StreamLog(std::ostream& out) : out_(out) {}
    void line(std::string_view text) override;

  private:
    std::ostream& out_;
};

// Keeps the lines for tests to read: the latest `limit` at least, never more than twice as
// many (a long run drops its oldest lines in batches, so its memory stays flat).
class CaptureLog : public Log {
  public:
    static constexpr size_t kDefaultLimit = 4096;
    explicit CaptureLog(size_t limit = kDefaultLimit) : limit_(limit) {}
    void line(std::string_view text) override;
    bool contains(std::string_view text) const;
    size_t count(std::string_view text) const;
    size_t dropped() const { return dropped_; }  // lines let go so far
    std::vector<std::string> lines;

  private:
    size_t limit_;
    size_t dropped_ = 0;
};

// Sound output that plays nothing and remembers what it was asked.
class RecordingAudio : public AudioOut {
  public:
    static constexpr size_t kKeptVoices = 4096;
    struct Voice {
        std::string clip;
        float volume = 0;
        bool loop = false;
        bool playing = true;
        int id = 0;
    };
    int play(const std::string& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    // The voices started, in order (voices[i].id is i until a long run let go of old ones):
    // past twice kKeptVoices the oldest finished ones go, the music still playing stays.
    std::vector<Voice> voices;

  private:
    Voice* find(int voice);
    const Voice* find(int voice) const;
    int nextId_ = 0;
};

class RecordingBrowser : public Browser {
  public:
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

class FixedScreen : public Screen {
  public:
    FixedScreen(int width, int height) : width_(width), height_(height) {}
    int widthPixels() const override { return width_; }
    int heightPixels() const override { return height_; }
    void setKeepAwake(bool on) override { keepAwake_ = on; }
    bool keepAwake() const override { return keepAwake_; }
    void resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

  private:
    int width_, height_;
    bool keepAwake_ = false;
};

}  // namespace engine
