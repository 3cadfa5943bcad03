#include "cafe/saves.h"

#include <algorithm>

namespace cafe {

bool Saves::put(const std::string& name, Change change) {
    if (depth_ == 0) return apply(name, change);
    auto it =
        std::find_if(held_.begin(), held_.end(), [&](const auto& h) { return h.first == name; });
    if (it == held_.end())
        held_.emplace_back(name, std::move(change));
    else
        it->second = std::move(change);  // the latest content of a file written twice
    return true;
}

bool Saves::apply(const std::string& name, const Change& change) {
    if (!change) return dir_.remove(name);
    return dir_.write(name, *change);
}

void Saves::commit() {
    if (depth_ == 0 || --depth_ > 0) return;
    std::vector<std::pair<std::string, Change>> held;
    held.swap(held_);
    for (const auto& [name, change] : held)
        apply(name, change);
}

}  // namespace cafe
