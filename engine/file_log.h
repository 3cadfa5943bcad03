// The game's log kept in its data folder, DATA/marubel.log, so that a played game is quiet on the
// terminal and what it said can still be read afterwards. Each line is appended as it comes, so
// a crash loses nothing already said. The file is bounded: a line that would take it past its
// limit first turns it into marubel.log.1 (replacing the older one) and starts a new file, so
// the two together never hold much more than twice the limit. Lines also go to a stream when one
// is given (--verbose), exactly as they are.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/services.h"

namespace engine {

class FileLog : public Log {
  public:
    static constexpr size_t kLimitBytes = 1024 * 1024;
    static constexpr const char* kFileName = "marubel.log";

    // `folder` is created when missing. A log that cannot be written says so once on `problems`
    // (standard error for the game) and the game goes on without it.
    FileLog(const std::string& folder, std::ostream* echo, std::ostream& problems,
            size_t limitBytes = kLimitBytes);
    ~FileLog() override;
    FileLog(const FileLog&) = delete;
    FileLog& operator=(const FileLog&) = delete;

    void line(std::string_view text) override;
    const std::string& path() const { return path_; }

  private:
    bool openFile();
    void turnOver();
    void fail(const std::string& what);

    std::string path_;
    std::ostream* echo_;
    std::ostream& problems_;
    size_t limit_;
    size_t size_ = 0;
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace engine
