/*
 * Holds one buffer for each path whose latest write failed, until a successful write, a retry or
 * forget() removes it. write() fills the map, pending() lends out its content, and the retry
 * methods empty it. An empty map means that nothing is waiting.
 */
#include "engine/write_keeper.h"

namespace engine {

namespace {

void logWrittenAgain(Log& log, const std::string& path) {
    log.line("Wrote " + path + " again after failed writes");
}

}  // namespace

bool WriteKeeper::write(const std::string& path, std::span<const uint8_t> bytes) {
    if (writer_.writeAtomic(path, bytes)) {
        if (pending_.erase(path) > 0) logWrittenAgain(log_, path);
        return true;
    }
    auto [it, first] = pending_.try_emplace(path);
    // Newer content replaces the older, so a retry cannot bring back a stale version.
    it->second.assign(bytes.begin(), bytes.end());
    if (first) {
        log_.line("Could not write " + path + "; keeping its latest content and trying again");
        // Starts the wait only when the map was empty; further failed writes do not postpone a
        // retry already due.
        if (pending_.size() == 1) lastTry_ = time_.seconds();
    }
    return false;
}

const std::vector<uint8_t>* WriteKeeper::pending(const std::string& path) const {
    auto it = pending_.find(path);
    return it == pending_.end() ? nullptr : &it->second;
}

void WriteKeeper::forget(const std::string& path) {
    pending_.erase(path);
}

void WriteKeeper::retryWhenDue() {
    if (pending_.empty() || time_.seconds() - lastTry_ < kRetrySeconds) return;
    retryNow();
}

bool WriteKeeper::retryNow() {
    lastTry_ = time_.seconds();
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (writer_.writeAtomic(it->first, it->second)) {
            logWrittenAgain(log_, it->first);
            // erase() gives the next entry, and a file that fails again does not keep the others
            // from their turn.
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    return pending_.empty();
}

std::vector<std::string> WriteKeeper::pendingPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : pending_)
        paths.push_back(path);
    return paths;
}

}  // namespace engine
