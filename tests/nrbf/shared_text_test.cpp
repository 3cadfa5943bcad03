// Texts that a stream holds once and names from many cells: every such stream of the game's
// records is read, each cell sharing one copy, and the typed record's own copies stay bounded by
// the stream's size.

#include <gtest/gtest.h>

#include "state/nrbf/reader.h"
#include "state/nrbf/records.h"
#include "state/nrbf/writer.h"
#include "tests/nrbf/test_data.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// SaveChara_one_long_text.bin, written by our writer: all 192 roster cells are one string
// object of 100,000 letters, 102 KB on disk.
TEST(SharedTexts, ARosterWhoseCellsNameOneLongTextIsRead) {
    const Bytes bytes = nrbf_test::loadBytes("SaveChara_one_long_text.bin");
    const std::string cell(100000, 'x');
    const std::vector<std::optional<std::string>> row(16, cell);
    const nrbf::SaveChara roster{row, row, row, row, row, row, row, row, row, row, row, row};
    EXPECT_EQ(nrbf_test::firstDifference(nrbf::encode(roster), bytes), std::string::npos);

    std::string error;
    const auto record = nrbf::read(bytes, &error);
    ASSERT_TRUE(record) << error;
    const nrbf::Text& first = std::get<nrbf::Text>(
        std::get<std::optional<nrbf::ObjectList>>(record->members[0].value)->elements[0]);
    for (const nrbf::Member& member : record->members) {
        const auto& list = std::get<std::optional<nrbf::ObjectList>>(member.value);
        ASSERT_EQ(list->elements.size(), 16u);
        for (const nrbf::Element& element : list->elements)
            EXPECT_TRUE(std::get<nrbf::Text>(element).sharesWith(first)) << member.name;
    }
    EXPECT_EQ(first.str(), cell);
    EXPECT_EQ(nrbf::decode<nrbf::SaveChara>(bytes, &error), roster) << error;
}

// A list of 4,000 cells naming one text of 20,000 letters: 40 KB on disk, 80 MB as the typed
// record's own copies. The reader shares the text; the typed record is refused with a reason.
TEST(SharedTexts, TypedCopiesBeyondTheBoundAreRefused) {
    const nrbf::SaveItemPurchased items{
        std::vector<std::optional<std::string>>(4000, std::string(20000, 'y'))};
    const Bytes bytes = nrbf::encode(items);
    EXPECT_LT(bytes.size(), 45000u);
    std::string error;
    EXPECT_TRUE(nrbf::read(bytes, &error)) << error;
    EXPECT_FALSE(nrbf::decode<nrbf::SaveItemPurchased>(bytes, &error));
    EXPECT_NE(error.find("copied once per element"), std::string::npos) << error;
}

// Distinct texts are charged each by its own bytes: a stream naming many different texts
// still reads, as its bytes hold them all.
TEST(SharedTexts, ManyDistinctTextsAreChargedByWhatTheStreamHolds) {
    std::vector<std::optional<std::string>> cells;
    for (int i = 0; i < 3000; ++i)
        cells.emplace_back(std::to_string(i) + std::string(300, 'z'));
    const nrbf::SaveItemPurchased items{cells};
    std::string error;
    EXPECT_EQ(nrbf::decode<nrbf::SaveItemPurchased>(nrbf::encode(items), &error), items) << error;
}

}  // namespace
