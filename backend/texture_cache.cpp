#include "backend/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "backend/picture_file.h"
#include "backend/picture_scaler.h"
#include "engine/services.h"

namespace backend {

namespace {

constexpr uint64_t kTextUnusedDraws = 300;  // a text not drawn for this many draws goes

// Destroys the textures drawn longest ago, never one used in draw `current`, until the
// cache's bytes are within `budget`.
template <class Map>
void evictOverBudget(Map& entries, size_t& bytes, size_t budget, uint64_t current) {
    if (bytes <= budget) return;
    std::vector<typename Map::iterator> old;
    // Entries without a texture are passed over: they count zero bytes, and erasing a missing
    // picture's entry would have it reported again.
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->second.texture && it->second.lastUsed < current) old.push_back(it);
    std::sort(old.begin(), old.end(),
              [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    // Erasing from either kind of map leaves iterators to other entries valid, so the collected
    // ones stay usable. When they run out first, the cache stays over budget for this frame.
    for (auto it : old) {
        if (bytes <= budget) break;
        bytes -= it->second.bytes();
        SDL_DestroyTexture(it->second.texture);
        entries.erase(it);
    }
}

bool opaqueAt(SDL_Surface* s, int x, int y) {
    return (reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                            y * s->pitch)[x] >>
            24) == 0xff;
}

bool allOpaque(SDL_Surface* s, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (!opaqueAt(s, x, y)) return false;
    return true;
}

// A rectangle of an ARGB8888 surface where every pixel is opaque: the whole surface, or the
// rectangle its opaque middle row and column span, moved in past rounded corners and checked
// whole; empty when there is none.
SDL_Rect solidPart(SDL_Surface* s) {
    SDL_Rect r{0, 0, s->w, s->h};
    if (allOpaque(s, r)) return r;
    const int midX = s->w / 2, midY = s->h / 2;
    if (!opaqueAt(s, midX, midY)) return {0, 0, 0, 0};
    int x0 = midX, x1 = midX, y0 = midY, y1 = midY;
    while (x0 > 0 && opaqueAt(s, x0 - 1, midY))
        --x0;
    while (x1 + 1 < s->w && opaqueAt(s, x1 + 1, midY))
        ++x1;
    while (y0 > 0 && opaqueAt(s, midX, y0 - 1))
        --y0;
    while (y1 + 1 < s->h && opaqueAt(s, midX, y1 + 1))
        ++y1;
    while (x0 < x1 && y0 < y1 &&
           !(opaqueAt(s, x0, y0) && opaqueAt(s, x1, y0) && opaqueAt(s, x0, y1) &&
             opaqueAt(s, x1, y1))) {
        x0 = std::min(x0 + 2, midX);
        x1 = std::max(x1 - 2, midX);
        y0 = std::min(y0 + 2, midY);
        y1 = std::max(y1 - 2, midY);
    }
    r = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return allOpaque(s, r) ? r : SDL_Rect{0, 0, 0, 0};
}

// Takes over the surface and frees it whether or not the upload works. After a failed upload w and
// h stay 0, so the entry adds nothing to the byte count; a 100×50 picture adds 20,000.
CachedTexture textureFrom(SDL_Renderer* renderer, SDL_Surface* s) {
    CachedTexture e;
    e.texture = SDL_CreateTextureFromSurface(renderer, s);
    if (e.texture) {
        e.w = s->w;
        e.h = s->h;
    }
    SDL_FreeSurface(s);
    return e;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string folder, engine::Log& log)
    : renderer_(renderer), folder_(std::move(folder)), log_(log) {}

PictureCache::~PictureCache() {
    clear();
}

void PictureCache::clear() {
    for (auto& [name, p] : pictures_) {
        for (Sized& s : p.sizes)
            SDL_DestroyTexture(s.texture.texture);
        dropSource(p);
    }
    pictures_.clear();
    bytes_ = 0;
}

size_t PictureCache::textures() const {
    size_t n = 0;
    for (const auto& [name, p] : pictures_)
        n += p.sizes.size();
    return n;
}

// The picture's entry; the first time, its PNG's header is read for its size (its pixels are
// decoded when a size of it is made).
PictureCache::Picture& PictureCache::find(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    Picture& p = pictures_[name];
    // Only a name the game's catalogue allows, and only a bounded regular PNG file.
    PictureBytes header = allows && !allows(name)
                              ? PictureBytes{{}, 0, 0, "not a picture of the game"}
                              : readPictureBytes(folder_, name);
    if (header.problem.empty()) {
        p.w = header.w;
        p.h = header.h;
    } else {
        missing(name, p, header.problem);
    }
    return p;
}

void PictureCache::missing(const std::string& name, Picture& p, const std::string& problem) {
    p.missing = true;
    const std::string path = folder_ + "/" + name + ".png";
    if (reportMissing)
        reportMissing(name, path + ": " + problem);
    else
        log_.line("missing picture '" + name + "' (" + path + ": " + problem + ")");
}

// The decoded PNG, in the format it decodes to (the scaler reads it as it is).
SDL_Surface* PictureCache::sourceOf(const std::string& name, Picture& p) {
    if (p.source) {
        p.sourceUsed = frame_;
        return p.source;
    }
    if (p.missing) return nullptr;
    PictureFile file = loadPictureFile(folder_, name);
    if (!file.surface) {
        missing(name, p, file.problem);
        return nullptr;
    }
    p.source = file.surface;
    p.w = p.source->w;
    p.h = p.source->h;
    p.sourceUsed = frame_;
    sourceBytes_ += static_cast<size_t>(p.source->pitch) * static_cast<size_t>(p.h);
    return p.source;
}

void PictureCache::dropSource(Picture& p) {
    if (!p.source) return;
    sourceBytes_ -= static_cast<size_t>(p.source->pitch) * static_cast<size_t>(p.source->h);
    SDL_FreeSurface(p.source);
    p.source = nullptr;
}

void PictureCache::dropSized(Picture& p, size_t index) {
    bytes_ -= p.sizes[index].texture.bytes();
    SDL_DestroyTexture(p.sizes[index].texture.texture);
    p.sizes.erase(p.sizes.begin() + static_cast<std::ptrdiff_t>(index));
}

bool PictureCache::size(const std::string& name, int* w, int* h) {
    Picture& p = find(name);
    *w = p.w;
    *h = p.h;
    return !p.missing && p.w > 0 && p.h > 0;
}

SDL_Texture* PictureCache::at(const std::string& name, const PictureSize& size, SDL_Rect* solid) {
    Picture& p = find(name);
    if (p.missing || size.w <= 0 || size.h <= 0) return nullptr;
    for (Sized& s : p.sizes)
        if (s.size == size) {
            s.texture.lastUsed = frame_;
            if (solid) *solid = s.solid;
            return s.texture.texture;
        }
    SDL_Surface* made = nullptr;
    // Most pictures are drawn at one size: the first is made from the file a few rows at a time,
    // never holding the decoded picture. One asked at a second size is decoded whole and kept
    // for the next sizes (a chewing guest, a filling bar), within the decoded pictures' budget.
    if (!p.source && p.sizes.empty()) {
        PictureBytes file = readPictureBytes(folder_, name);
        if (file.problem.empty())
            made = scalePng(file.bytes, size.w, size.h, size.slice, size.border, size.flipX);
    }
    if (!made) {
        SDL_Surface* source = sourceOf(name, p);
        if (!source) return nullptr;
        made = scalePicture(source, size.w, size.h, size.slice, size.border, size.flipX);
        if (p.sizes.empty()) dropSource(p);
    }
    if (!made) return nullptr;
    const SDL_Rect solidRect = solidPart(made);
    if (solid) *solid = solidRect;
    CachedTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, made);
    SDL_FreeSurface(made);
    if (!t.texture) return nullptr;
    SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
    t.w = size.w;
    t.h = size.h;
    t.lastUsed = frame_;
    if (p.sizes.size() >= kMostSizesPerPicture) {
        auto oldest = std::min_element(p.sizes.begin(), p.sizes.end(), [](auto& a, auto& b) {
            return a.texture.lastUsed < b.texture.lastUsed;
        });
        dropSized(p, static_cast<size_t>(oldest - p.sizes.begin()));
    }
    bytes_ += t.bytes();
    p.sizes.push_back({size, t, solidRect});
    return t.texture;
}

SDL_Texture* PictureCache::get(const std::string& name, int* w, int* h) {
    int pw = 0, ph = 0;
    SDL_Texture* t = size(name, &pw, &ph) ? at(name, {pw, ph}) : nullptr;
    if (w) *w = pw;
    if (h) *h = ph;
    return t;
}

void PictureCache::endFrame() {
    // Decoded PNGs go at once, unless the picture was asked for at a new size in this draw (it is
    // likely to be asked again next draw); past their budget, the largest go first.
    for (auto& [name, p] : pictures_)
        if (p.source && p.sourceUsed < frame_) dropSource(p);
    while (sourceBytes_ > kSourceBudgetBytes) {
        Picture* largest = nullptr;
        for (auto& [name, p] : pictures_)
            if (p.source && (!largest || p.w * p.h > largest->w * largest->h)) largest = &p;
        dropSource(*largest);
    }
    if (frame_ % 120 == 0)
        for (auto& [name, p] : pictures_)
            for (size_t i = p.sizes.size(); i-- > 0;)
                if (frame_ - p.sizes[i].texture.lastUsed > kUnusedDraws) dropSized(p, i);
    while (bytes_ > budget) {
        Picture* owner = nullptr;
        size_t index = 0;
        uint64_t oldest = frame_;
        for (auto& [name, p] : pictures_)
            for (size_t i = 0; i < p.sizes.size(); ++i)
                if (p.sizes[i].texture.lastUsed < oldest) {
                    oldest = p.sizes[i].texture.lastUsed;
                    owner = &p;
                    index = i;
                }
        if (!owner) break;  // everything left is drawn in this frame
        dropSized(*owner, index);
    }
    ++frame_;
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile, engine::Log& log)
    : renderer_(renderer), fontFile_(std::move(fontFile)), log_(log) {
    // ok_ is settled here for good. While it is false, rendering gives null and sizes come out as
    // 0, without another attempt at the file.
    ok_ = TTF_WasInit() || TTF_Init() == 0;
    if (ok_ && !std::filesystem::exists(fontFile_)) {
        log_.line("missing font " + fontFile_ + "; texts are not drawn");
        ok_ = false;
    }
}

TextCache::~TextCache() {
    clear();
    for (auto& [k, f] : fonts_)
        if (f.font) TTF_CloseFont(f.font);
}

void TextCache::clear() {
    for (auto& [k, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
    bytes_ = 0;
}

// The outline width is a setting of the font object itself, so each pair of size and outline gets
// its own. A font that fails to open is kept as null and not tried again until it is dropped as
// the least used.
TTF_Font* TextCache::font(int pixels, int outline) {
    auto key = std::make_pair(pixels, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
        // Counts uses, not frames: many fonts are asked for within one frame, and their order must
        // still be known.
        it->second.lastUsed = ++fontUses_;
        return it->second.font;
    }
    if (fonts_.size() >= kMostFonts) closeLeastUsedFont();
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixels);
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    fonts_[key] = {f, ++fontUses_};
    return f;
}

// The font just asked for is the most recently used, so a text drawn over its outline keeps
// both of its fonts.
void TextCache::closeLeastUsedFont() {
    auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest == fonts_.end()) return;
    if (oldest->second.font) TTF_CloseFont(oldest->second.font);
    fonts_.erase(oldest);
}

int TextCache::lineHeight(int pixels) {
    TTF_Font* f = ok_ ? font(pixels, 0) : nullptr;
    return f ? TTF_FontLineSkip(f) : 0;
}

// Measures the letters alone, without any outline, so an outlined texture from get can be larger
// than this size.
void TextCache::measure(const std::string& text, int pixels, int wrapWidth, int* w, int* h) {
    MeasureKey key{text, pixels, wrapWidth};
    if (auto it = measures_.find(key); it != measures_.end()) {
        *w = it->second.first;
        *h = it->second.second;
        return;
    }
    measureNow(text, pixels, wrapWidth, w, h);
    if (measures_.size() >= kMostMeasures) measures_.clear();  // cheap to make again
    measures_.emplace(std::move(key), std::make_pair(*w, *h));
}

void TextCache::measureNow(const std::string& text, int pixels, int wrapWidth, int* w, int* h) {
    *w = *h = 0;
    TTF_Font* f = ok_ ? font(pixels, 0) : nullptr;
    if (!f || text.empty()) return;
    if (wrapWidth <= 0) {
        TTF_SizeUTF8(f, text.c_str(), w, h);
        return;
    }
    // The wrapped size is read off a really rendered surface, so its line breaks are those that
    // render gets at the same width. The colour plays no part.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(wrapWidth));
    if (s) {
        *w = s->w;
        *h = s->h;
        SDL_FreeSurface(s);
    }
}

// The text's glyphs in its colour, over its outline when it has one. A layer whose colour is
// fully transparent is left out (the text keeping its size), so the layers can be drawn apart.
SDL_Surface* TextCache::render(const std::string& text, const TextStyle& style) {
    TTF_Font* f = ok_ ? font(style.pixels, 0) : nullptr;
    if (!f || text.empty()) return nullptr;
    int align = style.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                : style.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                   : TTF_WRAPPED_ALIGN_CENTER;
    // Alignment stays set on the shared font, so it is set for every text; otherwise the previous
    // text's alignment would carry over.
    TTF_SetFontWrappedAlign(f, align);
    // The font draws a transparent colour opaque, so a left-out layer is drawn and cleared.
    auto draw = [&](TTF_Font* font, SDL_Color c) {
        SDL_Color opaque = c.a == 0 ? SDL_Color{c.r, c.g, c.b, 255} : c;
        SDL_Surface* layer =
            style.wrapWidth > 0
                ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), opaque,
                                                 static_cast<Uint32>(style.wrapWidth))
                : TTF_RenderUTF8_Blended(font, text.c_str(), opaque);
        if (layer && c.a == 0) SDL_FillRect(layer, nullptr, 0);
        return layer;
    };
    SDL_Surface* s = draw(f, style.color);
    // If the outline's font or layer cannot be made, the plain letters are returned instead of
    // nothing.
    if (!s || style.outline <= 0) return s;
    TTF_Font* of = font(style.pixels, style.outline);
    if (!of) return s;
    TTF_SetFontWrappedAlign(of, align);
    SDL_Surface* back = draw(of, style.outlineColor);
    if (!back) return s;
    // The outlined layer reaches further out by the outline's width on each side, so the letters
    // go in by that much: with an outline of 3 they start at (3, 3).
    SDL_Rect dst{style.outline, style.outline, s->w, s->h};
    // Blending keeps the outline visible through the letters' transparent pixels.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    if (style.color.a > 0) SDL_BlitSurface(s, nullptr, back, &dst);
    SDL_FreeSurface(s);
    return back;
}

// Empty text, or text that fails to render, gives null and a size of 0×0. Unlike the picture
// lookup, w and h must not be null here.
SDL_Texture* TextCache::get(const std::string& text, const TextStyle& style, int* w, int* h) {
    Key key{text, style.key()};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        CachedTexture e;
        if (SDL_Surface* s = render(text, style)) e = textureFrom(renderer_, s);
        bytes_ += e.bytes();
        it = entries_.emplace(key, e).first;
    }
    it->second.lastUsed = frame_;
    *w = it->second.w;
    *h = it->second.h;
    return it->second.texture;
}

void TextCache::endFrame() {
    // The sweep runs only every 120 frames, so a text lives a little longer than the limit: last
    // drawn in frame 10, it is 230 frames old at 240 and stays, then 350 old at 360 and goes. It
    // also removes entries without a texture, which the budget eviction skips.
    if (frame_ % 120 == 0) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (frame_ - it->second.lastUsed > kTextUnusedDraws) {
                bytes_ -= it->second.bytes();
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    evictOverBudget(entries_, bytes_, budget, frame_);
    ++frame_;
}

}  // namespace backend
