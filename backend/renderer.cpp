/*
 * Draws a frame's items through an OutputMap, which turns the game's units into output pixels. For
 * pictures and texts, placePicture or placeText works out the place and size, pictures_ or texts_
 * hands over a texture for it, and the draw copies that. prepare, formOf and bounds use the same
 * placement as drawing, so a change to it reaches all of them. A region set with setRegion narrows
 * both drawing and the outsideClip test until it is lifted.
 */
#include "backend/renderer.h"

#include <algorithm>
#include <cmath>

namespace backend {
namespace {

// Clamped before the cast, as a float outside the range of Uint8 has no defined result; the added
// half rounds to the nearest, so 0.5 gives 128.
Uint8 byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
SDL_Color sdlColor(const engine::Color& c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

// The smaller ratio lets the whole device screen fit, and the space left over is split evenly. A
// 1080 x 1920 screen in a 1000 x 960 output gets a scale of 0.5, is 540 wide and leaves bars of
// 230 left and right.
OutputMap letterbox(int outputW, int outputH, engine::Viewport device) {
    float k = std::min(static_cast<float>(outputW) / device.width,
                       static_cast<float>(outputH) / device.height);
    return {k, (outputW - device.width * k) / 2, (outputH - device.height * k) / 2};
}

Renderer::Renderer(SDL_Renderer* sdl, const std::string& resourceDir, engine::Log& log)
    : sdl_(sdl),
      pictures_(sdl, resourceDir + "/pictures", log),
      texts_(sdl, resourceDir + "/fonts/ui.ttf", log) {}

// Items are drawn in the frame's order, later ones over earlier ones. The clip is the SDL
// renderer's own state, so it is lifted at the end or the last item's clip would cut whatever is
// drawn next.
void Renderer::draw(const engine::ScreenFrame& frame, engine::Viewport device,
                    const OutputMap& out) {
    drawGround(frame, device, out);
    for (const engine::DrawItem& d : frame.items)
        drawItem(d, device, out);
    SDL_RenderSetClipRect(sdl_, nullptr);
    endFrame();
}

// Asks for the texture an item will need and drops the answer, so the work is done ahead of the
// draw. It helps only with the same map as the draw, since the size asked for comes from it.
void Renderer::prepare(const engine::DrawItem& d, engine::Viewport device, const OutputMap& out) {
    if (outsideClip(d, device, out)) return;
    if (d.kind == engine::DrawItem::Kind::Picture) {
        SDL_Rect to;
        PictureSize size;
        if (placePicture(d, out, &to, &size)) pictures_.at(d.picture, size);
    } else if (d.kind == engine::DrawItem::Kind::Text) {
        placeText(d, out);
    }
}

void Renderer::endFrame() {
    texts_.endFrame();
    pictures_.endFrame();
}

bool DrawnForm::operator==(const DrawnForm& o) const {
    auto same = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    // Fills are compared as exact floats, so a move by a fraction of a pixel makes two forms
    // differ; picture and text places were made whole in formOf.
    return kind == o.kind && name == o.name && same(at, o.at) && size == o.size &&
           rotation == o.rotation && colour.r == o.colour.r && colour.g == o.colour.g &&
           colour.b == o.colour.b && colour.a == o.colour.a && style == o.style &&
           fill.x == o.fill.x && fill.y == o.fill.y && fill.w == o.fill.w && fill.h == o.fill.h &&
           same(clip, o.clip);
}

DrawnForm Renderer::formOf(const engine::DrawItem& d, engine::Viewport device,
                           const OutputMap& out) {
    DrawnForm f;
    f.kind = d.kind;
    f.colour = sdlColor(d.color);
    f.clip = screenRect(&d, device, out);
    // This test also looks at the region, so forms are comparable only when made under the same
    // one.
    if (outsideClip(d, device, out)) {  // draws nothing, wherever it is
        f.kind = engine::DrawItem::Kind::Fill;
        f.colour = {};
        return f;
    }
    switch (d.kind) {
        case engine::DrawItem::Kind::Picture:
            f.name = d.picture;
            if (!placePicture(d, out, &f.at, &f.size)) f.name.clear();
            f.rotation = d.rotation;
            break;
        case engine::DrawItem::Kind::Text: {
            // placeText sets the style's colour to full alpha, so a fading text shows its change
            // in f.colour and not in the style.
            const TextPlacement p = placeText(d, out);
            f.name = d.text;
            f.at = {static_cast<int>(p.dst.x), static_cast<int>(p.dst.y), static_cast<int>(p.dst.w),
                    static_cast<int>(p.dst.h)};
            f.style = p.style.key();
            break;
        }
        case engine::DrawItem::Kind::Fill:
            f.fill = out.map(d.rect);
            break;
    }
    return f;
}

// The rectangle is in output pixels and is copied, so the caller's need not live on; null lifts
// the region.
void Renderer::setRegion(const SDL_Rect* region) {
    if (region)
        region_ = *region;
    else
        region_.reset();
}

void Renderer::drawGround(const engine::ScreenFrame& frame, engine::Viewport device,
                          const OutputMap& out) {
    // The mode stays set for the fills that follow: drawItem sets only their colour, and without
    // blending a half-clear fill would overwrite what is under it.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl_, 24, 16, 13, 255);
    // SDL_RenderClear ignores the clip rectangle, so with a region set it would wipe the pixels
    // outside that are meant to stay.
    if (region_) {  // an opaque fill: the same pixels as clearing
        SDL_RenderSetClipRect(sdl_, &*region_);
        SDL_RenderFillRect(sdl_, nullptr);
    } else {
        SDL_RenderSetClipRect(sdl_, nullptr);
        SDL_RenderClear(sdl_);
    }
    // The background's own alpha is dropped. Filling only the screen's rectangle leaves the dark
    // colour showing in the letterbox bars.
    SDL_Color bg = sdlColor(frame.background);
    SDL_SetRenderDrawColor(sdl_, bg.r, bg.g, bg.b, 255);
    SDL_FRect screen =
        out.map({0, 0, static_cast<float>(device.width), static_cast<float>(device.height)});
    SDL_RenderFillRectF(sdl_, &screen);
}

// Whether the item lies wholly outside its clip (a list's entries scrolled out of view): it draws
// nothing, and its pictures and texts need not be made. A text may spill out of its box, so its
// box counts grown by its own size on every side.
bool Renderer::outsideClip(const engine::DrawItem& d, engine::Viewport device,
                           const OutputMap& out) {
    SDL_Rect clip = screenRect(&d, device, out);
    if (region_ && !SDL_IntersectRect(&clip, &*region_, &clip)) return true;
    SDL_FRect f = out.map(d.rect);
    if (d.kind == engine::DrawItem::Kind::Text) {
        // The longer side is used both ways, as a text may spill sideways or downwards: a box of
        // 200 x 40 grows by 204 on every side, to 608 x 448.
        const float grow = std::max(f.w, f.h) + 4;
        f = {f.x - grow, f.y - grow, f.w + 2 * grow, f.h + 2 * grow};
    } else if (d.kind == engine::DrawItem::Kind::Picture &&
               ((d.rect.w == 0 && d.rect.h == 0) || d.rotation != 0)) {
        return false;  // its reach needs the picture's own size: not worth it here
    }
    // Rounded outwards, so that an item touching the clip by a fraction is not dropped: x 10.6
    // with width 20.2 ends at 30.8, and its reach runs from 9 to 33.
    const SDL_Rect reach{
        static_cast<int>(std::floor(f.x)) - 1, static_cast<int>(std::floor(f.y)) - 1,
        static_cast<int>(std::ceil(f.w)) + 3, static_cast<int>(std::ceil(f.h)) + 3};
    return !SDL_HasIntersection(&reach, &clip);
}

void Renderer::drawItem(const engine::DrawItem& d, engine::Viewport device, const OutputMap& out,
                        TextPart part) {
    if (outsideClip(d, device, out)) return;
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

// The item's clip, or else the screen (never the letterbox), in output pixels.
SDL_Rect Renderer::screenRect(const engine::DrawItem* d, engine::Viewport device,
                              const OutputMap& out) const {
    SDL_FRect c = out.map(d && d->clip ? *d->clip
                                       : engine::Rect{0, 0, static_cast<float>(device.width),
                                                      static_cast<float>(device.height)});
    return {static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(c.y)),
            static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
}

// Draws inside the item's clip, or else inside the screen, and inside the region if one is set.
void Renderer::setClip(const engine::DrawItem& d, engine::Viewport device, const OutputMap& out) {
    SDL_Rect r = screenRect(&d, device, out);
    // An empty rectangle and not null, which would lift the clip altogether.
    if (region_ && !SDL_IntersectRect(&r, &*region_, &r)) r = {0, 0, 0, 0};
    SDL_RenderSetClipRect(sdl_, &r);
}

// The result is rounded outwards and covers inwards: the first should not miss a pixel the item
// touches, the second should not claim one that lets the ground through. The region only decides
// whether the item is dropped; the result is cut by the item's clip, not by the region.
SDL_Rect Renderer::bounds(const engine::DrawItem& d, engine::Viewport device, const OutputMap& out,
                          bool* clipExact, SDL_Rect* covers) {
    *clipExact = true;
    SDL_Rect r{0, 0, 0, 0}, solid{0, 0, 0, 0};
    if (covers) *covers = solid;
    if (outsideClip(d, device, out)) return r;
    const bool opaqueColour = sdlColor(d.color).a == 255;
    switch (d.kind) {
        case engine::DrawItem::Kind::Picture: {
            PictureSize size;
            if (!placePicture(d, out, &r, &size)) return {0, 0, 0, 0};
            // The solid part comes relative to the picture and is moved to where the picture
            // lands. A turned or tinted-through picture claims none.
            if (d.rotation == 0 && opaqueColour && pictures_.at(d.picture, size, &solid))
                solid = {r.x + solid.x, r.y + solid.y, solid.w, solid.h};
            else
                solid = {0, 0, 0, 0};
            if (d.rotation != 0) {  // the turned rectangle's box
                *clipExact = false;
                // Half the diagonal reaches every corner at any angle: 30 x 40 has a diagonal of
                // 50, so the reach is 26 and the box 53 wide.
                const int reach = static_cast<int>(std::ceil(std::hypot(r.w, r.h) / 2)) + 1;
                const int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
                r = {cx - reach, cy - reach, 2 * reach + 1, 2 * reach + 1};
            }
            break;
        }
        case engine::DrawItem::Kind::Text: {
            const TextPlacement p = placeText(d, out);
            if (!p.texture) return {0, 0, 0, 0};
            r = {static_cast<int>(std::floor(p.dst.x)), static_cast<int>(std::floor(p.dst.y)),
                 static_cast<int>(std::ceil(p.dst.w)) + 1,
                 static_cast<int>(std::ceil(p.dst.h)) + 1};
            break;
        }
        case engine::DrawItem::Kind::Fill: {
            const SDL_FRect f = out.map(d.rect);
            r = {static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                 static_cast<int>(std::ceil(f.w)) + 2, static_cast<int>(std::ceil(f.h)) + 2};
            // A fill from 10.4 to 30.4 claims pixels 12 up to 30. One only 2 wide gets a width of
            // 0 and fails the test below, so it covers nothing.
            if (opaqueColour)  // the whole pixels well inside it
                solid = {static_cast<int>(std::ceil(f.x)) + 1, static_cast<int>(std::ceil(f.y)) + 1,
                         static_cast<int>(std::floor(f.w)) - 2,
                         static_cast<int>(std::floor(f.h)) - 2};
            break;
        }
    }
    // One pixel more on every side, for rounding.
    r = {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
    const SDL_Rect clip = screenRect(&d, device, out);
    if (covers && solid.w > 0 && solid.h > 0 && !SDL_IntersectRect(&solid, &clip, covers))
        *covers = {0, 0, 0, 0};
    if (!SDL_IntersectRect(&r, &clip, &r)) return {0, 0, 0, 0};
    return r;
}

// Where a picture item lands, in whole output pixels, and the size it is made at.
bool Renderer::placePicture(const engine::DrawItem& d, const OutputMap& out, SDL_Rect* to,
                            PictureSize* size) {
    int tw = 0, th = 0;
    if (!pictures_.size(d.picture, &tw, &th)) return false;
    engine::Rect r = d.rect;
    if (r.w == 0 && r.h == 0) {  // the picture's own size, centred
        float w = tw * d.pixelScale, h = th * d.pixelScale;
        r = {r.x - w / 2, r.y - h / 2, w, h};
    } else if (d.preserveAspect) {
        // The smaller ratio fits the whole picture in the box, centred: 200 x 100 in a box of 100
        // x 100 becomes 100 x 50, moved down by 25.
        float k = std::min(r.w / tw, r.h / th);
        float w = tw * k, h = th * k;
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
    }
    const SDL_FRect f = out.map(r);
    // The two edges are rounded, not the width, so neighbours sharing an edge meet without a gap
    // or overlap: x 10.4 with width 10.4 gives edges 10 and 21, and a picture starting at 20.8
    // starts at 21 too.
    const int x0 = static_cast<int>(std::lround(f.x)), y0 = static_cast<int>(std::lround(f.y));
    const int x1 = static_cast<int>(std::lround(f.x + f.w)),
              y1 = static_cast<int>(std::lround(f.y + f.h));
    *to = {x0, y0, x1 - x0, y1 - y0};
    *size = {to->w, to->h, d.flipX, 0, 0};
    if (d.slice > 0) {
        size->slice = d.slice;
        // At least 1, because a border of 0 means not sliced to the scaler: a slice of 1 at a
        // scale of 0.4 would round to that.
        size->border =
            std::max(1, static_cast<int>(std::lround(d.slice * d.sliceScale * out.scale)));
    }
    return to->w > 0 && to->h > 0;
}

// A plain copy of the picture made at its drawn size; only a turned picture is resampled.
void Renderer::drawPicture(const engine::DrawItem& d, const OutputMap& out) {
    SDL_Rect to;
    PictureSize size;
    if (!placePicture(d, out, &to, &size)) return;
    SDL_Rect solid{0, 0, 0, 0};
    SDL_Texture* t = pictures_.at(d.picture, size, &solid);
    const bool opaque = solid.w == size.w && solid.h == size.h;
    if (!t) return;
    SDL_Color c = sdlColor(d.color);
    // Tint, alpha and blend mode stay on a texture between draws, so they are set each time; an
    // earlier item using the same texture may have left others.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    // An opaque picture drawn opaque covers what is under it: blending it would give the same
    // pixels, slower.
    SDL_SetTextureBlendMode(t, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // SDL turns clockwise for a positive angle, so the sign is changed to turn the other way,
    // about the centre. No flip is asked for here, as flipX is part of the size the picture is
    // made at.
    if (d.rotation != 0)
        SDL_RenderCopyEx(sdl_, t, nullptr, &to, -d.rotation, nullptr, SDL_FLIP_NONE);
    else
        SDL_RenderCopy(sdl_, t, nullptr, &to);
}

TextPlacement Renderer::placeText(const engine::DrawItem& d, const OutputMap& out) {
    TextPlacement p;
    p.box = out.map(d.rect);
    p.nominalPixels = std::max(1, static_cast<int>(std::lround(d.fontPixels * out.scale)));
    int pixels = p.nominalPixels;
    // 0 stands for no wrapping, so a wrapped text in a box narrower than a pixel gets 1.
    int wrap = d.wrap ? std::max(1, static_cast<int>(p.box.w)) : 0;
    // Shrink a text that would overflow its box, down to 60 % of its size.
    int w = 0, h = 0;
    // Whole-number steps: 40 goes to 36, 33, 30, 27 and 24, and stops there at 60 % even if it
    // still does not fit. The limit on tries ends the loop for a size stuck at 1.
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
    // Placement goes by the size that comes with the texture, as measure was told nothing of the
    // outline.
    w = h = 0;
    p.texture = texts_.get(d.text, style, &w, &h);
    float x = p.box.x, y = p.box.y;
    // A text wider than its box gets a negative shift and spills evenly on both sides: 120 in a
    // box of 100 starts 10 before it.
    if (d.align == engine::Text::Align::Center) x += (p.box.w - w) / 2;
    if (d.align == engine::Text::Align::Right) x += p.box.w - w;
    if (d.valign == engine::Text::VAlign::Middle) y += (p.box.h - h) / 2;
    if (d.valign == engine::Text::VAlign::Bottom) y += p.box.h - h;
    // Whole pixels, so the texture is copied one to one and the glyphs stay sharp.
    p.dst = {std::round(x), std::round(y), static_cast<float>(w), static_cast<float>(h)};
    return p;
}

void Renderer::drawText(const engine::DrawItem& d, const OutputMap& out, TextPart part) {
    TextPlacement p = placeText(d, out);
    // The part left out is made clear, while the outline's width stays in the style, so that
    // either part lines up with the whole text's place in p.dst.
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
