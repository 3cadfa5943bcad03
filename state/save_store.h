// The save store as every owner of a save file uses it: read a record if its file exists,
// write a whole record atomically. Anything that stands in a record's place but cannot be read
// (damaged, truncated, of another layout, too large, a directory, a pipe, a device) is set aside
// under a new name in the same folder, so the evidence is kept and the next start does not trip on
// it again; one log line names it, and the owner carries on with its defaults.
#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/services.h"
#include "state/nrbf/records.h"

namespace state {

// The records one player action changes, gathered to be committed as one: after a kill at any
// moment the saves hold the state before the action or the state after it, never a mix.
//   state::SaveTransaction tx;
//   tx.save(nrbf::SaveCoin{.jumlahCoin = coins});
//   tx.save(upgrade);
//   store.commit(tx);
// Preferences set before the commit go with it.
class SaveTransaction {
  public:
    template <nrbf::SaveRecord R>
    void save(const R& record) {
        put(std::string(R::fileName), nrbf::encode(record));
    }
    template <nrbf::SaveRecord R>
    void remove() {
        removeFile(std::string(R::fileName));
    }
    // A file by its name, for the files that are not one record (a marker, a wipe).
    void put(const std::string& name, std::vector<uint8_t> bytes);
    void removeFile(const std::string& name);
    const std::vector<engine::SaveChange>& changes() const { return changes_; }
    bool empty() const { return changes_.empty(); }

  private:
    void change(const std::string& name, std::optional<std::vector<uint8_t>> bytes);
    std::vector<engine::SaveChange> changes_;
};

class SaveStore {
  public:
    SaveStore(engine::SaveDirectory& dir, engine::Log& log) : dir_(dir), log_(log) {}
    explicit SaveStore(const engine::Component& owner)
        : SaveStore(owner.services().saves, owner.services().log) {}

    template <nrbf::SaveRecord R>
    bool exists() const {
        return dir_.exists(std::string(R::fileName));
    }

    // The record, or nothing when the file is missing or could not be read.
    template <nrbf::SaveRecord R>
    std::optional<R> load() {
        const std::string name(R::fileName);
        if (!dir_.exists(name)) return std::nullopt;
        std::string error;
        auto bytes = dir_.read(name, &error);
        if (bytes) {
            if (auto record = nrbf::decode<R>(*bytes, &error)) return record;
        }
        setAside(name, error);
        return std::nullopt;
    }

    template <nrbf::SaveRecord R>
    bool save(const R& record) {
        const std::string name(R::fileName);
        // A failed write is logged and retried by the directory itself.
        return dir_.write(name, nrbf::encode(record));
    }

    template <nrbf::SaveRecord R>
    void remove() {
        dir_.remove(std::string(R::fileName));
    }

    // Writes every record of the transaction as one. False when the disk refused it: the
    // directory keeps it whole and tries again, and loads see it meanwhile.
    bool commit(const SaveTransaction& tx) { return dir_.commit(tx.changes()); }

  private:
    void setAside(const std::string& name, const std::string& error);
    engine::SaveDirectory& dir_;
    engine::Log& log_;
};

}  // namespace state
