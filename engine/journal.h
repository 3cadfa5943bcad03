// The journal of one transaction: the new content (or the removal) of every file it changes,
// written as one file before any of them is replaced. A run that was killed between the
// replacements finds it at the next start and finishes them, so the files hold either the state
// before the transaction or the state after it.
//
// Layout: the line "MARUBEL JOURNAL 1\n"; a 32-bit count; per file its name (32-bit length and
// the bytes; relative to the data directory), a kind byte (1: new content, 0: removed) and for
// content a 64-bit length and the bytes; last, a 64-bit FNV-1a checksum of all that precedes it.
// Numbers are little-endian.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct JournalEntry {
    std::string name;                           // relative to the data directory
    std::optional<std::vector<uint8_t>> bytes;  // nothing: the file is removed
    bool operator==(const JournalEntry&) const = default;
};

std::vector<uint8_t> encodeJournal(const std::vector<JournalEntry>& entries);
// The entries, or nothing (with a short reason) when the bytes are not a whole journal.
std::optional<std::vector<JournalEntry>> decodeJournal(std::span<const uint8_t> bytes,
                                                       std::string* problem);

}  // namespace engine
