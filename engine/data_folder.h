// The game's data directory as one run uses it: DATA/prefs/preferences.json, the preference
// store, and DATA/saves, the save directory, both writing through one keeper that retries what
// the disk refused. Opening it first finishes the transaction of a journal (DATA/journal) that a
// kill left behind, before anything is read; a damaged journal is set aside with one log line.
// Then it removes the temporary files of writes a crash interrupted (one log line each). It is
// the run's Storage service: the game polls it every frame and flushes it at quit, before a
// scene change and on going to the background.
#pragma once

#include <memory>
#include <string>

#include "engine/disk_services.h"
#include "engine/file_io.h"
#include "engine/real_time.h"
#include "engine/services.h"
#include "engine/write_keeper.h"

namespace engine {

class DataFolder : public Storage {
  public:
    // Where a transaction's journal lies, relative to the data directory.
    static constexpr const char* kJournalName = "journal";
    // A journal holds a few save files; one far larger is not one.
    static constexpr size_t kMaxJournalBytes = 64 << 20;

    // `writer` and `time` default to the real disk and the real clock; tests give their own.
    DataFolder(const std::string& root, Log& log, FileWriter* writer = nullptr,
               const RealTime* time = nullptr);
    ~DataFolder() override;

    FilePreferenceStore& prefs() { return *prefs_; }
    DiskSaveDirectory& saves() { return *saves_; }
    WriteKeeper& keeper() { return keeper_; }

    void poll() override;
    void flush() override;
    bool failing() const override { return keeper_.failing(); }
    bool untoldSetAside() override;

  private:
    void finishLeftJournal(const std::string& root, Log& log);
    DiskFileWriter diskWriter_;
    SteadyRealTime steadyTime_;
    const RealTime& time_;
    WriteKeeper keeper_;
    std::unique_ptr<FilePreferenceStore> prefs_;
    std::unique_ptr<DiskSaveDirectory> saves_;
    bool journalSetAside_ = false;
    size_t toldSetAside_ = 0;
};

}  // namespace engine
