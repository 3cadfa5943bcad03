// A disk for tests of the data directory: writes reach the real temporary folder unless the disk
// is set to refuse them (full or read-only), and every write asked for is remembered.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/file_io.h"

namespace storagetest {

class FakeDisk : public engine::FileWriter {
  public:
    bool writeAtomic(const std::string& path, std::span<const uint8_t> bytes) override {
        latest[path].assign(bytes.begin(), bytes.end());
        ++asked[path];
        const bool refuse = refusing || (flakyEvery > 0 && ++flakyCount % flakyEvery != 0);
        if (refuse) return false;
        ++written[path];
        return real_.writeAtomic(path, bytes);
    }
    bool refusing = false;  // every write fails, as on a full or read-only disk
    int flakyEvery = 0;     // when set, only every n-th write succeeds
    std::map<std::string, std::vector<uint8_t>> latest;  // the last content asked for, per file
    std::map<std::string, int> asked, written;

  private:
    engine::DiskFileWriter real_;
    int flakyCount = 0;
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
