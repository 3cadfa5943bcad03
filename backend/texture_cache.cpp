#include "backend/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <vector>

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
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if (it->second.texture && it->second.lastUsed < current) old.push_back(it);
    std::sort(old.begin(), old.end(),
              [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    for (auto it : old) {
        if (bytes <= budget) break;
        bytes -= it->second.bytes();
        SDL_DestroyTexture(it->second.texture);
        entries.erase(it);
    }
}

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
    for (auto& [name, e] : entries_)
        if (e.texture) SDL_DestroyTexture(e.texture);
    entries_.clear();
    bytes_ = 0;
}

SDL_Texture* PictureCache::get(const std::string& name, int* w, int* h) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        CachedTexture e;
        std::string path = folder_ + "/" + name + ".png";
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            e = textureFrom(renderer_, s);
            bytes_ += e.bytes();
        } else if (reportMissing) {
            reportMissing(name, path);
        } else {
            log_.line("missing picture '" + name + "' (" + path + ")");
        }
        it = entries_.emplace(name, e).first;
    }
    it->second.lastUsed = frame_;
    if (w) *w = it->second.w;
    if (h) *h = it->second.h;
    return it->second.texture;
}

void PictureCache::endFrame() {
    evictOverBudget(entries_, bytes_, budget, frame_);
    ++frame_;
}

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile, engine::Log& log)
    : renderer_(renderer), fontFile_(std::move(fontFile)), log_(log) {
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

TTF_Font* TextCache::font(int pixels, int outline) {
    auto key = std::make_pair(pixels, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) {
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
    if (!s || style.outline <= 0) return s;
    TTF_Font* of = font(style.pixels, style.outline);
    if (!of) return s;
    TTF_SetFontWrappedAlign(of, align);
    SDL_Surface* back = draw(of, style.outlineColor);
    if (!back) return s;
    SDL_Rect dst{style.outline, style.outline, s->w, s->h};
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    if (style.color.a > 0) SDL_BlitSurface(s, nullptr, back, &dst);
    SDL_FreeSurface(s);
    return back;
}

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
