// A chat bubble that is as tall as its text needs: its text label is measured with the game's
// font at the size it is drawn on this screen, and the bubble grows by what the text needs
// beyond the label's box (a bubble without text, a picture, keeps `minHeight`). The bubble
// stack of the conversation panel asks each shown bubble its height.
#pragma once

#include <string>

#include "engine/component.h"

class ChatBubble : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;

    // Canvas units; measured once per text and screen.
    float height();

    // How the text sits in its label: its lines at the drawn size, and whether it fits the
    // label's width within `maxLines`.
    struct Fit {
        int lines = 0;
        int maxLines = 0;
        float width = 0;      // of the longest line, canvas units
        float wrapWidth = 0;  // the label's width, canvas units
        bool fits = true;
    };
    Fit fit();

    engine::GameObject* text = nullptr;  // the label holding the bubble's words
    std::string backdrop;                // the stage picture while this bubble is the newest
    float minHeight = 0;
    int maxLines = 7;

  private:
    struct Measured {
        float unit = 0;  // device pixels per canvas unit it was measured at
        std::string text;
        float textHeight = 0, textWidth = 0, wrapWidth = 0, lineHeight = 0;
    };
    const Measured& measure();
    float canvasUnit() const;
    Measured measured_;
};
