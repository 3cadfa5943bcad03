// Damaged and hostile input: whatever the bytes, reading never crashes, never reads outside
// them, never allocates for counts the bytes cannot back, and says why it refuses.

#include <gtest/gtest.h>

#include <random>

#include "state/nrbf/reader.h"
#include "state/nrbf/records.h"
#include "state/nrbf/writer.h"
#include "tests/nrbf/test_data.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using nrbf_test::find;
using nrbf_test::loadBytes;
using nrbf_test::splice;

// Vectors covering every record kind the reader handles: primitives only, boxed ints, int lists
// sharing an empty array, typed text lists with null runs, many shared texts.
const char* const damagedSamples[] = {
    "SaveChara_newgame.bin",           "SaveUpgrades_typical.bin", "SaveQueueFood_three.bin",
    "SaveQueueFood_empty.bin",         "SaveFood_unicode.bin",     "SaveFoodExp_gaps.bin",
    "SaveItemPurchased_null_runs.bin", "SaveDot_null_list.bin",    "ExpSave_typical.bin",
};

void expectRefused(const Bytes& stream, const std::string& what) {
    std::string error;
    EXPECT_FALSE(nrbf::read(stream, &error)) << what;
    EXPECT_FALSE(error.empty()) << what;
}

class DamagedSample : public testing::TestWithParam<const char*> {};

TEST_P(DamagedSample, EveryTruncationIsRefused) {
    const Bytes bytes = loadBytes(GetParam());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const Bytes cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        expectRefused(cut, "cut to " + std::to_string(length) + " bytes");
        std::string error;
        EXPECT_FALSE(nrbf::decode<nrbf::SaveUpgrades>(cut, &error));
        EXPECT_FALSE(error.empty());
    }
}

// A changed byte may still leave a valid stream (a letter of a text); then what was read must
// write and read back to the same record. Otherwise there must be a reason.
TEST_P(DamagedSample, ChangedBytesReadConsistentlyOrAreRefused) {
    const Bytes bytes = loadBytes(GetParam());
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        for (const std::uint8_t mask : {0x01, 0x10, 0x80, 0xFF}) {
            Bytes changed = bytes;
            changed[offset] ^= mask;
            std::string error;
            const auto record = nrbf::read(changed, &error);
            if (record) {
                EXPECT_EQ(nrbf::read(nrbf::write(*record)), record) << "offset " << offset;
            } else {
                EXPECT_FALSE(error.empty()) << "offset " << offset;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Vectors, DamagedSample, testing::ValuesIn(damagedSamples));

TEST(Garbage, RandomBytesAreRefused) {
    std::mt19937 random(20240601);
    const Bytes header = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                          0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    for (int round = 0; round < 2000; ++round) {
        Bytes stream = round % 2 == 0 ? Bytes{} : header;
        const std::size_t length = random() % 600;
        for (std::size_t i = 0; i < length; ++i)
            stream.push_back(static_cast<std::uint8_t>(random()));
        expectRefused(stream, "round " + std::to_string(round));
    }
}

TEST(Garbage, EmptyAndTinyInputsAreRefused) {
    expectRefused({}, "empty");
    expectRefused({0x00}, "one byte");
    expectRefused({0x0B}, "message end alone");
}

struct Hostile {
    std::string name;
    Bytes stream;
};

void PrintTo(const Hostile& hostile, std::ostream* out) {
    *out << hostile.name;
}

std::string hostileName(const testing::TestParamInfo<Hostile>& info) {
    return info.param.name;
}

const Bytes maxInt = {0xFF, 0xFF, 0xFF, 0x7F};

// A list of one null whose array and size claim 2^31-1 slots, all covered by one null run:
// valid in form, but far more content than a small file can stand for.
Bytes nullFlood() {
    const nrbf::SaveItemPurchased items{std::vector<std::optional<std::string>>(1)};
    Bytes bytes = nrbf::encode(items);
    const std::size_t array = find(bytes, {0x11});  // the one string array: 11 id 04000000
    bytes = splice(bytes, array + 5, 4, maxInt);
    bytes = splice(bytes, find(bytes, {0x0D, 0x04}, array), 2, {0x0E, 0xFF, 0xFF, 0xFF, 0x7F});
    // _size 1, _version 1 of the list record just before the array
    return splice(bytes, find(bytes, {0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x11}), 4,
                  maxInt);
}

// Objects nested inside member values far deeper than any stack could follow.
Bytes deepNesting(int levels) {
    Bytes bytes = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00,
                   0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x02, 0x00, 0x00, 0x00, 0x01, 'L'};
    for (int level = 0; level < levels; ++level) {
        const auto id = static_cast<std::uint32_t>(level + 3);
        // class "N" with one object-typed member "m" in library 2; its value follows inline
        const Bytes record = {0x05,
                              static_cast<std::uint8_t>(id),
                              static_cast<std::uint8_t>(id >> 8),
                              static_cast<std::uint8_t>(id >> 16),
                              0x00,
                              0x01,
                              'N',
                              0x01,
                              0x00,
                              0x00,
                              0x00,
                              0x01,
                              'm',
                              0x02,
                              0x02,
                              0x00,
                              0x00,
                              0x00};
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    bytes.push_back(0x0A);
    bytes.push_back(0x0B);
    return bytes;
}

std::vector<Hostile> hostileStreams() {
    const Bytes upgrades = loadBytes("SaveUpgrades_typical.bin");
    const Bytes queue = loadBytes("SaveQueueFood_three.bin");
    const Bytes nullRuns = loadBytes("SaveItemPurchased_null_runs.bin");
    const std::size_t intArray = find(queue, {0x0F});
    return {
        {"HugeTextLength", splice(upgrades, 0x5A, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x07})},
        {"MalformedTextLength", splice(upgrades, 0x5A, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
        {"HugeMemberCount", splice(upgrades, 0x67, 4, maxInt)},
        {"NegativeMemberCount", splice(upgrades, 0x67, 4, {0xFF, 0xFF, 0xFF, 0xFF})},
        {"HugeObjectArray", splice(upgrades, 0x169, 4, maxInt)},
        {"NegativeArrayLength", splice(upgrades, 0x169, 4, {0x00, 0x00, 0x00, 0x80})},
        {"HugeIntArray", splice(queue, intArray + 5, 4, maxInt)},
        {"HugeListSize", splice(upgrades, 0x146, 4, maxInt)},
        {"HugeNullRun", splice(nullRuns, find(nullRuns, {0x0E}) + 1, 4, maxInt)},
        {"NullRunLongerThanArray",
         splice(nullRuns, find(nullRuns, {0x0E}) + 1, 4, {0x29, 0x01, 0x00, 0x00})},
        {"NullFlood", nullFlood()},
        {"DeepNesting", deepNesting(100000)},
    };
}

class HostileStream : public testing::TestWithParam<Hostile> {};

TEST_P(HostileStream, IsRefused) {
    expectRefused(GetParam().stream, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Fields, HostileStream, testing::ValuesIn(hostileStreams()), hostileName);

}  // namespace
