// One game per data directory: a run holds an exclusive lock on DATA/lock for as long as it
// lives, so a second copy started on the same folder learns it at once and can leave before
// it reads or writes anything. The lock goes with the process (a killed game leaves none).
#pragma once

#include <optional>
#include <string>

namespace engine {

class FolderLock {
  public:
    static constexpr const char* kLockName = "lock";

    // Takes the lock of the data directory `root` (making the folder if needed). When another
    // running copy holds it, returns nothing and says so in `holder` ("process 1234"). A folder
    // where no lock can be made at all (read-only) is not refused: the game then runs as on any
    // failing disk.
    static std::optional<FolderLock> take(const std::string& root, std::string* holder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace engine
