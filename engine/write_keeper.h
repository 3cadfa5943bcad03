// Every file write of the data directory goes through here. A write is tried at once; when it
// fails (a full or read-only disk) the file's latest content stays in memory, the failure is
// logged once for that file, and the write is tried again every few seconds and at quit until
// the disk takes it. Readers of the file get the kept content meanwhile, so the game never sees
// an older state than the one it wrote.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "engine/real_time.h"
#include "engine/services.h"

namespace engine {

class WriteKeeper {
  public:
    static constexpr double kRetrySeconds = 3;

    WriteKeeper(FileWriter& writer, const RealTime& time, Log& log)
        : writer_(writer), time_(time), log_(log) {}

    // Writes the whole file now. False if the disk refused it: the content is then kept and
    // retried.
    bool write(const std::string& path, std::span<const uint8_t> bytes);
    // The content kept for `path` because its last write failed, or null.
    const std::vector<uint8_t>* pending(const std::string& path) const;
    // The file is gone (removed or renamed): its kept content is dropped.
    void forget(const std::string& path);
    // Retries the kept files when kRetrySeconds have passed since the last try.
    void retryWhenDue();
    // Retries every kept file now. True when nothing is left waiting.
    bool retryNow();
    // Some file's latest content is not on the disk.
    bool failing() const { return !pending_.empty(); }
    std::vector<std::string> pendingPaths() const;

  private:
    FileWriter& writer_;
    const RealTime& time_;
    Log& log_;
    std::map<std::string, std::vector<uint8_t>> pending_;
    double lastTry_ = 0;
};

}  // namespace engine
