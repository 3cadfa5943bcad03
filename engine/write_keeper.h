// Every file change of the data directory goes through here. A write is tried at once; when it
// fails (a full or read-only disk) the file's latest content stays in memory, the failure is
// logged once for that file, and the write is tried again every few seconds and at quit until
// the disk takes it. Readers of the file get the kept content meanwhile, so the game never sees
// an older state than the one it wrote.
//
// Several files changed by one player action go together as a transaction: their new contents
// are first written as one journal file, then each file is replaced, then the journal removed.
// A kill at any moment leaves the journal or none; the next start finishes a journal it finds
// (DataFolder), so the files hold the state before the action or after it, never a mix. A
// transaction the disk refused is kept and retried as one; a later write to one of its files
// joins it, so the journal never carries an older content over a newer one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "engine/real_time.h"
#include "engine/services.h"

namespace engine {

// One file of a transaction: its new content, or nothing when the file is removed.
struct FileChange {
    std::string path;
    std::optional<std::vector<uint8_t>> bytes;
};

// A transaction the keeper holds until it is wholly on the disk.
struct KeptTransaction {
    std::map<std::string, std::optional<std::vector<uint8_t>>> files;
    bool journalWritten = false;
    std::set<std::string> told;  // files whose failed write has been logged
};

class WriteKeeper {
  public:
    static constexpr double kRetrySeconds = 3;

    // Transactions write their journal at `journalPath`; the files they change lie under the
    // journal's folder, and the journal names them relative to it.
    WriteKeeper(FileWriter& writer, const RealTime& time, Log& log, std::string journalPath);

    // Writes the whole file now. False if the disk refused it: the content is then kept and
    // retried.
    bool write(const std::string& path, std::span<const uint8_t> bytes);
    // Changes every file as one transaction. False if the disk refused any part of it: the
    // whole transaction is then kept and retried as one, and reads see its contents.
    bool writeTogether(std::vector<FileChange> changes);
    // The changes of a journal found at start, whose journal is already on the disk: finished
    // now, or kept and retried like a refused transaction.
    bool finishJournal(std::vector<FileChange> changes);
    // Removes the file (and its kept content). True if something stood under the name.
    bool remove(const std::string& path);
    // The content kept for `path` because its last write failed, or null.
    const std::vector<uint8_t>* pending(const std::string& path) const;
    // A kept transaction removes `path`: it reads as missing until the disk catches up.
    bool removalPending(const std::string& path) const;
    // Retries the kept files when kRetrySeconds have passed since the last try.
    void retryWhenDue();
    // Retries every kept file now. True when nothing is left waiting.
    bool retryNow();
    // Some file's latest content is not on the disk.
    bool failing() const { return !pending_.empty() || together_.has_value(); }
    // Every file whose kept content is not on the disk yet.
    std::vector<std::string> pendingPaths() const;
    const std::string& journalPath() const { return journal_; }

  private:
    bool inTransaction(const std::string& path) const;
    void join(std::vector<FileChange> changes);
    bool settle();
    bool settleFailed();
    void startRetryClock();
    FileWriter& writer_;
    const RealTime& time_;
    Log& log_;
    std::string journal_;
    std::string root_;  // the journal's folder
    std::map<std::string, std::vector<uint8_t>> pending_;
    std::optional<KeptTransaction> together_;
    double lastTry_ = 0;
};

}  // namespace engine
