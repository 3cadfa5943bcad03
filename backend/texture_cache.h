// Pictures and rendered texts as textures, loaded or laid out once and kept while used. Both
// caches hold at most a budget of texture bytes: past it, what has not been drawn for longest
// goes first (never what the frame being drawn uses), so memory stays flat however long the
// game runs and however many pictures and texts it shows.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {
class Log;
}

namespace backend {

// A texture kept by a cache, with the draw in which it was last used.
struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
    size_t bytes() const { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }
};

// How a picture is asked for: its drawn size in output pixels, mirrored or not, and for a
// nine-sliced picture the border in picture pixels and its drawn width in output pixels.
struct PictureSize {
    int w = 0, h = 0;
    bool flipX = false;
    int slice = 0;
    int border = 0;
    friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// Pictures made at the size they are drawn in this window, scaled once from their PNG with a
// good filter (backend/picture_scaler.h) and kept at that size, so drawing one is a plain copy.
// A picture drawn at several sizes (a chewing guest, a filling bar) keeps a texture per size, at
// most kMostSizesPerPicture of them; its decoded PNG is kept while new sizes keep coming (the
// PNG of a picture drawn at one size goes as soon as that size is made).
class PictureCache {
  public:
    static constexpr size_t kBudgetBytes = 48u << 20;
    static constexpr size_t kMostSizesPerPicture = 24;
    static constexpr size_t kSourceBudgetBytes = 8u << 20;
    static constexpr uint64_t kUnusedDraws = 600;  // a size not drawn for this many draws goes

    PictureCache(SDL_Renderer* renderer, std::string folder, engine::Log& log);
    ~PictureCache();
    // The picture's own size in pixels; false (reported once) when there is no such picture.
    bool size(const std::string& name, int* w, int* h);
    // The picture made at exactly `size`, or null when there is no such picture. `solid` is a
    // rectangle of it (in its own pixels) where every pixel is opaque: the whole picture when it
    // has no transparent pixel (it may then be copied without blending), else an inner part or
    // nothing. What lies under the solid part of a picture drawn opaque does not show.
    SDL_Texture* at(const std::string& name, const PictureSize& size, SDL_Rect* solid = nullptr);
    // The picture at its own size (and its size), or null.
    SDL_Texture* get(const std::string& name, int* w = nullptr, int* h = nullptr);
    void clear();
    // Called once per drawn frame: lets go of sizes not drawn for long, of the decoded PNGs not
    // needed, and of the sizes drawn longest ago while over budget.
    void endFrame();
    size_t bytes() const { return bytes_; }
    // Textures held now, of every picture and size.
    size_t textures() const;
    size_t budget = kBudgetBytes;
    // Told once per picture that could not be loaded; logs it when not set.
    std::function<void(const std::string& name, const std::string& path)> reportMissing;
    // When set, only the names it allows are loaded (the game's picture catalogue).
    std::function<bool(const std::string& name)> allows;

  private:
    struct Sized {
        PictureSize size;
        CachedTexture texture;
        SDL_Rect solid{0, 0, 0, 0};
    };
    struct Picture {
        bool missing = false;
        int w = 0, h = 0;
        std::vector<Sized> sizes;
        SDL_Surface* source = nullptr;  // the decoded PNG, while new sizes keep coming
        uint64_t sourceUsed = 0;
    };
    Picture& find(const std::string& name);
    void missing(const std::string& name, Picture& p, const std::string& problem);
    SDL_Surface* sourceOf(const std::string& name, Picture& p);
    void dropSource(Picture& p);
    void dropSized(Picture& p, size_t index);
    SDL_Renderer* renderer_;
    std::string folder_;
    engine::Log& log_;
    uint64_t frame_ = 1;
    size_t bytes_ = 0;
    size_t sourceBytes_ = 0;
    // A picture that could not be loaded stays as an entry marked missing: reported once.
    std::unordered_map<std::string, Picture> pictures_;
};

struct TextStyle {
    int pixels = 0;
    SDL_Color color{};
    int wrapWidth = 0;  // 0: one line
    int align = 1;      // 0 left, 1 centre, 2 right (for wrapped lines)
    int outline = 0;
    SDL_Color outlineColor{};
    auto key() const {
        return std::make_tuple(pixels, color.r, color.g, color.b, color.a, wrapWidth, align,
                               outline, outlineColor.r, outlineColor.g, outlineColor.b,
                               outlineColor.a);
    }
};

// Text laid out into textures, cached by text and style, dropped when unused for a while or
// when over budget (a label that changes every frame would otherwise pile up textures).
class TextCache {
  public:
    static constexpr size_t kBudgetBytes = 16u << 20;
    static constexpr size_t kMostMeasures = 2048;
    // Fonts open at once (one per size and outline); past it the least used one is closed.
    // Every window size asks for other sizes, so an unbounded set grew with each resize.
    static constexpr size_t kMostFonts = 48;

    TextCache(SDL_Renderer* renderer, std::string fontFile, engine::Log& log);
    ~TextCache();
    bool ok() const { return ok_; }
    SDL_Texture* get(const std::string& text, const TextStyle& style, int* w, int* h);
    // Measures without drawing (remembered, as measuring wrapped text lays it out).
    void measure(const std::string& text, int pixels, int wrapWidth, int* w, int* h);
    // The font's distance from one line to the next at a pixel size (0 without the font).
    int lineHeight(int pixels);
    // Called once per drawn frame: forgets texts not drawn for a few hundred frames, and the
    // oldest while over budget.
    void endFrame();
    // Lets go of every rendered text (the fonts stay open).
    void clear();
    size_t bytes() const { return bytes_; }
    // Rendered texts held now.
    size_t textures() const { return entries_.size(); }
    size_t fontsOpen() const { return fonts_.size(); }
    size_t budget = kBudgetBytes;

  private:
    struct OpenFont {
        TTF_Font* font = nullptr;
        uint64_t lastUsed = 0;
    };
    TTF_Font* font(int pixels, int outline);
    void closeLeastUsedFont();
    SDL_Surface* render(const std::string& text, const TextStyle& style);
    void measureNow(const std::string& text, int pixels, int wrapWidth, int* w, int* h);
    using Key = std::tuple<std::string, decltype(TextStyle{}.key())>;
    using MeasureKey = std::tuple<std::string, int, int>;
    SDL_Renderer* renderer_;
    std::string fontFile_;
    engine::Log& log_;
    bool ok_ = false;
    uint64_t frame_ = 1;
    size_t bytes_ = 0;
    uint64_t fontUses_ = 0;
    std::map<std::pair<int, int>, OpenFont> fonts_;
    std::map<Key, CachedTexture> entries_;
    std::map<MeasureKey, std::pair<int, int>> measures_;
};

}  // namespace backend
