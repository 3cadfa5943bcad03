#include "backend/kept_back.h"

#include <algorithm>
#include <climits>

#include "backend/frame_match.h"
#include "backend/hidden_items.h"

namespace backend {

namespace {

constexpr size_t kMostRegions = 16;  // past it, the changed regions become one

bool sameMap(const OutputMap& a, const OutputMap& b) {
    return a.scale == b.scale && a.offsetX == b.offsetX && a.offsetY == b.offsetY;
}

bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

bool meets(const SDL_Rect& a, const SDL_Rect& b) {
    return !empty(a) && !empty(b) && SDL_HasIntersection(&a, &b);
}

bool holds(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Rectangles that overlap become one, until none overlap; too many become their bounding box.
void mergeRegions(std::vector<SDL_Rect>& regions) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t a = 0; a < regions.size() && !merged; ++a)
            for (size_t b = a + 1; b < regions.size() && !merged; ++b)
                if (meets(regions[a], regions[b])) {
                    regions[a] = unite(regions[a], regions[b]);
                    regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(b));
                    merged = true;
                }
    }
    if (regions.size() > kMostRegions) {
        SDL_Rect all = regions.front();
        for (const SDL_Rect& r : regions)
            all = unite(all, r);
        regions.assign(1, all);
    }
}

SDL_Texture* makeTarget(SDL_Renderer* sdl, int w, int h) {
    SDL_Texture* t =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    // The copy then replaces the output's pixels instead of blending with what was there before.
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

}  // namespace

KeptBack::~KeptBack() {
    drop();
}

void KeptBack::drop() {
    if (screen_) SDL_DestroyTexture(screen_);
    screen_ = nullptr;
    haveFrame_ = false;
    kept_.clear();
    keptBounds_.clear();
    keptCovers_.clear();
}

// The texture has the output's size; a new size starts afresh.
bool KeptBack::fitOutput(int width, int height) {
    if (screen_ && width == width_ && height == height_) return true;
    drop();
    width_ = width;
    height_ = height;
    screen_ = makeTarget(sdl_, width, height);
    return screen_ != nullptr;
}

// Every item onto the current target, but those a later item hides, each one's place kept
// beside it (measured here, or handed over when the caller measured them already).
void KeptBack::drawWhole(Renderer& renderer, const engine::ScreenFrame& frame,
                         engine::Viewport device, const OutputMap& out,
                         std::vector<SDL_Rect>* bounds, std::vector<SDL_Rect>* covers) {
    renderer.drawGround(frame, device, out);
    if (bounds && covers) {
        keptBounds_ = std::move(*bounds);
        keptCovers_ = std::move(*covers);
    } else {
        keptBounds_.clear();
        keptCovers_.clear();
        for (const engine::DrawItem& d : frame.items) {
            bool exact = true;
            SDL_Rect solid;
            keptBounds_.push_back(renderer.bounds(d, device, out, &exact, &solid));
            keptCovers_.push_back(solid);
        }
    }
    const std::vector<bool> hidden = hiddenByLaterItems(keptBounds_, keptCovers_);
    for (size_t j = 0; j < frame.items.size(); ++j)
        if (!hidden[j]) renderer.drawItem(frame.items[j], device, out);
    SDL_RenderSetClipRect(sdl_, nullptr);
    kept_ = frame.items;
    background_ = frame.background;
    map_ = out;
    reused_ = 0;
    redrawnShare_ = 1;
}

bool KeptBack::draw(Renderer& renderer, const engine::ScreenFrame& frame, engine::Viewport device,
                    const OutputMap& out) {
    if (!SDL_RenderTargetSupported(sdl_)) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    nothingNew_ = false;
    // The first frame goes straight to the window: a game that draws once holds no texture.
    if (!drewBefore_) {
        drewBefore_ = true;
        SDL_SetRenderTarget(sdl_, nullptr);
        renderer.draw(frame, device, out);
        reused_ = 0;
        redrawnShare_ = 1;
        return true;
    }
    const bool sameOutput = screen_ && w == width_ && h == height_;
    if (!fitOutput(w, h)) return false;
    SDL_SetRenderTarget(sdl_, screen_);
    if (!haveFrame_ || !sameOutput || frame.background != background_ || !sameMap(out, map_)) {
        drawWhole(renderer, frame, device, out);
    } else {
        drawChanged(renderer, frame, device, out);
    }
    haveFrame_ = true;
    SDL_SetRenderTarget(sdl_, nullptr);
    if (!nothingNew_) SDL_RenderCopy(sdl_, screen_, nullptr, nullptr);
    renderer.endFrame();
    return true;
}

void KeptBack::show() {
    if (!screen_ || !haveFrame_) return;
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderCopy(sdl_, screen_, nullptr, nullptr);
}

// Redraws the places where the frame differs from the kept one, or the whole frame when most
// of the screen changed.
void KeptBack::drawChanged(Renderer& renderer, const engine::ScreenFrame& frame,
                           engine::Viewport device, const OutputMap& out) {
    FrameMatch match = matchItems(kept_, frame.items);
    const size_t n = frame.items.size();
    // An item that changed but lands on the same whole pixels, drawn the same, did not change on
    // screen: it counts as a match.
    for (size_t j = 0; j < n; ++j) {
        const int i = match.changedFrom[j];
        if (i < 0 || renderer.formOf(kept_[static_cast<size_t>(i)], device, out) !=
                         renderer.formOf(frame.items[j], device, out))
            continue;
        match.keptOf[j] = i;
        match.unmatched.erase(std::find(match.unmatched.begin(), match.unmatched.end(), i));
    }
    std::vector<SDL_Rect> bounds(n), covers(n);
    std::vector<bool> exact(n, true);
    for (size_t j = 0; j < n; ++j) {
        bool clipExact = true;
        const int k = match.keptOf[j];
        if (k >= 0) {
            // A matched item draws as it drew; only a turned one must be drawn whole.
            bounds[j] = keptBounds_[static_cast<size_t>(k)];
            covers[j] = keptCovers_[static_cast<size_t>(k)];
            clipExact = frame.items[j].kind != engine::DrawItem::Kind::Picture ||
                        frame.items[j].rotation == 0;
        } else {
            bounds[j] = renderer.bounds(frame.items[j], device, out, &clipExact, &covers[j]);
        }
        exact[j] = clipExact;
    }
    // Where something appeared, vanished or changed, unless an item that stayed, drawn after it in
    // both frames, hides it under opaque pixels.
    std::vector<std::pair<size_t, int>> hiders;  // new index, old index
    for (size_t j = 0; j < n; ++j)
        if (match.keptOf[j] >= 0 && !empty(covers[j])) hiders.push_back({j, match.keptOf[j]});
    auto hidden = [&](const SDL_Rect& r, size_t afterNew, int afterOld) {
        for (const auto& [j, k] : hiders)
            if ((j > afterNew || k > afterOld) && holds(covers[j], r)) return true;
        return false;
    };
    std::vector<SDL_Rect> regions;
    for (int i : match.unmatched) {
        const SDL_Rect& r = keptBounds_[static_cast<size_t>(i)];
        if (!empty(r) && !hidden(r, n, i)) regions.push_back(r);
    }
    for (size_t j = 0; j < n; ++j)
        if (match.keptOf[j] < 0 && !empty(bounds[j]) && !hidden(bounds[j], j, INT_MAX))
            regions.push_back(bounds[j]);
    mergeRegions(regions);
    // An item that cannot be drawn in part is drawn whole wherever a region meets it.
    for (bool grown = true; grown;) {
        grown = false;
        for (size_t j = 0; j < frame.items.size(); ++j) {
            if (exact[j] || empty(bounds[j])) continue;
            for (SDL_Rect& r : regions)
                if (meets(r, bounds[j]) && !holds(r, bounds[j])) {
                    r = unite(r, bounds[j]);
                    grown = true;
                }
        }
        if (grown) mergeRegions(regions);
    }
    double area = 0;
    for (const SDL_Rect& r : regions)
        area += static_cast<double>(r.w) * r.h;
    const double screen = static_cast<double>(width_) * height_;
    if (area > kMostChangedShare * screen) {
        drawWhole(renderer, frame, device, out, &bounds, &covers);
        return;
    }
    kept_ = frame.items;
    keptCovers_ = covers;
    if (regions.empty()) {  // every change is hidden: the pixels stay as they are
        keptBounds_ = std::move(bounds);
        reused_ = n;
        redrawnShare_ = 0;
        nothingNew_ = true;
        return;
    }
    std::vector<bool> drawn(n, false);
    for (const SDL_Rect& r : regions) {
        renderer.setRegion(&r);
        renderer.drawGround(frame, device, out);
        for (size_t j = 0; j < frame.items.size(); ++j)
            if (meets(bounds[j], r)) {
                renderer.drawItem(frame.items[j], device, out);
                drawn[j] = true;
            }
    }
    renderer.setRegion(nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    keptBounds_ = std::move(bounds);
    reused_ = static_cast<size_t>(std::count(drawn.begin(), drawn.end(), false));
    redrawnShare_ = screen > 0 ? static_cast<float>(area / screen) : 1.0f;
}

}  // namespace backend
