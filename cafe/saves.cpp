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

void Saves::commit() {
    if (depth_ == 0 || --depth_ > 0) return;
    std::vector<engine::SaveChange> held;
    held.swap(held_);
    // A refused commit is kept whole by the directory and tried again as one.
    if (!held.empty()) dir_.commit(held);
}

}  // namespace cafe
