// Which items two frames have in common, in the same order: the items of the new frame that
// stand as they stood, and so drew the same pixels. Any matching that keeps the order is sound
// for redrawing only what changed (what is not matched is redrawn with everything over it); this
// one is greedy and cheap, finding the common run after an item that appeared, vanished or
// changed by looking each item up among the other frame's.
#pragma once

#include <vector>

#include "engine/layout.h"

namespace backend {

struct FrameMatch {
    std::vector<int> keptOf;     // per item of the new frame: the matching old item, or -1
    std::vector<int> unmatched;  // the old items with no match
    // Per item of the new frame: the old item that stood in its place and changed (a guest that
    // moved), or -1. Taking such a pair for a match keeps the order.
    std::vector<int> changedFrom;
};

FrameMatch matchItems(const std::vector<engine::DrawItem>& before,
                      const std::vector<engine::DrawItem>& now);

}  // namespace backend
