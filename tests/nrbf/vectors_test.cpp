// The reference writer's streams: each reads to the contents cases.json lists, and each one the
// game would write itself comes out of the writer byte for byte.

#include <gtest/gtest.h>

#include "state/nrbf/reader.h"
#include "state/nrbf/writer.h"
#include "tests/nrbf/test_data.h"
#include "tools/savedump/record_json.h"

namespace {

using nrbf_test::caseList;
using nrbf_test::caseName;
using nrbf_test::loadBytes;

class VectorRead : public testing::TestWithParam<nlohmann::ordered_json> {};

TEST_P(VectorRead, GivesTheListedContents) {
    const auto& testCase = GetParam();
    std::string error;
    const auto record = nrbf::read(loadBytes(testCase.at("file")), &error);
    ASSERT_TRUE(record) << error;
    EXPECT_EQ(record->className, testCase.at("record"));
    // Objects in ordered_json compare in key order, so the members must also come in the order in
    // which cases.json lists them.
    EXPECT_EQ(savedump::fieldsJson(*record), testCase.at("fields"));
}

// The cases are loaded while gtest registers the tests, before any of them runs, so a missing
// cases.json throws at that point.
INSTANTIATE_TEST_SUITE_P(AllVectors, VectorRead, testing::ValuesIn(caseList()), caseName);

class VectorRewrite : public testing::TestWithParam<nlohmann::ordered_json> {};

TEST_P(VectorRewrite, WriterReproducesTheStream) {
    const auto bytes = loadBytes(GetParam().at("file"));
    const auto record = nrbf::read(bytes);
    ASSERT_TRUE(record);
    const auto written = nrbf::write(*record);
    // When one stream is a prefix of the other, the reported offset is just the shorter length;
    // the two sizes in the message make that case recognisable.
    EXPECT_EQ(nrbf_test::firstDifference(written, bytes), std::string::npos)
        << "written " << written.size() << " bytes, expected " << bytes.size();
}

std::vector<nlohmann::ordered_json> gameWrittenCases() {
    std::vector<nlohmann::ordered_json> chosen;
    for (const auto& testCase : caseList()) {
        // Cases with distinct strings or a "lists" entry are left out, as the writer is not
        // expected to repeat their bytes. VectorRead still checks their contents.
        if (nrbf_test::writtenByGameRules(testCase)) chosen.push_back(testCase);
    }
    return chosen;
}

INSTANTIATE_TEST_SUITE_P(GameWrittenVectors, VectorRewrite, testing::ValuesIn(gameWrittenCases()),
                         caseName);

}  // namespace
