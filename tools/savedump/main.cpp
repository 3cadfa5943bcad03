// savedump FILE...: prints each save file as one line of JSON,
//   {"file": ..., "record": "<class name>", "fields": {...}}
// and for a file the game could not load, a one-line reason on stderr. Exits with 1 if any
// file could not be shown or loaded, with 2 on wrong usage.
// savedump --set FILE FIELD INDEX TEXT: sets one text of a list field (a roster row's chapter
// counter, say) and writes the file back whole, for setting up a game to look at.

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "state/nrbf/reader.h"
#include "state/nrbf/records.h"
#include "state/nrbf/writer.h"
#include "tools/savedump/record_json.h"

namespace {

// Control characters (a newline in a path or class name) would break the one-line report.
std::string oneLine(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

void report(const std::string& file, const std::string& problem) {
    std::cerr << "savedump: " << oneLine(file) << ": " << oneLine(problem) << '\n';
}

// The whole file, or nothing and the reason.
std::optional<std::vector<std::uint8_t>> readFile(const std::string& path, std::string& problem) {
    std::error_code status;
    if (std::filesystem::is_directory(path, status)) {
        problem = "is a directory";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    if (in.bad()) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

// Prints one file; returns false if it could not be shown or the game would refuse it.
bool inspect(const std::string& path) {
    std::string error;
    const auto bytes = readFile(path, error);
    if (!bytes) {
        report(path, error);
        return false;
    }
    const std::optional<nrbf::Record> record = nrbf::read(*bytes, &error);
    if (!record) {
        report(path, "damaged or not a save file: " + error);
        return false;
    }
    if (!nrbf::isSaveRecord(*record, &error)) {
        report(path, "unknown record: " + error);
        return false;
    }
    const savedump::Json shown = {
        {"file", path}, {"record", record->className}, {"fields", savedump::fieldsJson(*record)}};
    std::cout << shown.dump(-1, ' ', false, savedump::Json::error_handler_t::replace) << '\n';

    const std::string name = std::filesystem::path(path).filename().string();
    const std::string_view expected = nrbf::recordClassForFile(name);
    if (!expected.empty() && expected != record->className) {
        report(path, "holds a " + record->className + " record, but the game reads " + name +
                         " as " + std::string(expected));
        return false;
    }
    return true;
}

// Sets element `index` of the list field `field` to `text`; false (with the reason) when the
// file is no save, the field no list of texts or the index outside it.
bool setText(const std::string& path, const std::string& field, const std::string& index,
             const std::string& text) {
    std::string error;
    const auto bytes = readFile(path, error);
    std::optional<nrbf::Record> record = bytes ? nrbf::read(*bytes, &error) : std::nullopt;
    if (!record || !nrbf::isSaveRecord(*record, &error)) {
        report(path, bytes ? "damaged or not a save file: " + error : error);
        return false;
    }
    size_t at = 0;
    const auto parsed = std::from_chars(index.data(), index.data() + index.size(), at);
    if (parsed.ec != std::errc() || parsed.ptr != index.data() + index.size()) {
        report(path, "not an index: " + index);
        return false;
    }
    for (nrbf::Member& member : record->members) {
        if (member.name != field) continue;
        if (auto* list = std::get_if<std::optional<nrbf::StringList>>(&member.value);
            list && *list && at < (*list)->elements.size()) {
            (*list)->elements[at] = nrbf::Text(text);
        } else if (auto* objects = std::get_if<std::optional<nrbf::ObjectList>>(&member.value);
                   objects && *objects && at < (*objects)->elements.size()) {
            (*objects)->elements[at] = nrbf::Text(text);
        } else {
            report(path, field + " has no text at " + index);
            return false;
        }
        const std::vector<std::uint8_t> out = nrbf::write(*record);
        const std::string temporary = path + ".savedump";
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(out.data()),
                   static_cast<std::streamsize>(out.size()));
        file.close();
        std::error_code status;
        if (!file || (std::filesystem::rename(temporary, path, status), status)) {
            report(path, "cannot be written");
            return false;
        }
        return true;
    }
    report(path, "has no field " + field);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "--set")
        return setText(argv[2], argv[3], argv[4], argv[5]) ? 0 : 1;
    if (argc < 2) {
        std::cerr << "usage: savedump FILE...\n       savedump --set FILE FIELD INDEX TEXT\n";
        return 2;
    }
    bool allLoaded = true;
    for (int i = 1; i < argc; ++i)
        allLoaded = inspect(argv[i]) && allLoaded;
    return allLoaded ? 0 : 1;
}
