#include "fonts/ttf_measure.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

namespace fonts {

TtfMeasure::TtfMeasure(std::string fontFile, engine::Log& log)
    : fontFile_(std::move(fontFile)), log_(log) {}

TtfMeasure::~TtfMeasure() {
    for (auto& [pixels, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ok_) TTF_Quit();
}

TTF_Font* TtfMeasure::font(int pixels) {
    if (!tried_) {
        tried_ = true;
        ok_ = std::filesystem::exists(fontFile_) && TTF_Init() == 0;
        if (!ok_) log_.line("text measure: no font " + fontFile_ + "; sizes are estimated");
    }
    if (!ok_) return nullptr;
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixels);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);  // as the window draws
    fonts_[pixels] = f;
    return f;
}

engine::TextSize TtfMeasure::measure(const std::string& text, int pixels, int wrapWidth) {
    pixels = std::max(1, pixels);
    TTF_Font* f = font(pixels);
    if (!f) return estimate(text, pixels, wrapWidth);
    engine::TextSize size;
    size.lineHeight = TTF_FontLineSkip(f);
    if (text.empty()) return size;
    if (wrapWidth <= 0) {
        TTF_SizeUTF8(f, text.c_str(), &size.width, &size.height);
        return size;
    }
    // The wrapped surface is as wide as the longest line and as tall as the lines: the same
    // layout the window's wrapped text gets. Solid rendering is the cheapest way to it.
    SDL_Surface* s = TTF_RenderUTF8_Solid_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                  static_cast<Uint32>(wrapWidth));
    if (s) {
        size.width = s->w;
        size.height = s->h;
        SDL_FreeSurface(s);
    }
    return size;
}

// Half an em per character and 1.3 em per line: roughly this rounded font.
engine::TextSize TtfMeasure::estimate(const std::string& text, int pixels, int wrapWidth) const {
    engine::TextSize size;
    size.lineHeight = pixels * 13 / 10;
    const int chars = static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    const int oneLine = chars * pixels / 2;
    const int lines = wrapWidth > 0 ? std::max(1, (oneLine + wrapWidth - 1) / wrapWidth) : 1;
    size.width = wrapWidth > 0 ? std::min(oneLine, wrapWidth) : oneLine;
    size.height = text.empty() ? 0 : lines * size.lineHeight;
    return size;
}

}  // namespace fonts
