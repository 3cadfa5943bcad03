// The data folder of the browser build: a folder of emscripten's file system whose files are
// kept in the browser's IndexedDB (emscripten's IDBFS). Opening it reads the kept files in;
// from then on the page's script copies the folder to the database after every completed change
// of a file under it (a write's rename, a removal), once the game's current pass has returned,
// and whenever the game asks (going to the background, the end). While the database refuses
// the copies, the store says so and the game shows its "progress cannot be saved" notice; the
// files stay in memory and are copied again a few seconds later. When the database could not
// be read at all, nothing is ever written to it in this visit, so a player's kept progress is
// never replaced by a new game's.
#pragma once

#include <functional>
#include <string>

#include "engine/services.h"

namespace web {

class BrowserStore {
  public:
    static constexpr double kRetrySeconds = 3;

    BrowserStore(std::string folder, engine::Log& log) : folder_(std::move(folder)), log_(log) {}
    // Mounts the folder and reads the kept files in; `ready` runs once they are there, or once
    // the database turned out not to open (the game then plays from memory).
    void open(std::function<void()> ready);
    const std::string& folder() const { return folder_; }
    // The database does not take what the game wrote (or could not be opened).
    bool refuses() const { return refuses_; }
    // Copies the folder to the database now.
    void syncNow();
    // Every pass of the game: while the database refuses, tries again every kRetrySeconds.
    void poll(double now);

    // Runs after every copy the database took.
    std::function<void()> afterSync;

    // How opening and each copy went, as the page's script reports it.
    void opened(bool ok);
    void synced(bool ok);

  private:
    std::string folder_;
    engine::Log& log_;
    std::function<void()> ready_;
    bool readable_ = false;
    bool refuses_ = false;
    double lastTry_ = 0;
};

}  // namespace web
