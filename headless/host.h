// A game run with no window: the headless services (simulated clock, seeded random, recording
// sound, the advertising stand-in, a data directory of its own) and the operations that tests
// and scripts use to play it: advance time, tap objects as a player would, press bound
// operations, press the back key, read objects back.
#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/basic_services.h"
#include "engine/data_folder.h"
#include "engine/file_log.h"
#include "engine/game.h"
#include "engine/house_ads.h"
#include "engine/layout.h"
#include "fonts/ttf_measure.h"

namespace headless {

struct HostOptions {
    std::string resourceDir;  // holds scenes/, pictures/, sounds/
    std::string dataDir;  // saves in DATA/saves, preferences in DATA/prefs; "" = a fresh temp dir
    uint32_t seed = 1;
    engine::HouseAds::Fill ads = engine::HouseAds::Fill::Fill;
    double clockOffsetSeconds = 0;
    std::optional<engine::DateTime> clockStart;  // default: the real local time now
    int screenWidth = 1080, screenHeight = 1920;
    bool echoLog = false;  // also print log lines to standard output
    bool logFile = false;  // also keep them in DATA/marubel.log (runs from the command line)
    // Tests: the disk writes go through this (a failing disk), and the writes kept behind the
    // game are timed by this real-time clock. Null: the real disk and the real clock.
    engine::FileWriter* fileWriter = nullptr;
    const engine::RealTime* realTime = nullptr;
    // Scenes added to the index (a scene file of the game with other parameters, or a test's).
    std::vector<engine::SceneSource> extraScenes;
};

// Sends log lines to the capture and, when asked, to the data folder's log file and to
// standard output.
class HostLog : public engine::Log {
  public:
    HostLog(const std::string& dataDir, bool echo, bool file);
    void line(std::string_view text) override;
    engine::CaptureLog capture;

  private:
    bool echo_;
    std::unique_ptr<engine::FileLog> file_;
};

class Host {
  public:
    explicit Host(HostOptions options);
    ~Host();

    // Starts the game on a scene (the index's start scene when empty). False if it fails.
    bool start(const std::string& scene = "");

    void frames(int64_t n);
    void seconds(double s);
    // Taps an object the way a player's finger would; returns "" or why it could not.
    std::string tap(const std::string& objectPath);
    // Calls a bound operation "Type.operation" of a component on an object, as a button would.
    std::string press(const std::string& objectPath, const std::string& call,
                      const std::string& arg = "");
    // Holds the back key for one frame.
    void backKey();
    void swipe(float dx, float dy);
    // A finger put down at `from`, moved there to `to` over `seconds` (a frame at least) and
    // lifted, in device pixels; read at the end as the window reads it (a tap, a swipe, or
    // neither). A list follows the finger as it would on the phone.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    // Where a drag of `objectPath` starts or ends: the middle of its visible part, or why
    // there is none.
    engine::TapPoint pointOf(const std::string& objectPath) const;
    // Moves the list of the object's ScrollView by `dy` canvas units towards its end (negative:
    // back towards its start), then runs one frame; "" or why it could not.
    std::string scroll(const std::string& objectPath, float dy);
    // The application-quit notification.
    void quit();

    engine::GameObject* object(const std::string& path) const;
    std::string dump(const std::string& path) const;  // one JSON line, or "" when missing
    std::string tree(const std::string& path = "") const;
    std::string sceneName() const;

    engine::Game& game() { return *game_; }
    engine::Scene& scene() const;
    engine::Services& services() { return services_; }
    engine::CaptureLog& log() { return log_.capture; }
    engine::PreferenceStore& prefs() { return data_->prefs(); }
    engine::DiskSaveDirectory& saves() { return data_->saves(); }
    engine::DataFolder& storage() { return *data_; }
    engine::ManualClock& clock() { return clock_; }
    engine::RecordingAudio& audio() { return audio_; }
    engine::HouseAds& ads() { return ads_; }
    engine::RecordingBrowser& browser() { return browser_; }
    engine::FixedScreen& screen() { return screen_; }
    engine::TextMeasure& text() { return text_; }
    const std::string& dataDir() const { return dataDir_; }
    const std::string& resourceDir() const { return options_.resourceDir; }

  private:
    HostOptions options_;
    // Before dataDir_: its initialiser sets whether the folder is the host's own to remove.
    bool ownsDataDir_ = false;
    std::string dataDir_;
    HostLog log_;
    std::unique_ptr<engine::DataFolder> data_;
    engine::ManualClock clock_;
    engine::SeededRandom random_;
    engine::RecordingAudio audio_;
    engine::HouseAds ads_;
    engine::RecordingBrowser browser_;
    engine::FixedScreen screen_;
    fonts::TtfMeasure text_;
    engine::Services services_;
    std::unique_ptr<engine::Game> game_;
};

// The resources of a game whose program lies in `programDir`: "res" beside it (a build tree) or
// "../share/marubel" (an installed game), whichever holds the scene index; "" for neither.
std::string resourcesBeside(const std::string& programDir);
// The folder of the resources: MARUBEL_RES if set, else the ones beside the running program,
// else the build's own.
std::string defaultResourceDir();
// A new empty folder under the system's temporary folder.
std::string makeTempDir(const std::string& stem);

}  // namespace headless
