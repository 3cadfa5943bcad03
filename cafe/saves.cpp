#include "cafe/saves.h"

#include <algorithm>

namespace cafe {

bool Saves::put(const std::string& name, Change change) {
    if (depth_ == 0) return change ? dir_.write(name, *change) : dir_.remove(name);
    auto it = std::find_if(held_.begin(), held_.end(),
                           [&](const engine::SaveChange& c) { return c.name == name; });
    if (it == held_.end())
        held_.push_back({name, std::move(change)});
    else
        it->bytes = std::move(change);  // the latest content of a file written twice
    return true;
}

const Saves::Change* Saves::heldFor(const std::string& name) const {
    for (const engine::SaveChange& c : held_)
        if (c.name == name) return &c.bytes;
    return nullptr;
}

void Saves::commit() {
    if (depth_ == 0 || --depth_ > 0) return;
    std::vector<engine::SaveChange> held;
    held.swap(held_);
    const bool withPreferences = withPreferences_;
    withPreferences_ = false;
    if (held.size() == 1 && !withPreferences) {
        put(held.front().name, std::move(held.front().bytes));
        return;
    }
    // A refused commit is kept whole by the directory and tried again as one; with nothing held
    // it still takes the preferences along.
    if (!held.empty() || withPreferences) dir_.commit(held);
}

}  // namespace cafe
