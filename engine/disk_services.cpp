/*
 * Keeps preferences and save files, either in memory or in a folder on the disk. A preference
 * change updates a map and is reported through changed(), where the file store starts one of two
 * timers; when one runs out, or on a flush, the whole map goes to the write keeper as JSON. The
 * disk save directory buffers written-behind files and passes other writes to the same keeper.
 * Content may therefore be newer in the buffer or the keeper than on the disk, and look-ups ask
 * them in that order. A commit hands save changes and unsaved preferences to the keeper as one
 * group.
 */
#include "engine/disk_services.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "engine/atomic_file.h"
#include "engine/file_io.h"

namespace engine {

namespace fs = std::filesystem;

// The stored type must match: a key set as a float gives the fallback here, with no conversion.
// The float and string getters follow the same rule.
int MemoryPreferenceStore::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
}

float MemoryPreferenceStore::getFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<float>(it->second)) return fallback;
    return std::get<float>(it->second);
}

std::string MemoryPreferenceStore::getString(const std::string& key,
                                             const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
    return std::get<std::string>(it->second);
}

// The change is reported after the map holds it, and also when the new value equals the old one.
void MemoryPreferenceStore::set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    changed(key);
}

void MemoryPreferenceStore::deleteKey(const std::string& key) {
    // Deleting a key that is not there reports no change, so it causes no write.
    if (values_.erase(key) > 0) changed(key);
}

void MemoryPreferenceStore::deleteAll() {
    values_.clear();
    changed("");
}

std::vector<std::string> MemoryPreferenceStore::keys() const {
    std::vector<std::string> out;
    for (const auto& [key, value] : values_)
        out.push_back(key);
    return out;
}

namespace {

// The store as one JSON object of {"t": kind, "v": value} entries.
std::string storeText(const std::map<std::string, MemoryPreferenceStore::Value>& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        // A value holds one of the three types, so just one of these lines writes the entry. The
        // kind is stored because JSON alone would not tell a float from an int for certain.
        if (auto* i = std::get_if<int>(&value)) doc[key] = {{"t", "i"}, {"v", *i}};
        if (auto* f = std::get_if<float>(&value)) doc[key] = {{"t", "f"}, {"v", *f}};
        if (auto* s = std::get_if<std::string>(&value)) doc[key] = {{"t", "s"}, {"v", *s}};
    }
    return doc.dump(1);
}

// The entries of a parsed store; entries of an unknown kind or out of range are left out.
void readEntries(const nlohmann::json& doc,
                 std::map<std::string, MemoryPreferenceStore::Value>& values) {
    for (const auto& [key, entry] : doc.items()) {
        if (!entry.is_object() || !entry.contains("v") || !entry.contains("t")) continue;
        const auto& v = entry["v"];
        const auto& t = entry["t"];
        const std::string kind = t.is_string() ? t.get<std::string>() : "";
        if (kind == "i" && v.is_number_integer()) {
            // The parser keeps non-negative integers as unsigned, so they are compared as such:
            // 3000000000 is above INT32_MAX and is left out, while -5 takes the signed branch and
            // fits.
            const bool fits = v.is_number_unsigned()
                                  ? v.get<uint64_t>() <= uint64_t{INT32_MAX}
                                  : v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX;
            if (fits) values[key] = static_cast<int>(v.get<int64_t>());
        }
        // Integers are accepted too, so an "f" entry holding 5 loads as 5.0.
        if (kind == "f" && v.is_number()) values[key] = v.get<float>();
        if (kind == "s" && v.is_string()) values[key] = v.get<std::string>();
    }
}

}  // namespace

FilePreferenceStore::FilePreferenceStore(std::string path, WriteKeeper& keeper,
                                         const RealTime& time, Log& log)
    : path_(std::move(path)), keeper_(keeper), time_(time), log_(log) {
    load();
}

FilePreferenceStore::~FilePreferenceStore() {
    flush();
}

// Runs from the constructor and fills the map directly, so loading does not mark anything as
// unsaved. A missing file leaves the store empty, and the getters then answer their fallbacks.
void FilePreferenceStore::load() {
    // A transaction the disk refused at start (finishing a journal) holds the latest content.
    if (keeper_.removalPending(path_)) return;
    FileRead file;
    if (const auto* kept = keeper_.pending(path_)) {
        file = FileRead{ReadStatus::ok, *kept, {}};
    } else {
        file = readRegularFile(path_, kMaxFileBytes);
    }
    if (file.status == ReadStatus::missing) return;
    std::string problem = file.problem;
    if (file.status == ReadStatus::ok) {
        // The last argument turns exceptions off, so bad text comes back as a discarded value,
        // tested below.
        auto doc = nlohmann::json::parse(file.bytes.begin(), file.bytes.end(), nullptr, false);
        // The parser stops at a zero byte as at the end of a C string; JSON text never holds one,
        // so whatever follows it is damage, not the end of the store.
        const bool zeroByte =
            std::find(file.bytes.begin(), file.bytes.end(), 0) != file.bytes.end();
        if (!zeroByte && !doc.is_discarded() && doc.is_object()) {
            readEntries(doc, values_);
            return;
        }
        problem = "not a JSON object";
    }
    const std::string aside = asideName(path_, entryExists);
    std::error_code ec;
    // The unreadable file must move away before the next flush, which would replace it at this
    // path.
    fs::rename(path_, aside, ec);
    setAside_ = true;
    log_.line("Preference store " + path_ + " cannot be read (" + problem + "); " +
              (ec ? "could not set it aside" : "kept as " + aside) + ", using defaults");
}

// Each timer starts at the first unsaved change and later changes leave it alone, so a key set
// every second cannot keep putting the write off. Slow keys have their own timer and do not start
// the ordinary one.
void FilePreferenceStore::changed(const std::string& key) {
    if (slowKeys_.count(key)) {
        if (!slowUnsaved_) slowSince_ = time_.seconds();
        slowUnsaved_ = true;
        return;
    }
    if (!unsaved_) unsavedSince_ = time_.seconds();
    unsaved_ = true;
}

// Either timer sends the whole map, so an ordinary change that falls due takes waiting slow keys
// along and both start afresh.
void FilePreferenceStore::writeWhenDue() {
    const double now = time_.seconds();
    if ((unsaved_ && now - unsavedSince_ >= kWriteBehindSeconds) ||
        (slowUnsaved_ && now - slowSince_ >= kSlowWriteSeconds))
        flush();
}

void FilePreferenceStore::flush() {
    if (!unsaved()) return;
    // A refused write stays with the keeper, which retries the latest content.
    keeper_.write(path_, takeUnsaved());
}

// Clears both marks, so the caller must hand the returned text to the keeper; otherwise these
// changes would wait for the next change to be written.
std::vector<uint8_t> FilePreferenceStore::takeUnsaved() {
    unsaved_ = slowUnsaved_ = false;
    const std::string text = storeText(values_);
    return {text.begin(), text.end()};
}

DiskSaveDirectory::DiskSaveDirectory(std::string folder, WriteKeeper& keeper,
                                     FilePreferenceStore* prefs, const RealTime* time)
    : folder_(std::move(folder)), keeper_(keeper), prefs_(prefs), time_(time) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
}

// One leading slash is dropped, so "/a" and "a" name the same file. The result is also the key
// used in the buffer and the keeper, which is why lookups go through here.
std::string DiskSaveDirectory::full(const std::string& name) const {
    std::string_view n = name;
    if (!n.empty() && n.front() == '/') n.remove_prefix(1);
    return folder_ + "/" + std::string(n);
}

// The buffer comes first because its content is newer than a waiting removal: a file removed and
// then written behind exists. A waiting removal in turn hides the file still on the disk.
bool DiskSaveDirectory::exists(const std::string& name) const {
    if (behind_.count(full(name))) return true;
    if (keeper_.removalPending(full(name))) return false;
    return keeper_.pending(full(name)) || entryExists(full(name));
}

std::optional<std::vector<uint8_t>> DiskSaveDirectory::read(const std::string& name,
                                                            std::string* problem) const {
    if (auto it = behind_.find(full(name)); it != behind_.end()) return it->second;
    if (const auto* kept = keeper_.pending(full(name))) return *kept;
    if (keeper_.removalPending(full(name))) {
        if (problem) *problem = "no such file";
        return std::nullopt;
    }
    FileRead file = readRegularFile(full(name), kMaxFileBytes);
    if (file.status == ReadStatus::ok) return std::move(file.bytes);
    if (problem) *problem = file.status == ReadStatus::missing ? "no such file" : file.problem;
    return std::nullopt;
}

bool DiskSaveDirectory::writeBehind(const std::string& name, std::span<const uint8_t> bytes) {
    // Without a clock nothing could fall due, so the bytes are written at once.
    if (!time_) return write(name, bytes);
    // The wait counts from the first file to enter the empty buffer. Rewriting a file replaces its
    // bytes but does not extend the wait.
    if (behind_.empty()) behindSince_ = time_->seconds();
    behind_[full(name)].assign(bytes.begin(), bytes.end());
    return true;
}

void DiskSaveDirectory::writeBehindWhenDue() {
    if (!behind_.empty() && time_ && time_->seconds() - behindSince_ >= kWriteBehindSeconds)
        writeBehindNow();
}

void DiskSaveDirectory::writeBehindNow() {
    std::map<std::string, std::vector<uint8_t>> due;
    // The swap empties the buffer before the keeper gets the files, so the next buffered write
    // starts a new wait.
    due.swap(behind_);
    for (const auto& [path, bytes] : due)
        keeper_.write(path, bytes);  // a refused write stays with the keeper
}

bool DiskSaveDirectory::write(const std::string& name, std::span<const uint8_t> bytes) {
    forget(full(name));  // this content is newer
    if (auto crash = crashAfter_) {
        // The simulated crash applies to one write and bypasses the keeper, so the cut-off write
        // is not retried.
        crashAfter_.reset();
        return writeFileAtomic(full(name), bytes, crash);
    }
    return keeper_.write(full(name), bytes);
}

bool DiskSaveDirectory::remove(const std::string& name) {
    // Erased in a statement of its own, so the buffer is cleared whatever the keeper answers. The
    // result is true if either of them had something to remove.
    const bool wasBehind = behind_.erase(full(name)) > 0;  // never reached the disk, perhaps
    return keeper_.remove(full(name)) || wasBehind;
}

bool DiskSaveDirectory::rename(const std::string& from, const std::string& to) {
    // Buffered content for either name goes out first. Otherwise the rename would move an older
    // file, or a later buffered write would replace the renamed one.
    if (behind_.count(full(from)) || behind_.count(full(to))) writeBehindNow();
    if (keeper_.removalPending(full(from))) return false;
    if (const auto* kept = keeper_.pending(full(from))) {
        // The bytes belong to the keeper, so they are copied before remove() and write() act on
        // it.
        const std::vector<uint8_t> bytes = *kept;
        remove(from);
        keeper_.write(full(to), bytes);
        return true;
    }
    std::error_code ec;
    fs::rename(full(from), full(to), ec);
    return !ec;
}

bool DiskSaveDirectory::commit(const std::vector<SaveChange>& changes) {
    std::vector<FileChange> files;
    for (const SaveChange& c : changes) {
        forget(full(c.name));  // the transaction's content is newer
        files.push_back({full(c.name), c.bytes});
    }
    // Unsaved preferences join the same group as the saves, so the two are handed over together.
    // Changes to slow keys alone do not pull the preferences in, but are included when another key
    // does.
    if (prefs_ && prefs_->unsavedBeyondSlowKeys())
        files.push_back({prefs_->path(), prefs_->takeUnsaved()});
    return keeper_.writeTogether(std::move(files));
}

// Merges the disk's regular files, less those awaiting removal, with the paths held by the keeper
// and the buffer. The set drops duplicates and sorts the names, each given with a leading slash:
// with folder "d/saves", the path "d/saves/a" becomes "/a".
std::vector<std::string> DiskSaveDirectory::list() const {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        if (entry.is_regular_file() && !keeper_.removalPending(entry.path().string()))
            names.insert("/" + entry.path().filename().string());
    }
    const std::string prefix = folder_ + "/";
    // The keeper also writes the preference file, so paths outside this folder are passed over.
    for (const std::string& path : keeper_.pendingPaths())
        if (path.starts_with(prefix)) names.insert("/" + path.substr(prefix.size()));
    for (const auto& [path, bytes] : behind_)
        if (path.starts_with(prefix)) names.insert("/" + path.substr(prefix.size()));
    return {names.begin(), names.end()};
}

std::optional<std::vector<uint8_t>> MemorySaveDirectory::read(const std::string& name,
                                                              std::string* problem) const {
    auto it = files_.find(name);
    if (it == files_.end()) {
        if (problem) *problem = "no such file";
        return std::nullopt;
    }
    return it->second;
}

bool MemorySaveDirectory::write(const std::string& name, std::span<const uint8_t> bytes) {
    files_[name].assign(bytes.begin(), bytes.end());
    return true;
}

bool MemorySaveDirectory::rename(const std::string& from, const std::string& to) {
    auto it = files_.find(from);
    if (it == files_.end()) return false;
    files_[to] = std::move(it->second);
    files_.erase(from);
    return true;
}

bool MemorySaveDirectory::commit(const std::vector<SaveChange>& changes) {
    // Changes apply in order, so the last one wins if a name comes twice. A change without bytes
    // means removal, while an empty byte list stores an empty file.
    for (const SaveChange& c : changes) {
        if (c.bytes) {
            files_[c.name] = *c.bytes;
        } else {
            files_.erase(c.name);
        }
    }
    return true;
}

std::vector<std::string> MemorySaveDirectory::list() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files_)
        names.push_back(name);
    return names;
}

}  // namespace engine
