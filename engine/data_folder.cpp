/*
 * Opens the two folders under the root, clears unfinished writes out of them, then builds the
 * stores, which share one keeper. Polling and flushing both go through the preference store first,
 * so that a write it hands over and the disk refuses is already with the keeper when the keeper
 * retries.
 */
#include "engine/data_folder.h"

#include <filesystem>

namespace engine {
namespace {

void removeTemps(const std::string& folder, Log& log) {
    for (const std::string& name : removeLeftoverTemps(folder))
        log.line("Removed " + folder + "/" + name + ", left by a write that did not finish");
}

}  // namespace

DataFolder::DataFolder(const std::string& root, Log& log, FileWriter* writer, const RealTime* time)
    : time_(time ? *time : steadyTime_), keeper_(writer ? *writer : diskWriter_, time_, log) {
    // Takes the error in place of an exception; a folder that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(root + "/prefs", ec);
    std::filesystem::create_directories(root + "/saves", ec);
    removeTemps(root + "/prefs", log);
    removeTemps(root + "/saves", log);
    prefs_ = std::make_unique<FilePreferenceStore>(root + "/prefs/preferences.json", keeper_, time_,
                                                   log);
    saves_ = std::make_unique<DiskSaveDirectory>(root + "/saves", keeper_);
}

DataFolder::~DataFolder() {
    flush();
}

void DataFolder::poll() {
    prefs_->writeWhenDue();
    keeper_.retryWhenDue();
}

void DataFolder::flush() {
    prefs_->flush();
    keeper_.retryNow();
}

}  // namespace engine
