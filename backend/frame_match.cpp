#include "backend/frame_match.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace backend {

namespace {

size_t mix(size_t h, size_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// Equal items hash alike; the fields that tell items of one frame apart are enough.
size_t hashOf(const engine::DrawItem& d) {
    size_t h = std::hash<const void*>()(d.object);
    h = mix(h, static_cast<size_t>(d.kind));
    h = mix(h, std::bit_cast<uint32_t>(d.rect.x));
    h = mix(h, std::bit_cast<uint32_t>(d.rect.y));
    h = mix(h, std::bit_cast<uint32_t>(d.rect.w));
    h = mix(h, std::bit_cast<uint32_t>(d.rect.h));
    h = mix(h, std::hash<std::string_view>()(d.picture));
    h = mix(h, std::hash<std::string_view>()(d.text));
    return h;
}

// Where each item of a frame stands, by hash, in order.
class Positions {
  public:
    explicit Positions(const std::vector<engine::DrawItem>& items) : items_(items) {
        hashes_.reserve(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            hashes_.push_back(hashOf(items[i]));
            at_[hashes_.back()].push_back(static_cast<int>(i));
        }
    }
    size_t hash(size_t i) const { return hashes_[i]; }
    // The first position from `from` on that holds an item equal to `d`, or -1.
    int next(const engine::DrawItem& d, size_t h, int from) const {
        auto it = at_.find(h);
        if (it == at_.end()) return -1;
        auto p = std::lower_bound(it->second.begin(), it->second.end(), from);
        for (; p != it->second.end(); ++p)
            if (items_[static_cast<size_t>(*p)] == d) return *p;
        return -1;
    }

  private:
    const std::vector<engine::DrawItem>& items_;
    std::vector<size_t> hashes_;
    std::unordered_map<size_t, std::vector<int>> at_;
};

}  // namespace

FrameMatch matchItems(const std::vector<engine::DrawItem>& before,
                      const std::vector<engine::DrawItem>& now) {
    FrameMatch m;
    m.keptOf.assign(now.size(), -1);
    m.changedFrom.assign(now.size(), -1);
    const Positions old(before), fresh(now);
    const int n = static_cast<int>(before.size()), k = static_cast<int>(now.size());
    int i = 0, j = 0;
    while (i < n && j < k) {
        const auto& a = before[static_cast<size_t>(i)];
        const auto& b = now[static_cast<size_t>(j)];
        if (a == b) {
            m.keptOf[static_cast<size_t>(j++)] = i++;
            continue;
        }
        // The nearer of: the new item further on in the old frame, the old item further on in
        // the new one. What lies before it appeared or vanished.
        const int inOld = old.next(b, fresh.hash(static_cast<size_t>(j)), i + 1);
        const int inNew = fresh.next(a, old.hash(static_cast<size_t>(i)), j + 1);
        if (inOld >= 0 && (inNew < 0 || inOld - i <= inNew - j)) {
            while (i < inOld)
                m.unmatched.push_back(i++);
        } else if (inNew >= 0) {
            j = inNew;
        } else {
            m.changedFrom[static_cast<size_t>(j++)] = i;
            m.unmatched.push_back(i++);  // changed: gone from where it was, new where it is
        }
    }
    while (i < n)
        m.unmatched.push_back(i++);
    return m;
}

}  // namespace backend
