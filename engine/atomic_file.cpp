#include "engine/atomic_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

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

// Creates a new temporary file beside `path`, NAME.XXXXXX.tmp with the Xs made unique; never
// an existing one, so a second writer (another copy of the game) cannot truncate ours.
int createTemp(const std::string& path, std::string& temp) {
    const std::string pattern = path + ".XXXXXX" + kTempSuffix;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkostemps(name.data(), static_cast<int>(std::strlen(kTempSuffix)), O_CLOEXEC);
    temp = name.data();
    return fd;
}

}  // namespace

bool writeFileAtomic(const std::string& path, std::span<const uint8_t> bytes,
                     std::optional<size_t> crashAfterBytes) {
    std::string temp;
    int fd = createTemp(path, temp);
    if (fd < 0) return false;
    if (crashAfterBytes && *crashAfterBytes < bytes.size()) {
        writeAll(fd, bytes.data(), *crashAfterBytes);
        ::close(fd);
        return false;
    }
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
