// Where a screen test puts its screenshots: the folder MARUBEL_SHOTS names, kept for a person to
// look at, or else a temporary folder that goes with the test. Screen tests draw offscreen.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "headless/host.h"

namespace screentest {

class ShotsFolder {
  public:
    explicit ShotsFolder(const std::string& stem) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const char* keep = std::getenv("MARUBEL_SHOTS");
        dir_ = keep ? keep : headless::makeTempDir(stem);
        keep_ = keep != nullptr;
        std::filesystem::create_directories(dir_);
    }
    ~ShotsFolder() {
        if (!keep_) std::filesystem::remove_all(dir_);
    }
    ShotsFolder(const ShotsFolder&) = delete;
    ShotsFolder& operator=(const ShotsFolder&) = delete;
    const std::string& dir() const { return dir_; }

  private:
    std::string dir_;
    bool keep_ = false;
};

}  // namespace screentest
