// The services that keep state on the disk: the preference store and the save directory.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/real_time.h"
#include "engine/services.h"
#include "engine/write_keeper.h"

namespace engine {

// The values of a preference store, kept in memory.
class MemoryPreferenceStore : public PreferenceStore {
  public:
    bool hasKey(const std::string& key) const override { return values_.count(key) > 0; }
    int getInt(const std::string& key, int fallback = 0) const override;
    float getFloat(const std::string& key, float fallback = 0) const override;
    std::string getString(const std::string& key, const std::string& fallback = "") const override;
    void setInt(const std::string& key, int value) override { set(key, value); }
    void setFloat(const std::string& key, float value) override { set(key, value); }
    void setString(const std::string& key, const std::string& value) override { set(key, value); }
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    std::vector<std::string> keys() const override;

    using Value = std::variant<int, float, std::string>;

  protected:
    virtual void changed(const std::string& key) {}
    std::map<std::string, Value> values_;

  private:
    void set(const std::string& key, Value value);
};

// A preference store persisted as one small JSON file. Values live in memory and the file is
// written behind the game: kWriteBehindSeconds of real time after the first unsaved change
// (writes in between coalesce into one), kSlowWriteSeconds after it when only keys written
// slowly changed, or at once on flush(). Each write is atomic. The file
// lives outside the save directory, so listing or wiping saves never touches it.
class FilePreferenceStore : public MemoryPreferenceStore {
  public:
    static constexpr double kWriteBehindSeconds = 0.5;
    // How long a change to a key written slowly may wait, when nothing else changed.
    static constexpr double kSlowWriteSeconds = 10;
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // A missing file is an empty store. Anything else that cannot be read (damaged, too large,
    // a directory, a pipe, a device) is set aside as PATH.damaged (then .damaged2, ...) with
    // one log line, and the store starts empty.
    FilePreferenceStore(std::string path, WriteKeeper& keeper, const RealTime& time, Log& log);
    ~FilePreferenceStore() override;

    // Writes the file if a change has waited kWriteBehindSeconds. Called every frame.
    void writeWhenDue();
    // Writes the file now if anything changed since the last write.
    void flush();
    // Changes not yet handed to the disk.
    bool unsaved() const { return unsaved_ || slowUnsaved_; }
    // Changes to keys other than those written slowly: a save transaction takes the store along
    // only then (a clock that alone changed keeps waiting for its own slow write).
    bool unsavedBeyondSlowKeys() const { return unsaved_; }
    void writeSlowly(const std::string& key) override { slowKeys_.insert(key); }
    // The file could not be read at start and was set aside.
    bool setAside() const { return setAside_; }
    // The whole store as its file holds it, now counted as handed to the disk: a save
    // transaction carries it along.
    std::vector<uint8_t> takeUnsaved();
    const std::string& path() const { return path_; }

  private:
    void changed(const std::string& key) override;
    void load();
    std::string path_;
    WriteKeeper& keeper_;
    const RealTime& time_;
    Log& log_;
    bool unsaved_ = false;  // a change written kWriteBehindSeconds after it
    bool setAside_ = false;
    double unsavedSince_ = 0;
    bool slowUnsaved_ = false;  // changes to slow keys only, written kSlowWriteSeconds after
    double slowSince_ = 0;
    std::set<std::string> slowKeys_;
};

// The save directory as a folder on the disk. Writes go through the keeper, which retries
// those the disk refused; reads see the kept content of such a file. A commit is one keeper
// transaction, which also carries the unsaved changes of `prefs` when given (unless only keys
// written slowly changed).
class DiskSaveDirectory : public SaveDirectory {
  public:
    // Save records are a few kilobytes; a file far larger is not one.
    static constexpr size_t kMaxFileBytes = 8 << 20;

    // How long a file written behind may wait for the disk.
    static constexpr double kWriteBehindSeconds = 1.0;

    DiskSaveDirectory(std::string folder, WriteKeeper& keeper, FilePreferenceStore* prefs = nullptr,
                      const RealTime* time = nullptr);
    bool exists(const std::string& name) const override;
    std::optional<std::vector<uint8_t>> read(const std::string& name,
                                             std::string* problem = nullptr) const override;
    bool write(const std::string& name, std::span<const uint8_t> bytes) override;
    bool writeBehind(const std::string& name, std::span<const uint8_t> bytes) override;
    // Writes the files written behind once they have waited kWriteBehindSeconds (every frame),
    // or now.
    void writeBehindWhenDue();
    void writeBehindNow();
    bool remove(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool commit(const std::vector<SaveChange>& changes) override;
    void markSetAside(const std::string& name) override { ++setAside_; }
    std::vector<std::string> list() const override;
    std::string path() const override { return folder_; }
    // How many unreadable files this run has set aside.
    size_t setAsideCount() const { return setAside_; }
    // Tests only: the next write stops after this many bytes, as if the game crashed.
    void crashNextWriteAfter(size_t bytes) { crashAfter_ = bytes; }

  private:
    std::string full(const std::string& name) const;
    void forget(const std::string& path) { behind_.erase(path); }
    std::string folder_;
    WriteKeeper& keeper_;
    FilePreferenceStore* prefs_;
    const RealTime* time_;
    std::map<std::string, std::vector<uint8_t>> behind_;  // by path: the content not written yet
    double behindSince_ = 0;
    size_t setAside_ = 0;
    std::optional<size_t> crashAfter_;
};

// A save directory held in memory, for tests that need no files.
class MemorySaveDirectory : public SaveDirectory {
  public:
    bool exists(const std::string& name) const override { return files_.count(name) > 0; }
    std::optional<std::vector<uint8_t>> read(const std::string& name,
                                             std::string* problem = nullptr) const override;
    bool write(const std::string& name, std::span<const uint8_t> bytes) override;
    bool remove(const std::string& name) override { return files_.erase(name) > 0; }
    bool rename(const std::string& from, const std::string& to) override;
    bool commit(const std::vector<SaveChange>& changes) override;
    std::vector<std::string> list() const override;
    std::string path() const override { return "memory:"; }

  private:
    std::map<std::string, std::vector<uint8_t>> files_;
};

}  // namespace engine
