// Streams the reference writer does not make but a reader meets: edits of a documented vector
// (SaveUpgrades_typical, whose bytes are laid out offset by offset in the format notes) that
// must either read to the right contents or be refused with a reason.

#include "state/nrbf/reader.h"

#include <gtest/gtest.h>

#include "state/nrbf/records.h"
#include "tests/nrbf/test_data.h"
#include "tools/savedump/record_json.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using nrbf_test::loadBytes;
using nrbf_test::splice;

Bytes upgrades() {
    return loadBytes("SaveUpgrades_typical.bin");
}

Bytes withByte(Bytes bytes, std::size_t offset, std::uint8_t value) {
    bytes.at(offset) = value;
    return bytes;
}

struct Refusal {
    std::string name;
    Bytes stream;
    std::string reason;  // part of the error text
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

std::string refusalName(const testing::TestParamInfo<Refusal>& info) {
    return info.param.name;
}

std::vector<Refusal> refusals() {
    const Bytes base = upgrades();
    // Slot 0 of array 6 ("table update", 18 bytes at 0x184) replaced by a reference to list 3.
    const Bytes listAsElement = splice(base, 0x184, 18, {0x09, 0x03, 0x00, 0x00, 0x00});
    return {
        {"NoHeader", withByte(base, 0x00, 0x01), "serialization header is missing"},
        {"WrongVersion", withByte(base, 0x09, 0x02), "unsupported format version 2.0"},
        {"MissingRoot", withByte(base, 0x01, 0x63), "root object 99 is missing"},
        {"RootIsText", withByte(base, 0x01, 0x07), "root object is not a class record"},
        {"InvalidUtf8", withByte(base, 0x18A, 0xFF), "not valid UTF-8"},
        {"UnknownRecordType", withByte(base, 0x179, 0x12), "record type 0x12"},
        {"UnsupportedBinaryArray", withByte(base, 0x179, 0x07), "record type 0x07"},
        {"UnknownMemberType", withByte(base, 0xAA, 0x09), "unknown member type 9"},
        {"UnsupportedPrimitive", withByte(base, 0xE8, 0x09), "primitive type 9"},
        {"UndefinedLibrary", withByte(base, 0xEA, 0x09), "library 9 is used before"},
        {"DanglingReference", withByte(base, 0xEF, 0x63), "object 99, which the stream does not"},
        {"DuplicateId", withByte(base, 0x197, 0x07), "object id 7 is defined twice"},
        {"IdOfTheLibrary", withByte(base, 0x197, 0x02), "object id 2 is defined twice"},
        {"RootRefersToItself", withByte(base, 0xEF, 0x01), "refers back to object 1"},
        {"ListHoldsItself", withByte(base, 0x142, 0x03), "refers back to object 3"},
        {"ItemsIsAText", withByte(base, 0x158, 0x07), "not an array of the list's element kind"},
        {"ListAsElement", listAsElement, "neither text nor number"},
        {"LayoutFromLaterObject", withByte(base, 0x153, 0x05), "no earlier class record"},
        {"SizeBeyondArray", withByte(base, 0x146, 0x05), "_size 5 outside its array of 4"},
        {"NullRunOverrunsArray", withByte(base, 0x17A, 0x03), "run of 3 nulls overruns the 2"},
        {"EmptyNullRun", withByte(base, 0x17A, 0x00), "invalid count"},
        {"NoMessageEnd", Bytes(base.begin(), base.end() - 1), "ends before its message end"},
    };
}

class RefusedStream : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedStream, NamesTheProblem) {
    std::string error;
    EXPECT_FALSE(nrbf::read(GetParam().stream, &error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Edits, RefusedStream, testing::ValuesIn(refusals()), refusalName);

savedump::Json fieldsOf(const Bytes& stream) {
    std::string error;
    const auto record = nrbf::read(stream, &error);
    EXPECT_TRUE(record) << error;
    return record ? savedump::fieldsJson(*record) : savedump::Json();
}

TEST(AcceptedStream, ListWrittenInlineInsteadOfReferenced) {
    const Bytes base = upgrades();
    // The first list record (0x100, 78 bytes) moved into the member value that refers to it.
    const Bytes list(base.begin() + 0x100, base.begin() + 0x14E);
    const Bytes inlined = splice(splice(base, 0x100, 78, {}), 0xEE, 5, list);
    EXPECT_EQ(fieldsOf(inlined), fieldsOf(base));
}

TEST(AcceptedStream, SharedAndDistinctTextsMixed) {
    const Bytes base = loadBytes("SaveQueueFood_three.bin");
    // The second "espresso" written out in full under a new id instead of referred to.
    const std::size_t reference = nrbf_test::find(base, {0x09, 0x09, 0x00, 0x00, 0x00, 0x0A});
    const Bytes distinct =
        splice(base, reference, 5,
               {0x06, 0x0B, 0x00, 0x00, 0x00, 0x08, 'e', 's', 'p', 'r', 'e', 's', 's', 'o'});
    EXPECT_EQ(fieldsOf(distinct), fieldsOf(base));
}

TEST(AcceptedStream, BytesAfterTheMessageEndAreIgnored) {
    Bytes trailing = upgrades();
    trailing.insert(trailing.end(), {0x00, 0xFF, 0x0B});
    EXPECT_EQ(fieldsOf(trailing), fieldsOf(upgrades()));
}

TEST(AcceptedStream, HugeIdGap) {
    // Text id 11 renumbered to the largest id: the id table must not grow with the id.
    EXPECT_EQ(fieldsOf(splice(upgrades(), 0x1C3, 4, {0xFF, 0xFF, 0xFF, 0x7F})),
              fieldsOf(upgrades()));
}

TEST(AcceptedStream, NullElementBeforeOthers) {
    // disableUpgrade's boxed 2 (6 bytes at 0x16D) replaced by a null: [null, 3] in 4 slots.
    const Bytes edited = splice(upgrades(), 0x16D, 6, {0x0A});
    EXPECT_EQ(fieldsOf(edited)["disableUpgrade"], savedump::Json::parse("[null, 3]"));
    const auto typed = nrbf::decode<nrbf::SaveUpgrades>(edited);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->disableUpgrade, (nrbf::BoxedInts{{std::nullopt, 3}}));
}

TEST(AcceptedStream, MixedUntypedListReadsButIsNoSaveRecord) {
    // activatedUpgrade's first text replaced by a boxed int: a valid stream of the wrong kind.
    const Bytes edited = splice(upgrades(), 0x184, 18, {0x08, 0x08, 0x05, 0x00, 0x00, 0x00});
    const auto record = nrbf::read(edited);
    ASSERT_TRUE(record);
    std::string error;
    EXPECT_FALSE(nrbf::isSaveRecord(*record, &error));
    EXPECT_NE(error.find("activatedUpgrade element 0 is a number"), std::string::npos) << error;
}

}  // namespace
