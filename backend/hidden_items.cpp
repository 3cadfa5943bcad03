/*
 * Flags each item whose rectangle lies wholly inside a single opaque rectangle of an item drawn
 * later.
 */
#include "backend/hidden_items.h"

namespace backend {

std::vector<bool> hiddenByLaterItems(const std::vector<SDL_Rect>& bounds,
                                     const std::vector<SDL_Rect>& covers) {
    const size_t n = bounds.size();
    std::vector<bool> hidden(n, false);
    std::vector<size_t> hiders;  // the items that hide anything, back to front
    for (size_t j = 0; j < n && j < covers.size(); ++j)
        if (covers[j].w > 0 && covers[j].h > 0) hiders.push_back(j);
    for (size_t j = 0; j < n; ++j) {
        const SDL_Rect& b = bounds[j];
        if (b.w <= 0 || b.h <= 0) continue;
        // Indices in `hiders` ascend, so the walk from the front can stop at the first one not
        // after j.
        for (auto k = hiders.rbegin(); k != hiders.rend() && *k > j; ++k) {
            const SDL_Rect& c = covers[*k];
            // Shared edges count as inside; two covers that only together span `b` leave it drawn.
            if (b.x >= c.x && b.y >= c.y && b.x + b.w <= c.x + c.w && b.y + b.h <= c.y + c.h) {
                hidden[j] = true;
                break;
            }
        }
    }
    return hidden;
}

}  // namespace backend
