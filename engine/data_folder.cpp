/*
 * Opens one run's data directory and ties its two stores to a shared write keeper. The constructor
 * makes the folders, settles a leftover journal, clears temporary files and then builds the
 * stores; the journal must come first because the preference store loads as it is built. After
 * that, polling and flushing serve the preferences, the buffered saves and the keeper's retries,
 * in that order.
 */
#include "engine/data_folder.h"

#include <filesystem>

#include "engine/journal.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void removeTemps(const std::string& folder, Log& log) {
    for (const std::string& name : removeLeftoverTemps(folder))
        log.line("Removed " + folder + "/" + name + ", left by a write that did not finish");
}

// The journal names only files of this data directory: the preference store, or a plain file
// name in saves/. Anything else (a path that climbs out, a folder) makes it a damaged journal.
bool isDataFile(const std::string& name) {
    if (name == "prefs/preferences.json") return true;
    if (!name.starts_with("saves/")) return false;
    const std::string file = name.substr(6);
    // The explicit length 2 keeps the zero byte in the search set; a plain C string would end
    // before it and let a name with an embedded zero pass.
    return !file.empty() && file != "." && file != ".." &&
           file.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

}  // namespace

// Members are initialised in their declared order, so the clock is bound before the keeper that
// takes it.
DataFolder::DataFolder(const std::string& root, Log& log, FileWriter* writer, const RealTime* time)
    : time_(time ? *time : steadyTime_),
      keeper_(writer ? *writer : diskWriter_, time_, log, root + "/" + kJournalName) {
    std::error_code ec;
    fs::create_directories(root + "/prefs", ec);
    fs::create_directories(root + "/saves", ec);
    finishLeftJournal(root, log);
    removeTemps(root, log);
    removeTemps(root + "/prefs", log);
    removeTemps(root + "/saves", log);
    prefs_ = std::make_unique<FilePreferenceStore>(root + "/prefs/preferences.json", keeper_, time_,
                                                   log);
    saves_ = std::make_unique<DiskSaveDirectory>(root + "/saves", keeper_, prefs_.get(), &time_);
}

void DataFolder::finishLeftJournal(const std::string& root, Log& log) {
    const std::string path = keeper_.journalPath();
    FileRead file = readRegularFile(path, kMaxJournalBytes);
    if (file.status == ReadStatus::missing) return;
    std::string problem = file.problem;
    if (file.status == ReadStatus::ok) {
        if (auto entries = decodeJournal(file.bytes, &problem)) {
            std::vector<FileChange> changes;
            for (JournalEntry& e : *entries) {
                if (!isDataFile(e.name)) {
                    problem = "it names " + e.name + ", which is not a file of the game";
                    break;
                }
                changes.push_back({root + "/" + e.name, std::move(e.bytes)});
            }
            // The counts differ when the loop stopped at a bad name, so a journal with one bad
            // entry among three is not applied even in part.
            if (changes.size() == entries->size()) {
                log.line("Finishing the change of " + std::to_string(changes.size()) +
                         " files that a stop interrupted, recorded in " + path);
                keeper_.finishJournal(std::move(changes));
                return;
            }
        }
    }
    const std::string aside = asideName(path, entryExists);
    std::error_code ec;
    fs::rename(path, aside, ec);
    journalSetAside_ = true;
    std::string fate = "kept as " + aside;
    // If the rename fails, the journal is deleted instead, so that the next start does not meet it
    // again.
    if (ec) fate = fs::remove(path, ec) ? "removed it" : "could not set it aside";
    log.line("Journal " + path + " cannot be read (" + problem + "); " + fate +
             ", its files keep the state before that change");
}

DataFolder::~DataFolder() {
    flush();
}

bool DataFolder::untoldSetAside() {
    // The journal flag adds one to the total. Comparing totals reports a new case once: a total of
    // 1 gives true, then false until it reaches 2.
    const size_t setAside = saves_->setAsideCount() + prefs_->setAside() + journalSetAside_;
    if (setAside == toldSetAside_) return false;
    toldSetAside_ = setAside;
    return true;
}

void DataFolder::poll() {
    prefs_->writeWhenDue();
    saves_->writeBehindWhenDue();
    keeper_.retryWhenDue();
}

void DataFolder::flush() {
    prefs_->flush();
    saves_->writeBehindNow();
    keeper_.retryNow();
}

}  // namespace engine
