// Writer rules the vectors do not reach: null-run and length-prefix boundaries, texts that are
// not valid UTF-8, and boxed ints between equal texts.

#include "state/nrbf/writer.h"

#include <gtest/gtest.h>

#include "state/nrbf/reader.h"
#include "state/nrbf/records.h"
#include "tests/nrbf/test_data.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using nrbf_test::find;

nrbf::Record untypedList(std::vector<nrbf::Element> elements) {
    return {"SaveDot",
            {{"foodDot", std::optional<nrbf::ObjectList>(nrbf::ObjectList{std::move(elements)})}}};
}

Bytes slice(const Bytes& bytes, std::size_t offset, std::size_t count) {
    count = std::min(count, bytes.size() - std::min(offset, bytes.size()));
    offset = std::min(offset, bytes.size());
    return {bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset + count)};
}

struct NullRunCase {
    std::size_t nulls;
    Bytes run;
};

class NullRunBoundary : public testing::TestWithParam<NullRunCase> {};

// "a", n nulls, "b": the nulls between the texts are one run record.
TEST_P(NullRunBoundary, NullsBetweenElementsAreOneRecord) {
    std::vector<nrbf::Element> elements = {std::string("a")};
    elements.resize(1 + GetParam().nulls);
    elements.emplace_back(std::string("b"));
    const Bytes bytes = nrbf::write(untypedList(elements));
    const std::size_t afterA = find(bytes, {0x01, 'a'}) + 2;
    EXPECT_EQ(slice(bytes, afterA, GetParam().run.size()), GetParam().run);
    EXPECT_EQ(bytes.at(afterA + GetParam().run.size()), 0x06);  // then "b"
    const auto back = nrbf::read(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, untypedList(elements));
}

INSTANTIATE_TEST_SUITE_P(Counts, NullRunBoundary,
                         testing::Values(NullRunCase{1, {0x0A}}, NullRunCase{2, {0x0D, 0x02}},
                                         NullRunCase{255, {0x0D, 0xFF}},
                                         NullRunCase{256, {0x0E, 0x00, 0x01, 0x00, 0x00}},
                                         NullRunCase{257, {0x0E, 0x01, 0x01, 0x00, 0x00}}));

TEST(NullRun, TrailingNullElementsJoinTheSpareCapacity) {
    // ["a", null] has capacity 4: one null element and two spare slots make one run of 3.
    const Bytes bytes = nrbf::write(untypedList({std::string("a"), std::monostate{}}));
    const std::size_t afterA = find(bytes, {0x01, 'a'}) + 2;
    EXPECT_EQ(slice(bytes, afterA, 3), (Bytes{0x0D, 0x03, 0x0B}));
}

class LengthPrefix : public testing::TestWithParam<std::pair<std::size_t, Bytes>> {};

TEST_P(LengthPrefix, CountsBytesSevenBitsAtATime) {
    const auto& [length, prefix] = GetParam();
    const std::string text(length, 'x');
    const nrbf::SaveItemPurchased items{std::vector<std::optional<std::string>>{text}};
    const Bytes bytes = nrbf::encode(items);
    // the first text of the stream: 06, its id, then the prefix
    const std::size_t textRecord = find(bytes, {0x06, 0x05, 0x00, 0x00, 0x00});
    EXPECT_EQ(slice(bytes, textRecord + 5, prefix.size()), prefix);
    EXPECT_EQ(nrbf::decode<nrbf::SaveItemPurchased>(bytes), items);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, LengthPrefix,
                         testing::Values(std::pair<std::size_t, Bytes>{127, {0x7F}},
                                         std::pair<std::size_t, Bytes>{128, {0x80, 0x01}},
                                         std::pair<std::size_t, Bytes>{16383, {0xFF, 0x7F}},
                                         std::pair<std::size_t, Bytes>{16384, {0x80, 0x80, 0x01}}));

TEST(Texts, InvalidUtf8IsWrittenAsReplacementCharacters) {
    const nrbf::SaveDot dots{nrbf::Texts{{"ok\xFF", "\xC3"}}, std::nullopt};
    std::string error;
    const auto back = nrbf::decode<nrbf::SaveDot>(nrbf::encode(dots), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->foodDot, (nrbf::Texts{{"ok\xEF\xBF\xBD", "\xEF\xBF\xBD"}}));
}

TEST(Texts, BoxedIntsNeitherTakeIdsNorBreakTheLastObjectShortcut) {
    // "a" gets id 5 (record 1, library 2, list 3, array 4). The boxed 7 is no object, so the
    // second "a" is still the last object looked up: referred to without using an id, and
    // "b" gets 6.
    const Bytes bytes = nrbf::write(
        untypedList({std::string("a"), std::int32_t{7}, std::string("a"), std::string("b")}));
    const std::size_t afterA = find(bytes, {0x06, 0x05, 0x00, 0x00, 0x00, 0x01, 'a'}) + 7;
    EXPECT_EQ(slice(bytes, afterA, bytes.size() - afterA),
              (Bytes{0x08, 0x08, 0x07, 0x00, 0x00, 0x00, 0x09, 0x05, 0x00, 0x00, 0x00, 0x06, 0x06,
                     0x00, 0x00, 0x00, 0x01, 'b', 0x0B}));
}

}  // namespace
