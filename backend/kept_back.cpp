/*
 * Saves drawing by keeping the unchanging beginning of the frame's item list in a texture of the
 * output's size. draw compares the frame with the previous one, enlarges the kept part when more
 * has stood still, copies the texture to the output and draws the remaining items over it. `kept_`
 * lists what the texture holds; when it is empty, the texture's content must not be used.
 */
#include "backend/kept_back.h"

#include <algorithm>

namespace backend {

namespace {

// Counts equal items from the front and stops at the first difference, because later items lie
// over earlier ones: A B C against A B D gives 2, while a change in the first item gives 0.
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
    // The copy then replaces the output's pixels instead of blending with what was there before.
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
    return t;
}

void drawItems(Renderer& renderer, const engine::ScreenFrame& frame, size_t from, size_t to,
               engine::Viewport device, const OutputMap& out) {
    SDL_SetRenderDrawBlendMode(renderer.sdl(), SDL_BLENDMODE_BLEND);
    for (size_t i = from; i < to && i < frame.items.size(); ++i)
        renderer.drawItem(frame.items[i], device, out);
    // Lifts a clip left by the last item, which would otherwise cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer.sdl(), nullptr);
}

}  // namespace

KeptBack::~KeptBack() {
    drop();
}

void KeptBack::drop() {
    if (back_) SDL_DestroyTexture(back_);
    back_ = nullptr;
    kept_.clear();
}

// The texture has the output's size; a new size starts afresh.
bool KeptBack::fitOutput(int width, int height) {
    if (back_ && width == width_ && height == height_) return true;
    drop();
    width_ = width;
    height_ = height;
    back_ = makeTarget(sdl_, width, height);
    return back_ != nullptr;
}

// The kept back can start this frame: drawn the same way, and the frame begins with it.
bool KeptBack::keeps(const engine::ScreenFrame& frame, const OutputMap& out) const {
    // The whole kept list has to match, since single items cannot be taken out of the texture
    // again; one changed item among them rules it out.
    return !kept_.empty() && frame.background == background_ && sameMap(out, map_) &&
           kept_.size() <= frame.items.size() && commonStart(kept_, frame.items) == kept_.size();
}

// Redraws the ground and the first `count` items from scratch rather than adding to the old
// content. It leaves the texture as the render target, so the caller has to switch back to the
// output. `count` must not exceed the frame's items.
bool KeptBack::keep(Renderer& renderer, const engine::ScreenFrame& frame, size_t count,
                    engine::Viewport device, const OutputMap& out, int width, int height) {
    if (!fitOutput(width, height)) return false;
    SDL_SetRenderTarget(sdl_, back_);
    renderer.drawGround(frame, device, out);
    drawItems(renderer, frame, 0, count, device, out);
    kept_.assign(frame.items.begin(), frame.items.begin() + static_cast<std::ptrdiff_t>(count));
    background_ = frame.background;
    map_ = out;
    return true;
}

bool KeptBack::draw(Renderer& renderer, const engine::ScreenFrame& frame,
                    const engine::ScreenFrame* previous, engine::Viewport device,
                    const OutputMap& out) {
    // Returns before anything is drawn, so on false the frame is still the caller's to draw.
    if (!SDL_RenderTargetSupported(sdl_)) return false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    // Forgets the content but not the texture, which can be filled again if the size still fits.
    if (w != width_ || h != height_ || !keeps(frame, out)) kept_.clear();
    // What stood still since the previous frame and is not kept yet is kept from now on.
    const size_t still = previous && previous->background == frame.background
                             ? commonStart(previous->items, frame.items)
                             : 0;
    // With nothing kept and 40 of 42 items unchanged, 40 go into the texture and 2 are drawn
    // directly; if the next frame is identical, all 42 are kept. If the texture cannot be made,
    // the list is emptied and the frame is drawn in full.
    if (still > kept_.size() && !keep(renderer, frame, still, device, out, w, h)) kept_.clear();
    reused_ = kept_.size();
    SDL_SetRenderTarget(sdl_, nullptr);
    // The texture includes the ground, so the ground is drawn separately only when nothing is
    // reused.
    if (reused_ > 0)
        SDL_RenderCopy(sdl_, back_, nullptr, nullptr);
    else
        renderer.drawGround(frame, device, out);
    drawItems(renderer, frame, reused_, frame.items.size(), device, out);
    renderer.texts().endFrame();
    renderer.pictures().endFrame();
    return true;
}

}  // namespace backend
