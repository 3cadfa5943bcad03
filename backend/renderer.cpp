/*
 * Turns a laid-out frame into SDL draw calls, back to front. The ground is painted first, then the
 * items in list order, each one clipped and then handed on by its kind to the picture, text or
 * fill path. An OutputMap turns device pixels into output pixels, so the same steps can draw to a
 * window or into an offscreen region. Pictures and texts are looked up in the two caches, and
 * their tint and alpha are set just before the copy.
 */
#include "backend/renderer.h"

#include <algorithm>
#include <cmath>

namespace backend {
namespace {

// Clamping first makes an out-of-range colour saturate instead of wrapping in the cast; the added
// 0.5 rounds to the nearest step, so 0.5 gives 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
SDL_Color sdlColor(const engine::Color& c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

OutputMap letterbox(int outputW, int outputH, engine::Viewport device) {
    // The smaller ratio fits both sides, and the spare space is split evenly. A 1080x1920 device
    // in a 1000x960 output gets min(0.93, 0.5) = 0.5, so it is 540 wide with bars of 230 at left
    // and right.
    float k = std::min(static_cast<float>(outputW) / device.width,
                       static_cast<float>(outputH) / device.height);
    return {k, (outputW - device.width * k) / 2, (outputH - device.height * k) / 2};
}

Renderer::Renderer(SDL_Renderer* sdl, const std::string& resourceDir, engine::Log& log)
    : sdl_(sdl),
      pictures_(sdl, resourceDir + "/pictures", log),
      texts_(sdl, resourceDir + "/fonts/ui.ttf", log) {}

void Renderer::draw(const engine::ScreenFrame& frame, engine::Viewport device,
                    const OutputMap& out) {
    drawGround(frame, device, out);
    for (const engine::DrawItem& d : frame.items)
        drawItem(d, device, out);
    // The last item's clip is still set and would cut off whatever is drawn next.
    SDL_RenderSetClipRect(sdl_, nullptr);
    texts_.endFrame();
    pictures_.endFrame();
}

void Renderer::drawGround(const engine::ScreenFrame& frame, engine::Viewport device,
                          const OutputMap& out) {
    // Fill items blend by the renderer's own mode, which drawItem does not set, so it has to be in
    // place before a translucent fill is drawn.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, 24, 16, 13, 255);
    SDL_RenderClear(sdl_);
    SDL_Color bg = sdlColor(frame.background);
    SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
    SDL_FRect screen =
        out.map({0, 0, static_cast<float>(device.width), static_cast<float>(device.height)});
    SDL_RenderFillRectF(sdl_, &screen);
}

void Renderer::drawItem(const engine::DrawItem& d, engine::Viewport device, const OutputMap& out,
                        TextPart part) {
    setClip(d, device, out);
    switch (d.kind) {
        case engine::DrawItem::Kind::Picture:
            drawPicture(d, out);
            break;
        case engine::DrawItem::Kind::Text:
            drawText(d, out, part);
            break;
        case engine::DrawItem::Kind::Fill: {
            SDL_Color c = sdlColor(d.color);
            SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
            SDL_FRect r = out.map(d.rect);
            SDL_RenderFillRectF(sdl_, &r);
            break;
        }
    }
}

// Draws inside the item's clip, or else inside the screen (never into the letterbox).
void Renderer::setClip(const engine::DrawItem& d, engine::Viewport device, const OutputMap& out) {
    SDL_FRect c = out.map(d.clip ? *d.clip
                                 : engine::Rect{0, 0, static_cast<float>(device.width),
                                                static_cast<float>(device.height)});
    SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
               static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
    SDL_RenderSetClipRect(sdl_, &r);
}

void Renderer::drawPicture(const engine::DrawItem& d, const OutputMap& out) {
    int tw = 0, th = 0;
    SDL_Texture* t = pictures_.get(d.picture, &tw, &th);
    if (!t || tw == 0 || th == 0) return;
    SDL_Color c = sdlColor(d.color);
    // These settings stay on the texture after the copy, so both are set on every draw; otherwise
    // an item could show the tint left by an earlier one.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    engine::Rect r = d.rect;
    // Here x and y are the centre: a 200x100 picture at pixelScale 0.5 covers 100x50, starting 50
    // to the left of that point and 25 above it.
    if (r.w == 0 && r.h == 0) {  // the picture's own size, centred
        float w = tw * d.pixelScale, h = th * d.pixelScale;
        r = {r.x - w / 2, r.y - h / 2, w, h};
    } else if (d.preserveAspect) {
        // Fits the whole picture inside the rect and centres it: 200x100 in a 300x300 rect gets k
        // = 1.5, so 300x150 with 75 free above and below.
        float k = std::min(r.w / tw, r.h / th);
        float w = tw * k, h = th * k;
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    SDL_FRect dst = out.map(r);
    if (d.slice > 0) {
        drawSliced(t, tw, th, d, dst, d.slice * d.sliceScale * out.scale);
        return;
    }
    SDL_RendererFlip flip = d.flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    // SDL turns clockwise for positive angles, so the minus makes a positive rotation turn
    // counterclockwise.
    if (d.rotation != 0 || d.flipX)
        SDL_RenderCopyExF(sdl_, t, nullptr, &dst, -d.rotation, nullptr, flip);
    else
        SDL_RenderCopyF(sdl_, t, nullptr, &dst);
}

// Cuts the picture into a 3x3 grid so that the middle and the edges take up the stretching. The
// cut s is in picture pixels and the border b in output pixels, both held to half a side so that
// opposite borders cannot cross. With tw = 100 and s = 20 the columns start at 0, 20 and 80.
void Renderer::drawSliced(SDL_Texture* t, int tw, int th, const engine::DrawItem& d,
                          const SDL_FRect& dst, float border) {
    int s = std::min({d.slice, tw / 2, th / 2});
    float b = std::min({border, dst.w / 2, dst.h / 2});
    const int sx[4] = {0, s, tw - s, tw};
    const int sy[4] = {0, s, th - s, th};
    const float dx[4] = {dst.x, dst.x + b, dst.x + dst.w - b, dst.x + dst.w};
    const float dy[4] = {dst.y, dst.y + b, dst.y + dst.h - b, dst.y + dst.h};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            SDL_Rect src{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
            SDL_FRect to{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
            if (src.w > 0 && src.h > 0 && to.w > 0 && to.h > 0) SDL_RenderCopyF(sdl_, t, &src, &to);
        }
}

TextPlacement Renderer::placeText(const engine::DrawItem& d, const OutputMap& out) {
    TextPlacement p;
    p.box = out.map(d.rect);
    p.nominalPixels = std::max(1, static_cast<int>(std::lround(d.fontPixels * out.scale)));
    int pixels = p.nominalPixels;
    int wrap = d.wrap ? std::max(1, static_cast<int>(p.box.w)) : 0;
    // Shrink a text that would overflow its box, down to 60 % of its size.
    int w = 0, h = 0;
    // Each try takes off about 8 %, so a size of 100 goes 92, 84, 77, 70, 64, 58 and stops there
    // even if the text still does not fit. The last size can thus land slightly under 60 %.
    for (int tries = 0; tries < 8; ++tries) {
        texts_.measure(d.text, pixels, wrap, &w, &h);
        p.fits = w <= p.box.w + 1 && h <= p.box.h + 1;
        if (p.fits || pixels <= d.fontPixels * out.scale * 0.6f) break;
        pixels = std::max(1, pixels * 92 / 100);
    }
    p.pixels = pixels;
    TextStyle& style = p.style;
    style.pixels = pixels;
    style.color = sdlColor(d.color);
    style.color.a = 255;  // the glyphs are drawn opaque and faded as a whole
    style.wrapWidth = wrap;
    style.align = d.align == engine::Text::Align::Left    ? 0
                  : d.align == engine::Text::Align::Right ? 2
                                                          : 1;
    style.outline = static_cast<int>(std::lround(d.outlinePixels * out.scale));
    style.outlineColor = sdlColor(d.outlineColor);
    w = h = 0;
    p.texture = texts_.get(d.text, style, &w, &h);
    float x = p.box.x, y = p.box.y;
    if (d.align == engine::Text::Align::Center) x += (p.box.w - w) / 2;
    if (d.align == engine::Text::Align::Right) x += p.box.w - w;
    if (d.valign == engine::Text::VAlign::Middle) y += (p.box.h - h) / 2;
    if (d.valign == engine::Text::VAlign::Bottom) y += p.box.h - h;
    p.dst = {std::round(x), std::round(y), static_cast<float>(w), static_cast<float>(h)};
    return p;
}

void Renderer::drawText(const engine::DrawItem& d, const OutputMap& out, TextPart part) {
    TextPlacement p = placeText(d, out);
    if (part == TextPart::Glyphs) p.style.outlineColor.a = 0;
    if (part == TextPart::Outline) p.style.color.a = 0;
    SDL_Texture* t = p.texture;
    if (part != TextPart::Whole) {
        int w = 0, h = 0;
        t = texts_.get(d.text, p.style, &w, &h);
    }
    if (!t) return;
    SDL_SetTextureAlphaMod(t, sdlColor(d.color).a);
    SDL_RenderCopyF(sdl_, t, nullptr, &p.dst);
}

}  // namespace backend
