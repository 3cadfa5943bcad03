// The tutorial's three picture pages: a strip of pages side by side that a swipe to the left or
// right moves one page on or back. While the strip slides, the close button is hidden and
// swipes are ignored; the close button hides the whole overlay.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class TutorialScript : public engine::Component {
  public:
    static constexpr float kPageWidth = 1583;
    static constexpr float kSlideStep = 32;       // units per frame
    static constexpr float SWIPE_THRESHOLD = 20;  // device pixels
    static constexpr int kLastPage = 2;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;
    void closeTutorial();

    engine::GameObject* tutorialpanel = nullptr;        // the strip
    engine::GameObject* closetutorialbutton = nullptr;  // shown while the strip stands
    engine::GameObject* tutorialCanvas = nullptr;       // the whole overlay
    bool detectSwipeOnlyAfterRelease = false;
    int multiplier = 0;  // the current page
    int locked = 0;      // 1 while the strip moves

  private:
    void readTouch();
    void measureSwipe(engine::Vec2 now);
    void swipeBy(int pages);
    void slide();
    float inset() const;
    void setInset(float value);

    engine::Vec2 start_{};
    engine::Vec2 lastSeen_{};
};
