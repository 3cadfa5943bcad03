/*
 * Reads regular files within a size bound and makes the small changes to files and folders that
 * the data directory needs. A read checks the path with stat, opens it, checks the descriptor with
 * fstat and then fills a buffer in a loop. A refusal at any of these steps comes back as a
 * FileRead holding a status and no bytes, so no partial content leaves here.
 */
#include "engine/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/atomic_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

FileRead refused(ReadStatus status, std::string problem) {
    return FileRead{status, {}, std::move(problem)};
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Reads at most `maxBytes + 1` bytes, so a file that grew past the bound is seen as too large.
FileRead readOpen(int fd, size_t maxBytes, size_t sizeHint) {
    FileRead out{ReadStatus::ok, {}, {}};
    // The extra byte gives the read that finds the end some room: for a hint of 100 the buffer is
    // 101, one read brings 100 bytes and the next returns 0 without growing it.
    out.bytes.resize(std::min(sizeHint, maxBytes) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == out.bytes.size()) {
            if (filled > maxBytes) return refused(ReadStatus::tooLarge, "larger than it may be");
            // There must be room before each read, because a read of zero bytes returns 0 and
            // would pass for the end of the file. With a bound of 1000 and a hint of 100, a
            // growing file takes the buffer through 101, 202, 404, 808 and 1001, and filling that
            // last size is the refusal above.
            out.bytes.resize(std::min(filled * 2, maxBytes + 1));
        }
        ssize_t n = ::read(fd, out.bytes.data() + filled, out.bytes.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refused(ReadStatus::failed, std::strerror(errno));
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    if (filled > maxBytes) return refused(ReadStatus::tooLarge, "larger than it may be");
    out.bytes.resize(filled);
    return out;
}

}  // namespace

FileRead readRegularFile(const std::string& path, size_t maxBytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        // stat follows links, so a dangling link also gives ENOENT; the lstat in entryExists tells
        // it from an empty place, and it is refused instead of reported missing.
        if (errno == ENOENT && !entryExists(path)) return refused(ReadStatus::missing, "");
        return refused(ReadStatus::notRegular,
                       std::string("cannot be reached: ") + std::strerror(errno));
    }
    if (!S_ISREG(info.st_mode)) return refused(ReadStatus::notRegular, kindOf(info.st_mode));
    if (static_cast<uint64_t>(info.st_size) > maxBytes)
        return refused(ReadStatus::tooLarge, std::to_string(info.st_size) + " bytes");
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return refused(ReadStatus::failed, std::strerror(errno));
    // Checked again on the open file: something else may stand there now.
    FileRead out;
    if (::fstat(fd, &info) != 0) {
        out = refused(ReadStatus::failed, std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        out = refused(ReadStatus::notRegular, kindOf(info.st_mode));
    } else {
        out = readOpen(fd, maxBytes, static_cast<size_t>(info.st_size));
    }
    ::close(fd);
    return out;
}

bool entryExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool FileWriter::remove(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);  // a file, a link or an empty folder; nothing there is no error
    // fs::remove returns false when nothing was there, so success is taken from the error code.
    return !ec;
}

void FileWriter::syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool DiskFileWriter::writeAtomic(const std::string& path, std::span<const uint8_t> bytes) {
    return writeFileAtomic(path, bytes);
}

std::string asideName(const std::string& name,
                      const std::function<bool(const std::string&)>& taken) {
    std::string aside = name + ".damaged";
    // With NAME.damaged and NAME.damaged2 taken, this ends at NAME.damaged3.
    for (int n = 2; taken(aside); ++n)
        aside = name + ".damaged" + std::to_string(n);
    return aside;
}

std::vector<std::string> removeLeftoverTemps(const std::string& folder) {
    std::vector<std::string> removed;
    std::error_code ec;
    const std::string suffix = kTempSuffix;
    // A folder that cannot be opened sets ec and yields no entries, so the result is empty.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= suffix.size() || !name.ends_with(suffix)) continue;
        // Anything but a folder goes (a pipe or a link there would stall the next write); a
        // folder goes only when empty.
        std::error_code removeError;
        if (fs::remove(entry.path(), removeError)) removed.push_back(name);
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(removed.begin(), removed.end());
    return removed;
}

}  // namespace engine
