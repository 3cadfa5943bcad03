/*
 * Converts between the game's typed save structs and the generic Record. For each struct, fieldsOf
 * returns a table pairing member names with pointers to members; toRecord walks it to build a
 * Record, and fromRecord uses it to match a Record's members and fill the struct. The overloads of
 * toValue and fromValue do the work per field type, chosen by visiting the member pointer.
 * Problems travel up as text, empty meaning success, and gain the member and class name on the
 * way. The remaining functions check a Record's size or class, or map a file name to a class.
 */
#include "state/nrbf/records.h"

#include <array>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace nrbf {
namespace {

// One field of a typed record: its member name and where it lives.
template <class R>
struct Field {
    // A view of a string literal in the tables below, so copying a Field never leaves it dangling.
    std::string_view name;
    // The alternative held fixes the C++ type of the field, and with it the toValue and fromValue
    // overload used.
    std::variant<std::int32_t R::*, float R::*, Texts R::*, Ints R::*, BoxedInts R::*> member;
    bool typedTexts = false;  // a List<string> rather than an untyped list of texts
};

template <class R>
using Fields = std::vector<Field<R>>;

// The type_identity argument carries no data; it only selects the overload for a struct. In each
// table the strings must equal the stream's member names exactly, and their order is the order
// toRecord writes. Reading accepts any order.
Fields<MainSettingSave> fieldsOf(std::type_identity<MainSettingSave>) {
    using R = MainSettingSave;
    return {{"langSetting", &R::langSetting},
            {"soundSetting", &R::soundSetting},
            {"bgmSetting", &R::bgmSetting}};
}

Fields<SaveChara> fieldsOf(std::type_identity<SaveChara>) {
    using R = SaveChara;
    return {{"npc1", &R::npc1}, {"npc2", &R::npc2},     {"npc3", &R::npc3},   {"npc4", &R::npc4},
            {"evan", &R::evan}, {"momo", &R::momo},     {"yuko", &R::yuko},   {"udin", &R::udin},
            {"dona", &R::dona}, {"stefan", &R::stefan}, {"tania", &R::tania}, {"alan", &R::alan}};
}

Fields<SaveCoin> fieldsOf(std::type_identity<SaveCoin>) {
    return {{"jumlahCoin", &SaveCoin::jumlahCoin}};
}

Fields<ExpSave> fieldsOf(std::type_identity<ExpSave>) {
    using R = ExpSave;
    return {{"level", &R::level}, {"exp", &R::exp}, {"maxExp", &R::maxExp}, {"cvalue", &R::cvalue}};
}

Fields<SaveStamina> fieldsOf(std::type_identity<SaveStamina>) {
    return {{"stamina", &SaveStamina::stamina}};
}

Fields<SaveQueueFood> fieldsOf(std::type_identity<SaveQueueFood>) {
    using R = SaveQueueFood;
    return {{"foodQueue", &R::foodQueue}, {"typeFood", &R::typeFood}, {"indexFood", &R::indexFood}};
}

Fields<SaveFood> fieldsOf(std::type_identity<SaveFood>) {
    using R = SaveFood;
    return {{"foodName", &R::foodName}, {"foodCount", &R::foodCount}, {"indexFood", &R::indexFood}};
}

Fields<SaveFoodExp> fieldsOf(std::type_identity<SaveFoodExp>) {
    using R = SaveFoodExp;
    return {{"foodName", &R::foodName},
            {"foodLvl", &R::foodLvl},
            {"foodExp", &R::foodExp},
            {"foodNotif", &R::foodNotif}};
}

Fields<SaveUpgrades> fieldsOf(std::type_identity<SaveUpgrades>) {
    using R = SaveUpgrades;
    return {{"disableUpgrade", &R::disableUpgrade},
            {"activatedUpgrade", &R::activatedUpgrade},
            {"jumlahMejaDepan", &R::jumlahMejaDepan},
            {"jumlahMejaCust", &R::jumlahMejaCust}};
}

Fields<SaveDelivery> fieldsOf(std::type_identity<SaveDelivery>) {
    return {{"deliverystatus", &SaveDelivery::deliverystatus}};
}

Fields<SaveDot> fieldsOf(std::type_identity<SaveDot>) {
    return {{"foodDot", &SaveDot::foodDot}, {"charaDot", &SaveDot::charaDot}};
}

// The one field with typedTexts set: its texts travel as a StringList, while other Texts fields
// travel as an ObjectList.
Fields<SaveItemPurchased> fieldsOf(std::type_identity<SaveItemPurchased>) {
    return {{"items", &SaveItemPurchased::items, true}};
}

// Same member name as in SaveCoin, so the class name is what tells the two records apart.
Fields<SavePremCoin> fieldsOf(std::type_identity<SavePremCoin>) {
    return {{"jumlahCoin", &SavePremCoin::jumlahCoin}};
}

// --- typed field to member value ---

Value toValue(std::int32_t number, bool) {
    // The unnamed bool is typedTexts, taken by every overload so that one generic call fits all
    // field types; it matters only for Texts.
    return Value(std::in_place_type<std::int32_t>, number);
}

Value toValue(float number, bool) {
    return Value(std::in_place_type<float>, number);
}

// An absent list becomes an empty optional of the right list type, not a bare null, so the Value
// still tells which list class the member has. An absent list and a list without elements stay
// distinct.
Value toValue(const Texts& texts, bool typedTexts) {
    if (typedTexts) {
        if (!texts) return std::optional<StringList>();
        StringList list;
        for (const auto& text : *texts)
            list.elements.push_back(text ? std::optional<Text>(*text) : std::nullopt);
        return std::optional<StringList>(std::move(list));
    }
    if (!texts) return std::optional<ObjectList>();
    ObjectList list;
    for (const auto& text : *texts) {
        if (text) {
            list.elements.emplace_back(*text);
        } else {
            // A default Element holds monostate, which stands for null.
            list.elements.emplace_back();
        }
    }
    return std::optional<ObjectList>(std::move(list));
}

Value toValue(const Ints& numbers, bool) {
    if (!numbers) return std::optional<IntList>();
    return std::optional<IntList>(IntList{*numbers});
}

// Numbers that may be null need the untyped list, since an IntList has no way to hold a null.
Value toValue(const BoxedInts& numbers, bool) {
    if (!numbers) return std::optional<ObjectList>();
    ObjectList list;
    for (const auto& number : *numbers) {
        if (number) {
            list.elements.emplace_back(*number);
        } else {
            list.elements.emplace_back();
        }
    }
    return std::optional<ObjectList>(std::move(list));
}

// --- member value to typed field; each returns a problem, empty if none ---

std::string kindOf(const Value& value) {
    // Indexed by the variant's index, so the order must follow the alternatives of Value: a float
    // has index 1 and gives "a float32".
    constexpr std::array<std::string_view, 5> names = {"an int32", "a float32", "an untyped list",
                                                       "an int list", "a typed text list"};
    return std::string(names[value.index()]);
}

// Worded to follow "member <name> ", which convert puts in front.
std::string mismatch(const Value& value, std::string_view expected) {
    return "holds " + kindOf(value) + ", expected " + std::string(expected);
}

// As in the other overloads, the Value must hold exactly the expected alternative; a float is not
// converted to an integer.
std::string fromValue(const Value& value, std::int32_t& out, bool) {
    const auto* number = std::get_if<std::int32_t>(&value);
    if (number == nullptr) return mismatch(value, "an int32");
    out = *number;
    return {};
}

std::string fromValue(const Value& value, float& out, bool) {
    const auto* number = std::get_if<float>(&value);
    if (number == nullptr) return mismatch(value, "a float32");
    out = *number;
    return {};
}

std::string elementProblem(std::size_t index, std::string_view found, std::string_view expected) {
    return "element " + std::to_string(index) + " is " + std::string(found) + ", expected " +
           std::string(expected);
}

// Fills `out` element by element, so a failure midway leaves it partly filled; fromRecord then
// discards the whole struct.
std::string fromValue(const Value& value, Texts& out, bool typedTexts) {
    if (typedTexts) {
        const auto* list = std::get_if<std::optional<StringList>>(&value);
        if (list == nullptr) return mismatch(value, "a typed text list");
        out.reset();
        if (!*list) return {};
        out.emplace();
        for (const auto& text : (*list)->elements)
            out->push_back(text ? std::optional<std::string>(text->str()) : std::nullopt);
        return {};
    }
    const auto* list = std::get_if<std::optional<ObjectList>>(&value);
    if (list == nullptr) return mismatch(value, "an untyped list of texts");
    out.reset();
    if (!*list) return {};
    out.emplace();
    for (const Element& element : (*list)->elements) {
        if (std::holds_alternative<std::int32_t>(element)) {
            // The texts stored so far equal the zero-based index of the current element: after two
            // good ones, the message names element 2.
            return elementProblem(out->size(), "a number", "a text");
        }
        // Only a text or null can get here, so a null pointer means a null element.
        const auto* text = std::get_if<Text>(&element);
        out->push_back(text ? std::optional<std::string>(text->str()) : std::nullopt);
    }
    return {};
}

std::string fromValue(const Value& value, Ints& out, bool) {
    const auto* list = std::get_if<std::optional<IntList>>(&value);
    if (list == nullptr) return mismatch(value, "an int list");
    // A null list becomes nullopt and an empty one an empty vector.
    out = *list ? Ints((*list)->elements) : std::nullopt;
    return {};
}

std::string fromValue(const Value& value, BoxedInts& out, bool) {
    const auto* list = std::get_if<std::optional<ObjectList>>(&value);
    if (list == nullptr) return mismatch(value, "an untyped list of numbers");
    out.reset();
    if (!*list) return {};
    out.emplace();
    for (const Element& element : (*list)->elements) {
        if (std::holds_alternative<Text>(element)) {
            // As with texts, the count stored so far is the index of the offending element.
            return elementProblem(out->size(), "a text", "a number");
        }
        const auto* number = std::get_if<std::int32_t>(&element);
        out->push_back(number ? std::optional<std::int32_t>(*number) : std::nullopt);
    }
    return {};
}

// Index of each field in the record's members; fails on unknown, repeated or missing members.
template <class R>
std::string matchMembers(const Record& record, const Fields<R>& fields,
                         std::vector<const Member*>& matched) {
    // Entries are indexed like `fields` and point into record.members, so they hold only while the
    // record is alive and unchanged. For SaveDot, a record listing charaDot before foodDot gives
    // matched[0] its second member and matched[1] its first.
    matched.assign(fields.size(), nullptr);
    for (const Member& member : record.members) {
        std::size_t i = 0;
        while (i < fields.size() && fields[i].name != member.name)
            ++i;
        if (i == fields.size()) return "unexpected member " + member.name;
        if (matched[i] != nullptr) return "member " + member.name + " appears twice";
        matched[i] = &member;
    }
    // With unknown and repeated names already refused, finding no gap here proves that fields and
    // members pair up one to one, so convert can dereference every entry.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (matched[i] == nullptr) return "member " + std::string(fields[i].name) + " is missing";
    }
    return {};
}

// Returns the first problem found, or an empty string once every field of `out` is set.
template <SaveRecord R>
std::string convert(const Record& record, R& out) {
    if (record.className != R::className)
        return "the stream holds a " + record.className + " record";
    const Fields<R> fields = fieldsOf(std::type_identity<R>{});
    std::vector<const Member*> matched;
    if (std::string problem = matchMembers(record, fields, matched); !problem.empty()) {
        return problem;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Visiting the member pointer gives `out.*member` its concrete type, which picks the
        // fromValue overload.
        std::string problem = std::visit(
            [&](auto member) {
                return fromValue(matched[i]->value, out.*member, fields[i].typedTexts);
            },
            fields[i].member);
        if (!problem.empty()) return "member " + std::string(fields[i].name) + " " + problem;
    }
    return {};
}

// Calls `visit` once per save struct, in the order listed, passing an empty tag from which a
// generic lambda deduces the type. A new save struct needs an entry here, a fieldsOf overload and
// a line in the instantiation list at the end.
template <class F>
void forEachRecordType(F&& visit) {
    std::apply([&](auto... types) { (visit(types), ...); },
               std::tuple<std::type_identity<MainSettingSave>, std::type_identity<SaveChara>,
                          std::type_identity<SaveCoin>, std::type_identity<ExpSave>,
                          std::type_identity<SaveStamina>, std::type_identity<SaveQueueFood>,
                          std::type_identity<SaveFood>, std::type_identity<SaveFoodExp>,
                          std::type_identity<SaveUpgrades>, std::type_identity<SaveDelivery>,
                          std::type_identity<SaveDot>, std::type_identity<SaveItemPurchased>,
                          std::type_identity<SavePremCoin>>{});
}

}  // namespace

template <SaveRecord R>
Record toRecord(const R& record) {
    Record out{std::string(R::className), {}};
    // Every field gives one member, null lists included, so the result always has the full set
    // that matchMembers demands on the way back.
    for (const Field<R>& field : fieldsOf(std::type_identity<R>{})) {
        out.members.push_back(
            {std::string(field.name),
             std::visit([&](auto member) { return toValue(record.*member, field.typedTexts); },
                        field.member)});
    }
    return out;
}

template <SaveRecord R>
std::optional<R> fromRecord(const Record& record, std::string* error) {
    // Filled in place and returned only when every member converted, so callers never see a
    // half-read struct.
    R out;
    const std::string problem = convert(record, out);
    if (problem.empty()) return out;
    if (error != nullptr) *error = "not a valid " + std::string(R::className) + ": " + problem;
    return std::nullopt;
}

// A Record shares one copy of a text among the elements naming it, but a typed struct holds a
// string per element: a 1000-byte text named by 500 elements grows to 500000 bytes. This adds up
// that expanded size without copying anything. fromRecord and isSaveRecord do not make this check,
// so it has to come before them to be of use.
bool fitsTypedRecord(const Record& record, std::size_t streamBytes, std::string* error) {
    const std::size_t limit = kTypedTextFactor * streamBytes + kTypedTextSlack;
    std::size_t total = 0;
    // Text converts to a reference to its string, so passing one here copies nothing.
    auto add = [&](const std::string& text) { total += text.size(); };
    for (const Member& member : record.members) {
        if (const auto* list = std::get_if<std::optional<ObjectList>>(&member.value); list && *list)
            for (const Element& element : (*list)->elements)
                if (const auto* text = std::get_if<Text>(&element)) add(*text);
        if (const auto* list = std::get_if<std::optional<StringList>>(&member.value); list && *list)
            for (const auto& text : (*list)->elements)
                if (text) add(*text);
        // Tested after each member, so later members are not scanned once the limit is passed; a
        // total equal to the limit is accepted.
        if (total > limit) {
            if (error != nullptr) {
                *error = "the lists' texts, copied once per element, would take more than " +
                         std::to_string(limit) + " bytes";
            }
            return false;
        }
    }
    return true;
}

// Validates by running the full conversion and throwing the typed result away, so it accepts
// exactly what fromRecord accepts for the struct whose class name matches.
bool isSaveRecord(const Record& record, std::string* error) {
    bool known = false;
    bool valid = false;
    forEachRecordType([&]<class R>(std::type_identity<R>) {
        if (record.className != R::className) return;
        known = true;
        valid = fromRecord<R>(record, error).has_value();
    });
    // `known` separates the two failures: for a known class, fromRecord has already stored a more
    // precise reason that must not be overwritten.
    if (!known && error != nullptr) {
        *error = record.className + " is not one of the game's save records";
    }
    return valid;
}

// Returns an empty view when no struct claims the file name.
std::string_view recordClassForFile(std::string_view fileName) {
    std::string_view found;
    forEachRecordType([&]<class R>(std::type_identity<R>) {
        const std::string_view name = R::fileName;
        // The stored name matches whole or without its first character, so callers may pass either
        // form. The comparison is exact, including case, and substr(1) requires every stored name
        // to be non-empty.
        if (fileName == name || fileName == name.substr(1)) found = R::className;
    });
    return found;
}

// The template bodies live in this source file, so other files can link only against the
// instantiations made here; a struct left out of the list would compile for its callers but fail
// to link.
#define MARUBEL_SAVE_RECORD(R)             \
    template Record toRecord<R>(const R&); \
    template std::optional<R> fromRecord<R>(const Record&, std::string*);
MARUBEL_SAVE_RECORD(MainSettingSave)
MARUBEL_SAVE_RECORD(SaveChara)
MARUBEL_SAVE_RECORD(SaveCoin)
MARUBEL_SAVE_RECORD(ExpSave)
MARUBEL_SAVE_RECORD(SaveStamina)
MARUBEL_SAVE_RECORD(SaveQueueFood)
MARUBEL_SAVE_RECORD(SaveFood)
MARUBEL_SAVE_RECORD(SaveFoodExp)
MARUBEL_SAVE_RECORD(SaveUpgrades)
MARUBEL_SAVE_RECORD(SaveDelivery)
MARUBEL_SAVE_RECORD(SaveDot)
MARUBEL_SAVE_RECORD(SaveItemPurchased)
MARUBEL_SAVE_RECORD(SavePremCoin)
#undef MARUBEL_SAVE_RECORD

}  // namespace nrbf
