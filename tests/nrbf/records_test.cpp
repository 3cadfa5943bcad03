// The thirteen typed records: lossless round trips, the vectors through the typed path, and the
// checks that keep a record of the wrong shape from loading.

#include "state/nrbf/records.h"

#include <gtest/gtest.h>

#include <tuple>
#include <type_traits>

#include "tests/nrbf/test_data.h"

namespace {

using nrbf::Texts;

using AllRecords = std::tuple<nrbf::MainSettingSave, nrbf::SaveChara, nrbf::SaveCoin, nrbf::ExpSave,
                              nrbf::SaveStamina, nrbf::SaveQueueFood, nrbf::SaveFood,
                              nrbf::SaveFoodExp, nrbf::SaveUpgrades, nrbf::SaveDelivery,
                              nrbf::SaveDot, nrbf::SaveItemPurchased, nrbf::SavePremCoin>;

// Calls `visit(std::type_identity<R>{})` for each record type.
template <class Visit>
void forEachRecordType(Visit&& visit) {
    // The default-built records only let the compiler deduce the pack; their values are never
    // looked at. The comma fold calls `visit` in tuple order, and a `return` inside the visitor
    // ends the call for that one type while the remaining types still follow.
    std::apply([&](auto... records) { (visit(std::type_identity<decltype(records)>{}), ...); },
               AllRecords{});
}

// Sixteen cells, the first four built from the name: row("dona") starts with "dona_w_f". The rest
// are the same for every name, so a roster of such rows repeats many equal texts.
Texts row(const std::string& name) {
    return Texts{{name + "_w_f", name + "_w_b", name + "_e_f", name + "_e_b", "not_active",
                  "no_chair", "0", "order1", "order2", "order3", "total0", "0", "1", "1", "locked",
                  "locked"}};
}

// Contents that exercise each field kind, with null lists and null elements where a file may
// hold them.
nrbf::MainSettingSave sample(std::type_identity<nrbf::MainSettingSave>) {
    return {1, 4, 0};
}
// The argument of each `sample` carries no data: its type picks the overload, as functions cannot
// be overloaded on the return type alone. A record type used in the typed tests needs such an
// overload or they do not compile.
nrbf::SaveChara sample(std::type_identity<nrbf::SaveChara>) {
    return {row("npc2"), row("npc"),  row("npc4"), row("npc3"),  row("evan"),  row("momo"),
            row("yuko"), row("udin"), row("dona"), std::nullopt, std::nullopt, std::nullopt};
}
nrbf::SaveCoin sample(std::type_identity<nrbf::SaveCoin>) {
    return {-200};
}
nrbf::ExpSave sample(std::type_identity<nrbf::ExpSave>) {
    return {7, 123, 0, 0.65f};
}
nrbf::SaveStamina sample(std::type_identity<nrbf::SaveStamina>) {
    return {0.25f};
}
nrbf::SaveQueueFood sample(std::type_identity<nrbf::SaveQueueFood>) {
    return {Texts{{"espresso", "cupcake", "espresso", "donut", "v60"}}, nrbf::Ints{{2, 2, 1, 2, 2}},
            nrbf::Ints{{0, 1, 0, 2, 3}}};
}
// Covers three states that must stay apart: a list with a null element between non-ASCII texts, a
// list that is present but empty, and no list. The empty one spells out its vector because Texts{}
// would be the null list instead.
nrbf::SaveFood sample(std::type_identity<nrbf::SaveFood>) {
    return {Texts{{"café", std::nullopt, "🍵"}}, Texts{std::vector<std::optional<std::string>>{}},
            std::nullopt};
}
nrbf::SaveFoodExp sample(std::type_identity<nrbf::SaveFoodExp>) {
    return {Texts{{"espresso", "iced tea"}}, Texts{{"1", "2"}}, Texts{{"0", "15"}},
            Texts{{"1", "1"}}};
}
nrbf::SaveUpgrades sample(std::type_identity<nrbf::SaveUpgrades>) {
    // The null between 4 and 0 must come back as null and not as a zero.
    return {nrbf::BoxedInts{{4, std::nullopt, 0}}, Texts{{"table update", "meja_1_3"}}, 1, 0};
}
nrbf::SaveDelivery sample(std::type_identity<nrbf::SaveDelivery>) {
    return {1};
}
nrbf::SaveDot sample(std::type_identity<nrbf::SaveDot>) {
    return {std::nullopt, Texts{{"1", "0", "0", "1"}}};
}
nrbf::SaveItemPurchased sample(std::type_identity<nrbf::SaveItemPurchased>) {
    return {Texts{{"costume1_buy", std::nullopt, std::nullopt, "receipe3_buy"}}};
}
nrbf::SavePremCoin sample(std::type_identity<nrbf::SavePremCoin>) {
    return {35};
}

template <class R>
class TypedRecord : public testing::Test {};

using RecordTypes =
    testing::Types<nrbf::MainSettingSave, nrbf::SaveChara, nrbf::SaveCoin, nrbf::ExpSave,
                   nrbf::SaveStamina, nrbf::SaveQueueFood, nrbf::SaveFood, nrbf::SaveFoodExp,
                   nrbf::SaveUpgrades, nrbf::SaveDelivery, nrbf::SaveDot, nrbf::SaveItemPurchased,
                   nrbf::SavePremCoin>;

// Gives gtest the class name as the suffix of each typed test, in place of the type's index.
class RecordName {
  public:
    template <class R>
    static std::string GetName(int) {
        return std::string(R::className);
    }
};

// RecordTypes repeats the types of AllRecords because gtest needs a type list and
// forEachRecordType needs a tuple. A new record belongs in both: left out of one, it would miss
// either the typed tests or the passes over the vectors.
TYPED_TEST_SUITE(TypedRecord, RecordTypes, RecordName);

TYPED_TEST(TypedRecord, SurvivesEncodeAndDecode) {
    const TypeParam original = sample(std::type_identity<TypeParam>{});
    std::string error;
    const auto decoded = nrbf::decode<TypeParam>(nrbf::encode(original), &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(*decoded, original);
}

TYPED_TEST(TypedRecord, UnsetListsAreWrittenAsNull) {
    const auto record = nrbf::toRecord(TypeParam{});
    EXPECT_EQ(record.className, TypeParam::className);
    // Comparing with a default record also shows that a null list does not come back as an empty
    // one.
    const auto decoded = nrbf::decode<TypeParam>(nrbf::encode(TypeParam{}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, TypeParam{});
}

TYPED_TEST(TypedRecord, FileNameMapsToTheRecord) {
    // Checked first because the last line drops one character and relies on it being the slash.
    // The lookup has to accept the name with and without it.
    EXPECT_TRUE(TypeParam::fileName.starts_with('/'));
    EXPECT_EQ(nrbf::recordClassForFile(TypeParam::fileName), TypeParam::className);
    EXPECT_EQ(nrbf::recordClassForFile(TypeParam::fileName.substr(1)), TypeParam::className);
}

// Each vector through the decoder of its class: the game's own streams come back byte for byte,
// the others keep their contents.
class VectorTyped : public testing::TestWithParam<nlohmann::ordered_json> {};

TEST_P(VectorTyped, DecodesAndEncodesAgain) {
    const auto& testCase = GetParam();
    const auto bytes = nrbf_test::loadBytes(testCase.at("file"));
    // Without this flag a vector whose class matches no type would pass silently, since every
    // visitor call would return before its first assertion.
    bool matched = false;
    forEachRecordType([&]<class R>(std::type_identity<R>) {
        if (testCase.at("record") != R::className) return;
        matched = true;
        std::string error;
        const auto decoded = nrbf::decode<R>(bytes, &error);
        // A failed ASSERT leaves only this lambda, not the test. `matched` is already set by then,
        // so the check at the end does not add a second, misleading failure.
        ASSERT_TRUE(decoded) << error;
        const auto encoded = nrbf::encode(*decoded);
        if (nrbf_test::writtenByGameRules(testCase)) {
            EXPECT_EQ(nrbf_test::firstDifference(encoded, bytes), std::string::npos);
        }
        // Both sides are optionals and `decoded` is known to hold a record, so a failed second
        // decode shows up as a mismatch too.
        EXPECT_EQ(nrbf::decode<R>(encoded), decoded);
    });
    EXPECT_TRUE(matched) << "no typed record for " << testCase.at("record");
}

INSTANTIATE_TEST_SUITE_P(AllVectors, VectorTyped, testing::ValuesIn(nrbf_test::caseList()),
                         nrbf_test::caseName);

TEST(SaveCharaRows, OldRosterWithoutLastRowsLoadsWithNullRows) {
    const auto roster =
        nrbf::decode<nrbf::SaveChara>(nrbf_test::loadBytes("SaveChara_tail_null.bin"));
    ASSERT_TRUE(roster);
    // These test whether the row itself is null; a row that was present but empty would count as
    // true and fail here.
    EXPECT_FALSE(roster->stefan);
    EXPECT_FALSE(roster->tania);
    EXPECT_FALSE(roster->alan);
    ASSERT_TRUE(roster->dona);
    EXPECT_EQ(roster->dona->size(), 16u);
    EXPECT_EQ(roster->dona->front(), "dona_w_f");
}

// --- records of the wrong shape ---

nrbf::Member* member(nrbf::Record& record, std::string_view name) {
    // The pointer leads into `record.members`, so it holds only until that vector grows or
    // shrinks. An unknown name throws, which makes a mistyped case fail loudly and not go on with
    // a null pointer.
    for (auto& candidate : record.members) {
        if (candidate.name == name) return &candidate;
    }
    throw std::runtime_error("no member " + std::string(name));
}

struct ShapeCase {
    std::string name;
    // Edits the record in place. A plain function pointer takes lambdas without captures only, so
    // each case must carry its values in its own body.
    void (*damage)(nrbf::Record&);
    std::string reason;  // part of the error text
};

void PrintTo(const ShapeCase& shape, std::ostream* out) {
    *out << shape.name;
}

class WrongShape : public testing::TestWithParam<ShapeCase> {};

// Damages a well-formed SaveUpgrades and expects the typed decoder to say what is wrong, both
// from the generic record and through a written stream.
TEST_P(WrongShape, IsRefusedWithTheReason) {
    // Built anew for each case, so one case's damage cannot reach the next.
    nrbf::Record record = nrbf::toRecord(sample(std::type_identity<nrbf::SaveUpgrades>{}));
    GetParam().damage(record);
    std::string error;
    EXPECT_FALSE(nrbf::fromRecord<nrbf::SaveUpgrades>(record, &error));
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
    std::string streamError;
    // The writer has to accept the damaged record, as the refusal is expected from decoding. On
    // this path any non-empty reason will do; the exact wording is checked above on the generic
    // record.
    EXPECT_FALSE(nrbf::decode<nrbf::SaveUpgrades>(nrbf::write(record), &streamError));
    EXPECT_FALSE(streamError.empty());
    EXPECT_FALSE(nrbf::isSaveRecord(record));
}

const ShapeCase shapeCases[] = {
    {"OtherClass", [](nrbf::Record& r) { r.className = "SaveCoin"; }, "SaveCoin"},
    {"UnknownClass", [](nrbf::Record& r) { r.className = "SaveWeather"; }, "SaveWeather"},
    {"MissingMember", [](nrbf::Record& r) { r.members.pop_back(); },
     "member jumlahMejaCust is missing"},
    {"ExtraMember",
     [](nrbf::Record& r) {
         // Added behind the complete set of members, so the extra one is the only thing to object
         // to.
         r.members.push_back({"bonus", std::int32_t{3}});
     },
     "unexpected member bonus"},
    {"RepeatedMember", [](nrbf::Record& r) { r.members.push_back(r.members.front()); },
     "appears twice"},
    {"FloatForInt", [](nrbf::Record& r) { member(r, "jumlahMejaDepan")->value = 2.0f; },
     "jumlahMejaDepan holds a float32, expected an int32"},
    {"IntListForTexts",
     [](nrbf::Record& r) { member(r, "activatedUpgrade")->value = std::optional<nrbf::IntList>(); },
     "activatedUpgrade holds an int list"},
    {"TypedTextListForTexts",
     [](nrbf::Record& r) {
         // The list is present but has no elements, so the refusal must come from the kind of list
         // and not from anything in it.
         member(r, "activatedUpgrade")->value = std::optional<nrbf::StringList>(nrbf::StringList{});
     },
     "activatedUpgrade holds a typed text list"},
    {"NumberAmongTexts",
     [](nrbf::Record& r) {
         // Elements are counted from 0: "a" is element 0 and passes, the number is element 1 and
         // is the one named in the reason.
         member(r, "activatedUpgrade")->value =
             std::optional<nrbf::ObjectList>({{std::string("a"), std::int32_t{1}}});
     },
     "element 1 is a number, expected a text"},
    {"TextAmongNumbers",
     [](nrbf::Record& r) {
         // The null at index 1 is allowed among boxed numbers, so the reason must name element 2,
         // the text "2".
         member(r, "disableUpgrade")->value = std::optional<nrbf::ObjectList>(
             {{std::int32_t{1}, std::monostate{}, std::string("2")}});
     },
     "element 2 is a text, expected a number"},
};

std::string shapeName(const testing::TestParamInfo<ShapeCase>& shape) {
    // gtest needs these suffixes to be unique and made of letters, digits or underscores, which
    // limits what a new case may be called.
    return shape.param.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, WrongShape, testing::ValuesIn(shapeCases), shapeName);

TEST(RecordKinds, TypedTextListIsNotAnUntypedOne) {
    nrbf::Record record = nrbf::toRecord(sample(std::type_identity<nrbf::SaveItemPurchased>{}));
    // The reverse of the TypedTextListForTexts case: this member wants the typed list, and an
    // empty untyped one is refused though no element could be wrong.
    record.members[0].value = std::optional<nrbf::ObjectList>(nrbf::ObjectList{});
    std::string error;
    EXPECT_FALSE(nrbf::fromRecord<nrbf::SaveItemPurchased>(record, &error));
    EXPECT_NE(error.find("expected a typed text list"), std::string::npos) << error;
}

TEST(RecordKinds, EveryVectorIsRefusedByTheOtherDecoders) {
    for (const auto& testCase : nrbf_test::caseList()) {
        const auto bytes = nrbf_test::loadBytes(testCase.at("file"));
        forEachRecordType([&]<class R>(std::type_identity<R>) {
            std::string error;
            const bool loaded = nrbf::decode<R>(bytes, &error).has_value();
            // Checks both directions at once: the decoder of the stream's own class must load it,
            // and each other decoder must fail. Records of similar shape, such as the two coin
            // records, can be told apart by class name.
            EXPECT_EQ(loaded, testCase.at("record") == R::className)
                << R::className << " decoding " << testCase.at("file");
            if (!loaded) {
                // The reason must name the class found in the stream, not just the one asked for:
                // a SaveCoin stream given to the SaveDot decoder has to mention "SaveCoin".
                EXPECT_NE(error.find(testCase.at("record").get<std::string>()), std::string::npos)
                    << error;
            }
        });
    }
}

}  // namespace
