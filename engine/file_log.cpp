/*
 * Appends lines to a file through a descriptor and renames the file aside when the next line would
 * pass the limit. The state hangs on fd_: while it is -1, lines reach only the echo stream.
 * Opening sets it together with size_, and a failure closes it for the rest of the run, since
 * nothing opens the file again.
 */
#include "engine/file_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

FileLog::FileLog(const std::string& folder, std::ostream* echo, std::ostream& problems,
                 size_t limitBytes)
    : path_((std::filesystem::path(folder) / kFileName).string()),
      echo_(echo),
      problems_(problems),
      limit_(limitBytes) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    openFile();
}

FileLog::~FileLog() {
    if (fd_ >= 0) ::close(fd_);
}

// Appends to what the last runs left; never follows a link and never waits on a pipe.
bool FileLog::openFile() {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                 0644);
    if (fd_ < 0) {
        fail(std::strerror(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        fail("not a regular file");
        return false;
    }
    // Counts what earlier runs left, so the limit holds for the file and not for one run.
    size_ = static_cast<size_t>(st.st_size);
    return true;
}

void FileLog::turnOver() {
    ::close(fd_);
    // Cleared before the rename, so that fail() does not close the same descriptor twice.
    fd_ = -1;
    const std::string older = path_ + ".1";
    if (std::rename(path_.c_str(), older.c_str()) != 0) {
        fail("cannot rename it to " + older + ": " + std::strerror(errno));
        return;
    }
    openFile();
}

void FileLog::line(std::string_view text) {
    if (echo_) {
        *echo_ << text << '\n';
        echo_->flush();
    }
    if (fd_ < 0) return;
    std::string out(text);
    out += '\n';
    // With a limit of 100 and 95 bytes held, a 10-byte line turns the file over first. An empty
    // file takes a line of any length, as turning over would gain no room.
    if (size_ > 0 && size_ + out.size() > limit_) {
        turnOver();
        if (fd_ < 0) return;
    }
    size_t done = 0;
    while (done < out.size()) {
        const ssize_t n = ::write(fd_, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fail(std::strerror(errno));
            return;
        }
        done += static_cast<size_t>(n);
    }
    size_ += done;
}

void FileLog::fail(const std::string& what) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (failed_) return;
    failed_ = true;
    problems_ << "marubel: cannot keep the log in " << path_ << " (" << what
              << "); --verbose shows it on the terminal\n";
    problems_.flush();
}

}  // namespace engine
