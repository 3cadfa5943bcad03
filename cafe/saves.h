// The café model's one way to its save files. Each part of the model reads its record once and
// writes it whole through here; while a transaction is open the writes are held and go to the
// disk together when it ends, through the save directory's journal: after a stop at any moment
// the files hold either the state before the action or the state after it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services.h"
#include "state/nrbf/records.h"
#include "state/save_store.h"

namespace cafe {

class Saves {
  public:
    Saves(engine::SaveDirectory& dir, engine::Log& log) : dir_(dir), store_(dir, log) {}

    // Reads see the writes the open transaction holds.
    template <nrbf::SaveRecord R>
    bool exists() const {
        if (const Change* held = heldFor(std::string(R::fileName))) return held->has_value();
        return store_.exists<R>();
    }
    // The record, or nothing when its file is missing or was set aside as damaged.
    template <nrbf::SaveRecord R>
    std::optional<R> load() {
        if (const Change* held = heldFor(std::string(R::fileName))) {
            if (!*held) return std::nullopt;
            return nrbf::decode<R>(**held);
        }
        return store_.load<R>();
    }
    // Writes the record now, or with the open transaction. False when the disk refused it
    // (the directory keeps it and tries again).
    template <nrbf::SaveRecord R>
    bool save(const R& record) {
        return put(std::string(R::fileName), nrbf::encode(record));
    }
    // The same for a record rewritten many times a minute that is not money (the roster, the
    // counter and cooking queue, energy, player and food experience): inside a transaction it
    // goes with it at once; otherwise the directory writes it behind, merged, within a second.
    template <nrbf::SaveRecord R>
    bool saveBehind(const R& record) {
        if (inTransaction()) return save(record);
        return dir_.writeBehind(std::string(R::fileName), nrbf::encode(record));
    }
    template <nrbf::SaveRecord R>
    void remove() {
        put(std::string(R::fileName), std::nullopt);
    }

    // Opens a transaction, or joins the one already open (the outermost one commits).
    void begin() { ++depth_; }
    // The open transaction also carries the preferences changed before it ends (a chapter
    // chosen, an unlock remembered), even when it writes a single file.
    void withPreferences() { withPreferences_ = depth_ > 0; }
    // Ends the innermost transaction; the outermost writes everything held as one.
    void commit();
    bool inTransaction() const { return depth_ > 0; }

  private:
    // A file's new content, or nothing to remove it.
    using Change = std::optional<std::vector<uint8_t>>;
    bool put(const std::string& name, Change change);
    const Change* heldFor(const std::string& name) const;

    engine::SaveDirectory& dir_;
    mutable state::SaveStore store_;
    int depth_ = 0;
    bool withPreferences_ = false;
    std::vector<engine::SaveChange> held_;  // in the order first written, each file once
};

// One player action that changes several save files: everything the model writes while it
// lives is stored together when it ends (a single file, with no preferences along, is simply
// written: it is atomic on its own).
class Transaction {
  public:
    explicit Transaction(Saves& saves) : saves_(saves) { saves_.begin(); }
    ~Transaction() { saves_.commit(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

  private:
    Saves& saves_;
};

}  // namespace cafe
