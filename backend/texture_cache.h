// Pictures and rendered texts as textures, loaded or laid out once and kept while used.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace engine {
class Log;
}

namespace backend {

class PictureCache {
  public:
    PictureCache(SDL_Renderer* renderer, std::string folder, engine::Log& log);
    ~PictureCache();
    // The picture's texture, or null (reported once) when there is no such picture.
    SDL_Texture* get(const std::string& name, int* w = nullptr, int* h = nullptr);
    void clear();
    // Told once per picture that could not be loaded; logs it when not set.
    std::function<void(const std::string& name, const std::string& path)> reportMissing;

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    SDL_Renderer* renderer_;
    std::string folder_;
    engine::Log& log_;
    std::unordered_map<std::string, Entry> entries_;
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

// Text laid out into textures, cached by text and style, dropped when unused for a while.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, std::string fontFile, engine::Log& log);
    ~TextCache();
    bool ok() const { return ok_; }
    SDL_Texture* get(const std::string& text, const TextStyle& style, int* w, int* h);
    // Measures without rendering.
    void measure(const std::string& text, int pixels, int wrapWidth, int* w, int* h);
    // Called once per drawn frame: forgets texts not drawn for a few seconds.
    void endFrame();

  private:
    TTF_Font* font(int pixels, int outline);
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        int lastUsed = 0;
    };
    using Key = std::tuple<std::string, decltype(TextStyle{}.key())>;
    SDL_Renderer* renderer_;
    std::string fontFile_;
    engine::Log& log_;
    bool ok_ = false;
    int frame_ = 0;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<Key, Entry> entries_;
};

}  // namespace backend
