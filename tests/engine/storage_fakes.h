// A disk for tests of the data directory: writes reach the real temporary folder unless the disk
// is set to refuse them (full or read-only), and every write asked for is remembered.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "headless/host.h"

namespace storagetest {

// A data directory of the test's own, removed at its end.
class TempData {
  public:
    TempData() : root(headless::makeTempDir("marubel-storage")) {
        std::filesystem::create_directories(root + "/prefs");
        std::filesystem::create_directories(root + "/saves");
    }
    ~TempData() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    std::string prefs() const { return root + "/prefs/preferences.json"; }
    std::string save(const std::string& name) const { return root + "/saves" + name; }
    std::string root;
};

class FakeDisk : public engine::FileWriter {
  public:
    bool writeAtomic(const std::string& path, std::span<const uint8_t> bytes) override {
        latest[path].assign(bytes.begin(), bytes.end());
        ++asked[path];
        const bool refuse = refusing || refused.count(path) > 0 ||
                            (flakyEvery > 0 && ++flakyCount % flakyEvery != 0);
        if (refuse) return false;
        ++written[path];
        return real_.writeAtomic(path, bytes);
    }
    bool remove(const std::string& path) override {
        return !refusing && refused.count(path) == 0 && real_.remove(path);
    }
    bool refusing = false;          // every write fails, as on a full or read-only disk
    int flakyEvery = 0;             // when set, only every n-th write succeeds
    std::set<std::string> refused;  // writes to these files fail
    std::map<std::string, std::vector<uint8_t>> latest;  // the last content asked for, per file
    std::map<std::string, int> asked, written;

  private:
    engine::DiskFileWriter real_;
    int flakyCount = 0;
};

// A disk whose game is killed after a number of file changes: the first `changes` writes and
// removals reach the disk, nothing after them does.
class KilledDisk : public engine::FileWriter {
  public:
    explicit KilledDisk(int changes) : left_(changes) {}
    bool writeAtomic(const std::string& path, std::span<const uint8_t> bytes) override {
        return --left_ >= 0 && real_.writeAtomic(path, bytes);
    }
    bool remove(const std::string& path) override { return --left_ >= 0 && real_.remove(path); }
    bool killed() const { return left_ < 0; }

  private:
    int left_;
    engine::DiskFileWriter real_;
};

inline std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline size_t linesStartingWith(const std::vector<std::string>& lines, const std::string& start) {
    size_t n = 0;
    for (const auto& l : lines)
        n += l.starts_with(start);
    return n;
}

// Puts something that is not a regular file at `path`.
enum class Intruder { directory, pipe, deviceLink };

inline void plant(Intruder kind, const std::string& path) {
    switch (kind) {
        case Intruder::directory:
            std::filesystem::create_directories(path + "/inner");
            break;
        case Intruder::pipe:
            ::mkfifo(path.c_str(), 0644);
            break;
        case Intruder::deviceLink:
            std::filesystem::create_symlink("/dev/zero", path);
            break;
    }
}

inline std::string nameOf(Intruder kind) {
    switch (kind) {
        case Intruder::directory:
            return "Directory";
        case Intruder::pipe:
            return "Pipe";
        case Intruder::deviceLink:
            return "LinkToDevZero";
    }
    return "";
}

}  // namespace storagetest
