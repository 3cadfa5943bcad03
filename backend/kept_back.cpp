#include "backend/kept_back.h"

#include <algorithm>

namespace backend {

namespace {

size_t commonStart(const std::vector<engine::DrawItem>& a, const std::vector<engine::DrawItem>& b) {
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

bool sameMap(const OutputMap& a, const OutputMap& b) {
    return a.scale == b.scale && a.offsetX == b.offsetX && a.offsetY == b.offsetY;
}

SDL_Texture* makeTarget(SDL_Renderer* sdl, int w, int h) {
    SDL_Texture* t =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

void copyWhole(SDL_Renderer* sdl, SDL_Texture* from, SDL_Texture* to) {
    SDL_SetRenderTarget(sdl, to);
    SDL_RenderCopy(sdl, from, nullptr, nullptr);
}

void drawItems(Renderer& renderer, const engine::ScreenFrame& frame, size_t from, size_t to,
               engine::Viewport device, const OutputMap& out) {
    SDL_SetRenderDrawBlendMode(renderer.sdl(), SDL_BLENDMODE_BLEND);
    for (size_t i = from; i < to && i < frame.items.size(); ++i)
        renderer.drawItem(frame.items[i], device, out);
    SDL_RenderSetClipRect(renderer.sdl(), nullptr);
}

}  // namespace

KeptBack::~KeptBack() {
    drop();
}

void KeptBack::drop() {
    if (back_) SDL_DestroyTexture(back_);
    if (canvas_) SDL_DestroyTexture(canvas_);
    back_ = canvas_ = nullptr;
    kept_.clear();
}

// Both textures have the output's size; a new size starts afresh.
bool KeptBack::fitOutput() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    if (back_ && canvas_ && w == width_ && h == height_) return true;
    drop();
    width_ = w;
    height_ = h;
    back_ = makeTarget(sdl_, w, h);
    canvas_ = makeTarget(sdl_, w, h);
    return back_ && canvas_;
}

// The kept back can start this frame: drawn the same way, and the frame begins with it.
bool KeptBack::keeps(const engine::ScreenFrame& frame, const OutputMap& out) const {
    return !kept_.empty() && frame.background == background_ && sameMap(out, map_) &&
           kept_.size() <= frame.items.size() && commonStart(kept_, frame.items) == kept_.size();
}

void KeptBack::keep(Renderer& renderer, const engine::ScreenFrame& frame, size_t count,
                    engine::Viewport device, const OutputMap& out) {
    SDL_SetRenderTarget(sdl_, back_);
    renderer.drawGround(frame, device, out);
    drawItems(renderer, frame, 0, count, device, out);
    kept_.assign(frame.items.begin(), frame.items.begin() + static_cast<std::ptrdiff_t>(count));
    background_ = frame.background;
    map_ = out;
}

bool KeptBack::draw(Renderer& renderer, const engine::ScreenFrame& frame,
                    const engine::ScreenFrame* previous, engine::Viewport device,
                    const OutputMap& out) {
    if (!SDL_RenderTargetSupported(sdl_) || !fitOutput()) return false;
    if (!keeps(frame, out)) kept_.clear();
    // What stood still since the previous frame and is not kept yet is kept from now on.
    const size_t still = previous && previous->background == frame.background
                             ? commonStart(previous->items, frame.items)
                             : 0;
    if (still > kept_.size()) keep(renderer, frame, still, device, out);
    reused_ = kept_.size();
    if (reused_ > 0) {
        copyWhole(sdl_, back_, canvas_);
    } else {
        SDL_SetRenderTarget(sdl_, canvas_);
        renderer.drawGround(frame, device, out);
    }
    drawItems(renderer, frame, reused_, frame.items.size(), device, out);
    renderer.texts().endFrame();
    renderer.pictures().endFrame();
    copyWhole(sdl_, canvas_, nullptr);
    return true;
}

}  // namespace backend
