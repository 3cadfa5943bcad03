// Measures text with the game's font exactly as the window lays it out (the same font file,
// hinting and wrapping), for the window build and the headless runner alike, so a box sized
// from a measure holds its text on every screen. Without the font file it logs once and
// estimates from the font size.
#pragma once

#include <map>
#include <string>

#include "engine/services.h"

struct _TTF_Font;

namespace fonts {

class TtfMeasure : public engine::TextMeasure {
  public:
    TtfMeasure(std::string fontFile, engine::Log& log);
    ~TtfMeasure() override;
    TtfMeasure(const TtfMeasure&) = delete;
    TtfMeasure& operator=(const TtfMeasure&) = delete;

    engine::TextSize measure(const std::string& text, int pixels, int wrapWidth) override;

  private:
    _TTF_Font* font(int pixels);
    engine::TextSize estimate(const std::string& text, int pixels, int wrapWidth) const;
    std::string fontFile_;
    engine::Log& log_;
    bool tried_ = false;
    bool ok_ = false;
    std::map<int, _TTF_Font*> fonts_;
};

}  // namespace fonts
