#include "engine/disk_services.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/atomic_file.h"

namespace engine {

namespace fs = std::filesystem;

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

void MemoryPreferenceStore::set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    changed();
}

void MemoryPreferenceStore::deleteKey(const std::string& key) {
    if (values_.erase(key) > 0) changed();
}

void MemoryPreferenceStore::deleteAll() {
    values_.clear();
    changed();
}

std::vector<std::string> MemoryPreferenceStore::keys() const {
    std::vector<std::string> out;
    for (const auto& [key, value] : values_)
        out.push_back(key);
    return out;
}

FilePreferenceStore::FilePreferenceStore(std::string path, std::string* error)
    : path_(std::move(path)) {
    auto bytes = readWholeFile(path_);
    if (!bytes) return;
    auto doc = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        std::error_code ec;
        fs::rename(path_, path_ + ".damaged", ec);
        if (error) *error = "preference store " + path_ + " is damaged; set aside as .damaged";
        return;
    }
    for (const auto& [key, entry] : doc.items()) {
        if (!entry.is_object() || !entry.contains("v")) continue;
        const auto& v = entry["v"];
        std::string kind = entry.value("t", "");
        if (kind == "i" && v.is_number_integer()) values_[key] = v.get<int>();
        if (kind == "f" && v.is_number()) values_[key] = v.get<float>();
        if (kind == "s" && v.is_string()) values_[key] = v.get<std::string>();
    }
}

void FilePreferenceStore::changed() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<int>(&value)) doc[key] = {{"t", "i"}, {"v", *i}};
        if (auto* f = std::get_if<float>(&value)) doc[key] = {{"t", "f"}, {"v", *f}};
        if (auto* s = std::get_if<std::string>(&value)) doc[key] = {{"t", "s"}, {"v", *s}};
    }
    std::string text = doc.dump(1);
    writeFileAtomic(path_, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

DiskSaveDirectory::DiskSaveDirectory(std::string folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
}

std::string DiskSaveDirectory::full(const std::string& name) const {
    std::string_view n = name;
    if (!n.empty() && n.front() == '/') n.remove_prefix(1);
    return folder_ + "/" + std::string(n);
}

bool DiskSaveDirectory::exists(const std::string& name) const {
    std::error_code ec;
    return fs::is_regular_file(full(name), ec);
}

std::optional<std::vector<uint8_t>> DiskSaveDirectory::read(const std::string& name) const {
    return readWholeFile(full(name));
}

bool DiskSaveDirectory::write(const std::string& name, std::span<const uint8_t> bytes) {
    auto crash = crashAfter_;
    crashAfter_.reset();
    return writeFileAtomic(full(name), bytes, crash);
}

bool DiskSaveDirectory::remove(const std::string& name) {
    std::error_code ec;
    return fs::remove(full(name), ec);
}

bool DiskSaveDirectory::rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(full(from), full(to), ec);
    return !ec;
}

std::vector<std::string> DiskSaveDirectory::list() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        if (entry.is_regular_file()) names.push_back("/" + entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<uint8_t>> MemorySaveDirectory::read(const std::string& name) const {
    auto it = files_.find(name);
    if (it == files_.end()) return std::nullopt;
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

std::vector<std::string> MemorySaveDirectory::list() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files_)
        names.push_back(name);
    return names;
}

}  // namespace engine
