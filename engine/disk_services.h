// The services that keep state on the disk: the preference store and the save directory.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/services.h"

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

  protected:
    using Value = std::variant<int, float, std::string>;
    virtual void changed() {}
    std::map<std::string, Value> values_;

  private:
    void set(const std::string& key, Value value);
};

// A preference store persisted as one small JSON file, rewritten atomically after each change.
// The file lives outside the save directory, so listing or wiping saves never touches it.
class FilePreferenceStore : public MemoryPreferenceStore {
  public:
    // A missing file is an empty store; a damaged one is set aside and reported through `error`.
    explicit FilePreferenceStore(std::string path, std::string* error = nullptr);

  private:
    void changed() override;
    std::string path_;
};

// The save directory as a folder on the disk.
class DiskSaveDirectory : public SaveDirectory {
  public:
    explicit DiskSaveDirectory(std::string folder);
    bool exists(const std::string& name) const override;
    std::optional<std::vector<uint8_t>> read(const std::string& name) const override;
    bool write(const std::string& name, std::span<const uint8_t> bytes) override;
    bool remove(const std::string& name) override;
    bool rename(const std::string& from, const std::string& to) override;
    std::vector<std::string> list() const override;
    std::string path() const override { return folder_; }
    // Tests only: the next write stops after this many bytes, as if the game crashed.
    void crashNextWriteAfter(size_t bytes) { crashAfter_ = bytes; }

  private:
    std::string full(const std::string& name) const;
    std::string folder_;
    std::optional<size_t> crashAfter_;
};

// A save directory held in memory, for tests that need no files.
class MemorySaveDirectory : public SaveDirectory {
  public:
    bool exists(const std::string& name) const override { return files_.count(name) > 0; }
    std::optional<std::vector<uint8_t>> read(const std::string& name) const override;
    bool write(const std::string& name, std::span<const uint8_t> bytes) override;
    bool remove(const std::string& name) override { return files_.erase(name) > 0; }
    bool rename(const std::string& from, const std::string& to) override;
    std::vector<std::string> list() const override;
    std::string path() const override { return "memory:"; }

  private:
    std::map<std::string, std::vector<uint8_t>> files_;
};

}  // namespace engine
