#pragma once

// The thirteen save records of the game, one per save file, and their conversion to and from
// the bytes of that file. Typical use in a component:
//
//   nrbf::SaveCoin coin{.jumlahCoin = balance};
//   std::vector<std::uint8_t> bytes = nrbf::encode(coin);         // write to SaveCoin::fileName
//
//   std::string error;
//   std::optional<nrbf::SaveCoin> loaded = nrbf::decode<nrbf::SaveCoin>(bytes, &error);
//
// Fields carry the names of the records' members. A record built without setting a list
// field writes that list as null, as the game's own record classes do.

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/nrbf/reader.h"
#include "state/nrbf/record.h"
#include "state/nrbf/writer.h"

namespace nrbf {

// List fields. The list itself may be null (old roster saves lack the last rows), and so may any
// element that a file holds as null. Mind the braces: `Texts{{"a", "b"}}` is a list of two,
// but `Texts{{std::nullopt}}` is a null list; a list of one null is `Texts(std::vector<
// std::optional<std::string>>(1))`.
using Texts = std::optional<std::vector<std::optional<std::string>>>;
using Ints = std::optional<std::vector<std::int32_t>>;
using BoxedInts = std::optional<std::vector<std::optional<std::int32_t>>>;

struct MainSettingSave {
    static constexpr std::string_view className = "MainSettingSave";
    static constexpr std::string_view fileName = "/settingsave.save";
    std::int32_t langSetting = 0;   // 1 English, 0 Indonesian
    std::int32_t soundSetting = 0;  // volume step 0 to 4
    std::int32_t bgmSetting = 0;    // volume step 0 to 4
    bool operator==(const MainSettingSave&) const = default;
};

// One list of 16 roster cells per row; texts in untyped lists.
struct SaveChara {
    static constexpr std::string_view className = "SaveChara";
    static constexpr std::string_view fileName = "/charasave.save";
    Texts npc1, npc2, npc3, npc4, evan, momo, yuko, udin, dona, stefan, tania, alan;
    bool operator==(const SaveChara&) const = default;
};

struct SaveCoin {
    static constexpr std::string_view className = "SaveCoin";
    static constexpr std::string_view fileName = "/coinsave.save";
    std::int32_t jumlahCoin = 0;
    bool operator==(const SaveCoin&) const = default;
};

struct ExpSave {
    static constexpr std::string_view className = "ExpSave";
    static constexpr std::string_view fileName = "/expsave.save";
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t maxExp = 0;
    float cvalue = 0.0f;  // fill fraction of the experience bar
    bool operator==(const ExpSave&) const = default;
};

struct SaveStamina {
    static constexpr std::string_view className = "SaveStamina";
    static constexpr std::string_view fileName = "/staminasave.save";
    float stamina = 0.0f;  // fraction of the maximum energy
    bool operator==(const SaveStamina&) const = default;
};

struct SaveQueueFood {
    static constexpr std::string_view className = "SaveQueueFood";
    static constexpr std::string_view fileName = "/foodqueuesave.save";
    Texts foodQueue;  // untyped list of food identifiers
    Ints typeFood;    // List<int>
    Ints indexFood;   // List<int>
    bool operator==(const SaveQueueFood&) const = default;
};

struct SaveFood {
    static constexpr std::string_view className = "SaveFood";
    static constexpr std::string_view fileName = "/foodsave.save";
    Texts foodName;   // untyped list
    Texts foodCount;  // untyped list
    Ints indexFood;   // List<int>
    bool operator==(const SaveFood&) const = default;
};

struct SaveFoodExp {
    static constexpr std::string_view className = "SaveFoodExp";
    static constexpr std::string_view fileName = "/foodexpsave.save";
    Texts foodName, foodLvl, foodExp, foodNotif;  // untyped lists
    bool operator==(const SaveFoodExp&) const = default;
};

struct SaveUpgrades {
    static constexpr std::string_view className = "SaveUpgrades";
    static constexpr std::string_view fileName = "/upgradessave.save";
    BoxedInts disableUpgrade;  // untyped list of boxed ints
    Texts activatedUpgrade;    // untyped list
    std::int32_t jumlahMejaDepan = 0;
    std::int32_t jumlahMejaCust = 0;
    bool operator==(const SaveUpgrades&) const = default;
};

struct SaveDelivery {
    static constexpr std::string_view className = "SaveDelivery";
    static constexpr std::string_view fileName = "/deliverysave.save";
    std::int32_t deliverystatus = 0;
    bool operator==(const SaveDelivery&) const = default;
};

struct SaveDot {
    static constexpr std::string_view className = "SaveDot";
    static constexpr std::string_view fileName = "/dotsave.save";
    Texts foodDot, charaDot;  // untyped lists
    bool operator==(const SaveDot&) const = default;
};

struct SaveItemPurchased {
    static constexpr std::string_view className = "SaveItemPurchased";
    static constexpr std::string_view fileName = "/itembought.save";
    Texts items;  // List<string>, the one typed text list
    bool operator==(const SaveItemPurchased&) const = default;
};

struct SavePremCoin {
    static constexpr std::string_view className = "SavePremCoin";
    static constexpr std::string_view fileName = "/coinpremsave.save";
    std::int32_t jumlahCoin = 0;
    bool operator==(const SavePremCoin&) const = default;
};

template <class R>
concept SaveRecord = std::same_as<R, MainSettingSave> || std::same_as<R, SaveChara> ||
    std::same_as<R, SaveCoin> || std::same_as<R, ExpSave> || std::same_as<R, SaveStamina> ||
    std::same_as<R, SaveQueueFood> || std::same_as<R, SaveFood> || std::same_as<R, SaveFoodExp> ||
    std::same_as<R, SaveUpgrades> || std::same_as<R, SaveDelivery> || std::same_as<R, SaveDot> ||
    std::same_as<R, SaveItemPurchased> || std::same_as<R, SavePremCoin>;

// The generic form of a record, members in the game's order.
template <SaveRecord R>
Record toRecord(const R& record);

// The typed record, or nothing (and a reason in `error`) if `record` is of another class, lacks
// a member, has an extra one, or holds a member or element of the wrong kind.
template <SaveRecord R>
std::optional<R> fromRecord(const Record& record, std::string* error = nullptr);

// The bytes of the record's save file.
template <SaveRecord R>
std::vector<std::uint8_t> encode(const R& record) {
    return write(toRecord(record));
}

// A typed record holds a copy of each element's text, where the read record shares one copy per
// string object of the stream. The copies may take at most this many times the stream's size
// (plus kTypedTextSlack): enough for every list of the game's records to name one long text
// from each of its cells (a roster of 192 cells sharing one text takes 192 times it), and
// still a bound on what a small hostile file can make the game hold.
inline constexpr std::size_t kTypedTextFactor = 256;
inline constexpr std::size_t kTypedTextSlack = std::size_t{1} << 20;

// True if the typed copy of `record`, read from a stream of `streamBytes`, stays within that
// bound; otherwise false and the reason.
bool fitsTypedRecord(const Record& record, std::size_t streamBytes, std::string* error = nullptr);

// The record held by a save file's bytes, or nothing (and a reason in `error`).
template <SaveRecord R>
std::optional<R> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr) {
    const std::optional<Record> record = read(bytes, error);
    if (!record || !fitsTypedRecord(*record, bytes.size(), error)) return std::nullopt;
    return fromRecord<R>(*record, error);
}

// True if `record` converts to the save record of its class; otherwise false and the reason.
bool isSaveRecord(const Record& record, std::string* error = nullptr);

// The class of the record kept in the save file named `fileName` ("/coinsave.save" or
// "coinsave.save"), or an empty view for a name the game does not use.
std::string_view recordClassForFile(std::string_view fileName);

}  // namespace nrbf
