/*
 * Holds file content the disk has not taken, in two places: pending_ for files written singly and
 * together_ for at most one transaction. A path is never in both, because join() takes it out of
 * pending_ and later writes or removals of a transaction's file go through join() again. Every
 * change to the transaction ends in settle(), which runs the steps and drops it only when the last
 * one succeeds. Retries repeat the same calls from memory.
 */
#include "engine/write_keeper.h"

#include "engine/journal.h"

namespace engine {

namespace {

void logWrittenAgain(Log& log, const std::string& path) {
    log.line("Wrote " + path + " again after failed writes");
}

// "data/a" gives "data"; a bare name gives ".".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

std::string listed(const std::set<std::string>& paths) {
    std::string out;
    for (const std::string& p : paths)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

}  // namespace

WriteKeeper::WriteKeeper(FileWriter& writer, const RealTime& time, Log& log,
                         std::string journalPath)
    : writer_(writer),
      time_(time),
      log_(log),
      journal_(std::move(journalPath)),
      root_(folderOf(journal_)) {}

// Must run before anything is added to pending_ or together_, since failing() looks at both. Only
// the first failure starts the wait, so further ones do not put the retry off.
void WriteKeeper::startRetryClock() {
    if (!failing()) lastTry_ = time_.seconds();
}

// For a file in the held transaction, the result speaks for the whole transaction, which is tried
// again at once.
bool WriteKeeper::write(const std::string& path, std::span<const uint8_t> bytes) {
    if (inTransaction(path)) {
        join({{path, std::vector<uint8_t>(bytes.begin(), bytes.end())}});
        return settle();
    }
    if (writer_.writeAtomic(path, bytes)) {
        // The older kept content has to go, or the next retry would put it over what was just
        // written.
        if (pending_.erase(path) > 0) logWrittenAgain(log_, path);
        return true;
    }
    startRetryClock();
    // An existing entry stays and only its bytes are replaced, so a file failing repeatedly is
    // logged once but keeps its newest content.
    auto [it, first] = pending_.try_emplace(path);
    it->second.assign(bytes.begin(), bytes.end());
    if (first)
        log_.line("Could not write " + path + "; keeping its latest content and trying again");
    return false;
}

// Merges with a transaction still held, so old and new changes reach the disk as one; for a path
// named twice, the last change wins.
bool WriteKeeper::writeTogether(std::vector<FileChange> changes) {
    if (changes.empty()) return true;
    join(std::move(changes));
    return settle();
}

// The flag is set after join(), which clears it, so settle() skips writing the journal. This holds
// only while the journal on the disk covers every file in together_. An empty list still gets the
// journal removed.
bool WriteKeeper::finishJournal(std::vector<FileChange> changes) {
    join(std::move(changes));
    together_->journalWritten = true;
    return settle();
}

void WriteKeeper::join(std::vector<FileChange> changes) {
    startRetryClock();
    if (!together_) together_.emplace();
    // Carrying the path into told keeps its failure from being logged a second time.
    for (FileChange& c : changes) {
        // A file kept from a refused single write now goes with the transaction.
        if (pending_.erase(c.path) > 0) together_->told.insert(c.path);
        together_->files[c.path] = std::move(c.bytes);
    }
    together_->journalWritten = false;  // the journal on the disk, if any, is older
}

// Journal, files, journal removed; stops at the first step the disk refuses, keeping it all.
bool WriteKeeper::settle() {
    // Needs together_ to be set. A retry goes through all files again, including those already
    // replaced or removed, so it relies on remove() reporting success for a file already gone.
    KeptTransaction& t = *together_;
    if (!t.journalWritten) {
        std::vector<JournalEntry> entries;
        // Cuts the root and its slash by length alone: with root "data", "data/saves/a" becomes
        // "saves/a". Each path must therefore begin with the root.
        for (const auto& [path, bytes] : t.files)
            entries.push_back({path.substr(root_.size() + 1), bytes});
        if (!writer_.writeAtomic(journal_, encodeJournal(entries))) return settleFailed();
        writer_.syncFolder(root_);  // the journal is down before any file is replaced
        t.journalWritten = true;
    }
    std::set<std::string> folders;
    for (const auto& [path, bytes] : t.files) {
        const bool done = bytes ? writer_.writeAtomic(path, *bytes) : writer_.remove(path);
        if (!done) return settleFailed();
        folders.insert(folderOf(path));
    }
    for (const std::string& folder : folders)
        writer_.syncFolder(folder);  // every file is replaced before the journal goes
    if (!writer_.remove(journal_)) return settleFailed();
    // Anything in told means a failure was logged earlier, so the recovery is logged too, naming
    // all files of the transaction. Success at the first try stays silent.
    if (!t.told.empty()) {
        std::set<std::string> all;
        for (const auto& [path, bytes] : t.files)
            all.insert(path);
        log_.line("Wrote " + listed(all) + " again after failed writes");
    }
    together_.reset();
    return true;
}

// Names only files not yet told: if a was logged and b joined later, just b appears. Returns false
// so that settle() can return it directly.
bool WriteKeeper::settleFailed() {
    KeptTransaction& t = *together_;
    std::set<std::string> untold;
    for (const auto& [path, bytes] : t.files)
        if (!t.told.count(path)) untold.insert(path);
    if (!untold.empty())
        log_.line("Could not write " + listed(untold) +
                  " as one change; keeping their latest content and trying again");
    t.told.insert(untold.begin(), untold.end());
    return false;
}

bool WriteKeeper::inTransaction(const std::string& path) const {
    return together_ && together_->files.count(path) > 0;
}

bool WriteKeeper::remove(const std::string& path) {
    // Worked out before anything changes. A file whose removal is already held counts as absent,
    // even if the disk still has it.
    const bool there = pending(path) || (!removalPending(path) && entryExists(path));
    if (inTransaction(path)) {
        join({{path, std::nullopt}});
        settle();
        return there;
    }
    // Dropped so that a later retry cannot bring the file back.
    pending_.erase(path);
    writer_.remove(path);
    return there;
}

// Null also stands for a held removal; removalPending() tells the two apart. The pointer leads
// into the keeper's own maps, so use it before the next write, removal or retry.
const std::vector<uint8_t>* WriteKeeper::pending(const std::string& path) const {
    if (inTransaction(path)) {
        const auto& bytes = together_->files.at(path);
        return bytes ? &*bytes : nullptr;
    }
    auto it = pending_.find(path);
    return it == pending_.end() ? nullptr : &it->second;
}

bool WriteKeeper::removalPending(const std::string& path) const {
    return inTransaction(path) && !together_->files.at(path).has_value();
}

void WriteKeeper::retryWhenDue() {
    if (!failing() || time_.seconds() - lastTry_ < kRetrySeconds) return;
    retryNow();
}

bool WriteKeeper::retryNow() {
    // Set even if the tries below fail, so the next one is due a full kRetrySeconds later.
    lastTry_ = time_.seconds();
    if (together_) settle();
    // One refused file does not hold up the others; erase() hands back the next entry, so the loop
    // advances by itself only on failure.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (writer_.writeAtomic(it->first, it->second)) {
            logWrittenAgain(log_, it->first);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    return !failing();
}

// Files whose removal is held are left out, as they have no content waiting.
std::vector<std::string> WriteKeeper::pendingPaths() const {
    std::set<std::string> paths;
    for (const auto& [path, bytes] : pending_)
        paths.insert(path);
    if (together_)
        for (const auto& [path, bytes] : together_->files)
            if (bytes) paths.insert(path);
    return {paths.begin(), paths.end()};
}

}  // namespace engine
