// The back-log of a conversation: a drag or the mouse wheel moves the panel of bubbles down to
// bring the bubbles already read back into view, and up again to the newest. The scroll stops
// where the oldest bubble comes `margin` below the top of the reading area (the chapter object
// the panel sits in) and at the newest; the player places the panel by it, and a new bubble brings
// the newest back.
#pragma once

#include "engine/component.h"

class ConversationPlayer;

class BacklogScroll : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onUpdate() override;

    // Canvas units the panel is moved down by: 0 shows the newest bubble.
    float scroll() const { return scroll_; }
    bool scrolledBack() const { return scroll_ > kNewest; }
    void scrollBy(float units);
    void toNewest();

    ConversationPlayer* player = nullptr;
    float margin = 40;  // canvas units between the oldest bubble and the reading area's top

  private:
    static constexpr float kNewest = 1;  // within this of the newest counts as there
    float range() const;
    float unitPixels() const;
    float scroll_ = 0;
    bool dragging_ = false;
    float lastY_ = 0;
};
