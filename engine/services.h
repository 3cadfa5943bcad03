// The platform services a component may use, behind interfaces so that the window build, the
// headless runner and the tests can each give their own. Components reach them through their
// scene; nothing here is global.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/date_time.h"

namespace engine {

// Key-value store of small settings that outlives a run (int, float and text keys).
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    virtual bool hasKey(const std::string& key) const = 0;
    // A missing key, or a key of another kind, gives the default.
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    virtual float getFloat(const std::string& key, float fallback = 0) const = 0;
    virtual std::string getString(const std::string& key,
                                  const std::string& fallback = "") const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void deleteKey(const std::string& key) = 0;
    virtual void deleteAll() = 0;
    virtual std::vector<std::string> keys() const = 0;
    // Lets a change to `key` alone wait longer before it reaches the disk (a value rewritten
    // every second, such as a clock); a change to any other key takes it along as before.
    virtual void writeSlowly(const std::string& key) {}
};

// One file of a save transaction: its new content, or nothing when the file is removed.
struct SaveChange {
    std::string name;
    std::optional<std::vector<uint8_t>> bytes;
};

// The app's private data directory. Names are file names with a leading "/", as the game's
// save files are named ("/coinsave.save"); every file lies directly in the directory.
class SaveDirectory {
  public:
    virtual ~SaveDirectory() = default;
    // Anything that stands under `name` counts, a directory or a pipe too, so that the save
    // store can set it aside.
    virtual bool exists(const std::string& name) const = 0;
    // The content, or nothing (with a short reason in `problem`) when it cannot be read.
    virtual std::optional<std::vector<uint8_t>> read(const std::string& name,
                                                     std::string* problem = nullptr) const = 0;
    // Replaces the whole file atomically: a crash at any point leaves the old or the new file.
    // False when the disk refused it; a disk directory keeps the content and tries again.
    virtual bool write(const std::string& name, std::span<const uint8_t> bytes) = 0;
    // The same, for a file rewritten many times a second: reads see the new content at once, and
    // a disk directory writes it behind, merged with the writes that follow, within a second
    // (at once on a flush, or when the file is written, removed or committed). This one writes
    // at once.
    virtual bool writeBehind(const std::string& name, std::span<const uint8_t> bytes) {
        return write(name, bytes);
    }
    virtual bool remove(const std::string& name) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    // Writes and removes several files as one transaction: a crash at any point leaves all of
    // them as they were or all as asked. A disk directory also carries along the preferences'
    // unsaved changes, so a preference set before the commit lands with it. False when the
    // disk refused it; a disk directory keeps it all and tries again as one.
    virtual bool commit(const std::vector<SaveChange>& changes) = 0;
    // A file that could not be read was set aside: that part of the progress starts anew, and
    // the player is told once (Storage::untoldSetAside).
    virtual void markSetAside(const std::string& name) {}
    // Every file directly in the directory, with its leading "/", in name order.
    virtual std::vector<std::string> list() const = 0;
    // The directory itself, which a full path of a file starts with.
    virtual std::string path() const = 0;
};

// The writes kept behind the game: preference changes waiting for their moment, and files whose
// write failed, kept in memory until the disk takes them.
class Storage {
  public:
    virtual ~Storage() = default;
    // Every logic frame: writes what is due.
    virtual void poll() {}
    // Writes everything now: at quit, on going to the background, before a scene change.
    virtual void flush() {}
    // Some file's latest content is not on the disk: progress cannot be saved right now.
    virtual bool failing() const { return false; }
    // True once after files were found unreadable and set aside (saves, the preference store,
    // a damaged journal), so that the player is told once that a part of the progress was kept
    // aside and starts anew.
    virtual bool untoldSetAside() { return false; }
};

// The device clock, in local time.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;
    // Called once per logic frame; a simulated clock moves on with the simulated time.
    virtual void advance(double seconds) {}
};

class Random {
  public:
    virtual ~Random() = default;
    // A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int range(int minInclusive, int maxExclusive) = 0;
};

// Plain developer lines, one per call.
class Log {
  public:
    virtual ~Log() = default;
    virtual void line(std::string_view text) = 0;
};

// Sound output. A voice is one playing clip.
class AudioOut {
  public:
    virtual ~AudioOut() = default;
    virtual int play(const std::string& clip, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool isPlaying(int voice) const = 0;
    virtual void pauseAll(bool paused) {}
};

enum class AdKind { Banner, Interstitial, Rewarded };
enum class AdEvent { Loaded, FailedToLoad, Opening, Closed, LeftApplication, RewardEarned };
struct AdEventInfo {
    AdKind kind = AdKind::Banner;
    AdEvent event = AdEvent::Loaded;
    std::string message;     // failure message
    std::string rewardType;  // reward earned
    double rewardAmount = 0;
};

// The words on the stand-in's own screens, in the player's language, handed over by the game.
struct AdCaptions {
    std::string banner;         // the house banner's line
    std::string title;          // an interstitial's heading
    std::string rewardedTitle;  // a rewarded video's heading
    std::string body;           // the advert's line
    std::string closeIn;        // "... N" before the close button comes
    std::string close;          // the interstitial's close button
    std::string closeNoReward;  // a rewarded video closed early
    std::string collect;        // a rewarded video watched to the end
};

// The advertising SDK as the game uses it. Events reach the listener on the main thread,
// between frames.
class Ads {
  public:
    virtual ~Ads() = default;
    virtual void initialize(const std::string& appId) = 0;
    virtual void load(AdKind kind, const std::string& unitId) = 0;
    virtual void destroy(AdKind kind) = 0;
    virtual bool isLoaded(AdKind kind) const = 0;
    virtual void show(AdKind kind) = 0;
    // What is on screen now, for drawing the stand-in's screens and for tests.
    virtual bool isShowing(AdKind kind) const = 0;
    // Player actions on a full-screen advert: close it (a rewarded video closed before its end
    // earns nothing).
    virtual void closeShowing() = 0;
    // Seconds shown so far of the full-screen advert in front, and its length.
    virtual double showingSeconds() const { return 0; }
    virtual double showingLength() const { return 0; }
    virtual void update(double dt) {}
    void setListener(std::function<void(const AdEventInfo&)> listener) {
        listener_ = std::move(listener);
    }
    void setCaptions(AdCaptions captions) { captions_ = std::move(captions); }
    const AdCaptions& captions() const { return captions_; }

  protected:
    void emit(const AdEventInfo& info) {
        if (listener_) listener_(info);
    }

  private:
    std::function<void(const AdEventInfo&)> listener_;
    AdCaptions captions_;
};

class Browser {
  public:
    virtual ~Browser() = default;
    virtual void open(const std::string& url) = 0;
};

// The phone's screen as the game sees it.
class Screen {
  public:
    virtual ~Screen() = default;
    virtual int widthPixels() const = 0;
    virtual int heightPixels() const = 0;
    float aspect() const { return static_cast<float>(widthPixels()) / heightPixels(); }
    virtual void setKeepAwake(bool on) = 0;
    virtual bool keepAwake() const = 0;
};

// Text as the game's font lays it out: the size in pixels that `text` takes at a font size of
// `pixels`, wrapped at `wrapWidth` pixels as the window draws it (0: on one line). Components
// that size a box around a text (a chat bubble) ask it rather than guess.
struct TextSize {
    int width = 0;
    int height = 0;
    int lineHeight = 0;  // one line of this font size
};
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual TextSize measure(const std::string& text, int pixels, int wrapWidth) = 0;
};

// The services one game run hands to its scenes. The owner keeps them alive.
struct Services {
    PreferenceStore& prefs;
    SaveDirectory& saves;
    Clock& clock;
    Random& random;
    Log& log;
    AudioOut& audio;
    Ads& ads;
    Browser& browser;
    Screen& screen;
    Storage& storage;
    TextMeasure& text;
};

}  // namespace engine
