/*
 * Replaces a file by way of a temporary sibling, so the target changes only in the final rename.
 */
#include "engine/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/file_io.h"

namespace engine {
namespace {

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        // write may accept fewer bytes than asked, so the loop carries on from where it stopped.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool writeFileAtomic(const std::string& path, std::span<const uint8_t> bytes,
                     std::optional<size_t> crashAfterBytes) {
    const std::string temp = path + kTempSuffix;
    // O_TRUNC empties a leftover temporary file, and O_NOFOLLOW refuses a symbolic link in its
    // place.
    int fd = ::open(temp.c_str(),
                    O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    if (crashAfterBytes && *crashAfterBytes < bytes.size()) {
        writeAll(fd, bytes.data(), *crashAfterBytes);
        ::close(fd);
        return false;
    }
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // close stands on the left so that it runs even after a failed write.
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
