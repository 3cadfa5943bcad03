/*
 * Turns a list of file changes into one self-checking block of bytes and back. Encoding appends
 * the fields to a growing buffer and closes it with a hash of all before it; decoding checks the
 * opening line and the hash first, then walks the entries with a bounds-checked reader. A failure
 * at any point gives no entries at all. Both directions must keep the same field order and widths.
 */
#include "engine/journal.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kMagic = "MARUBEL JOURNAL 1\n";

uint64_t fnv1a(std::span<const uint8_t> bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    return hash;
}

// Low byte first, whatever the machine's own order: 258 in 4 bytes gives 2, 1, 0, 0.
void putNumber(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

class Reader {
  public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool number(uint64_t& value, int size) {
        if (left() < static_cast<size_t>(size)) return false;
        value = 0;
        for (int i = 0; i < size; ++i)
            value |= uint64_t{bytes_[at_ + i]} << (8 * i);
        at_ += size;
        return true;
    }
    bool take(uint64_t size, std::span<const uint8_t>& out) {
        // Compares with what is left instead of adding size to at_, because a huge 64-bit size
        // from the file could wrap the sum around and pass.
        if (size > left()) return false;
        out = bytes_.subspan(at_, size);
        at_ += size;
        return true;
    }
    size_t left() const { return bytes_.size() - at_; }

  private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

std::optional<std::vector<JournalEntry>> fail(std::string* problem, const char* why) {
    if (problem) *problem = why;
    return std::nullopt;
}

}  // namespace

std::vector<uint8_t> encodeJournal(const std::vector<JournalEntry>& entries) {
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    putNumber(out, entries.size(), 4);
    for (const JournalEntry& e : entries) {
        putNumber(out, e.name.size(), 4);
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.push_back(e.bytes ? 1 : 0);
        if (!e.bytes) continue;
        putNumber(out, e.bytes->size(), 8);
        out.insert(out.end(), e.bytes->begin(), e.bytes->end());
    }
    // The hash is computed before putNumber appends, so it does not cover its own 8 bytes.
    putNumber(out, fnv1a(out), 8);
    return out;
}

std::optional<std::vector<JournalEntry>> decodeJournal(std::span<const uint8_t> bytes,
                                                       std::string* problem) {
    // The 12 are the 4-byte count and the 8-byte checksum. This minimum is what lets the reads of
    // both below go unchecked.
    if (bytes.size() < kMagic.size() + 12 ||
        std::string_view(reinterpret_cast<const char*>(bytes.data()), kMagic.size()) != kMagic)
        return fail(problem, "not a journal");
    const auto body = bytes.first(bytes.size() - 8);
    Reader sum(bytes.last(8));
    uint64_t stored = 0;
    sum.number(stored, 8);
    if (stored != fnv1a(body)) return fail(problem, "its checksum does not match");
    Reader in(body.subspan(kMagic.size()));
    uint64_t count = 0;
    in.number(count, 4);
    std::vector<JournalEntry> entries;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t nameSize = 0, kind = 0, size = 0;
        std::span<const uint8_t> name, content;
        if (!in.number(nameSize, 4) || !in.take(nameSize, name) || !in.number(kind, 1) || kind > 1)
            return fail(problem, "an entry is cut short");
        JournalEntry& e = entries.emplace_back();
        e.name.assign(name.begin(), name.end());
        if (kind == 0) continue;
        if (!in.number(size, 8) || !in.take(size, content))
            return fail(problem, "an entry is cut short");
        e.bytes.emplace(content.begin(), content.end());
    }
    // A count lower than the entries present ends the loop early and is caught here.
    if (in.left() != 0) return fail(problem, "bytes follow the last entry");
    return entries;
}

}  // namespace engine
