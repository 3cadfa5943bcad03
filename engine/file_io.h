// The file operations under the data directory, kept small so tests can put a failing disk in
// their place: careful reads that never block and never read without end, and the atomic
// whole-file write behind an interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine {

enum class ReadStatus {
    ok,
    missing,     // nothing by that name
    notRegular,  // a directory, a pipe, a device or a link to one
    tooLarge,    // more bytes than the reader takes
    failed,      // it exists but could not be read
};

struct FileRead {
    ReadStatus status = ReadStatus::missing;
    std::vector<uint8_t> bytes;  // the content when status is ok
    std::string problem;         // a short reason when status is neither ok nor missing
};

// Reads a regular file of at most `maxBytes`. The type is checked before opening and again on
// the open file, which is opened without waiting, so a pipe, a device or a file swapped in
// between is refused rather than blocking the game or filling its memory.
FileRead readRegularFile(const std::string& path, size_t maxBytes);

// True if anything at all stands at `path` (a dangling link too).
bool entryExists(const std::string& path);

// The one way the game changes a file of the data directory. A test may give one that fails as
// a full or read-only disk would, or that stops as a killed game would.
class FileWriter {
  public:
    virtual ~FileWriter() = default;
    // Replaces the file atomically: a crash at any point leaves the old or the new file.
    virtual bool writeAtomic(const std::string& path, std::span<const uint8_t> bytes) = 0;
    // Removes the file; true when nothing stands there any more.
    virtual bool remove(const std::string& path);
    // Makes the renames and removals done in `folder` so far reach the disk before later ones.
    virtual void syncFolder(const std::string& folder);
};

// Writes through writeFileAtomic (temporary file, flush to the disk, rename).
class DiskFileWriter : public FileWriter {
  public:
    bool writeAtomic(const std::string& path, std::span<const uint8_t> bytes) override;
};

// The name a damaged file is kept under: NAME.damaged, else NAME.damaged2, NAME.damaged3, ...,
// the first that `taken` says is free.
std::string asideName(const std::string& name,
                      const std::function<bool(const std::string&)>& taken);

// The suffix of the temporary file an atomic write fills before its rename. The temporary file
// of NAME is NAME.XXXXXX.tmp, created new for each write (never opened over another's), so two
// writers never share one.
inline constexpr const char* kTempSuffix = ".tmp";

// Removes temporary files left in `folder` by writes that a crash interrupted; returns their
// names.
std::vector<std::string> removeLeftoverTemps(const std::string& folder);

}  // namespace engine
