// Drag scrolling of the kitchen list: the finger moves the entries up and down inside the
// list's view, and the list never leaves its ends (a filter's jump back lands on the first
// row). Sits on the object with the list's ScrollView.
#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/widgets.h"

class KitchenListScroll : public engine::Component {
  public:
    void onCreate() override;
    void onUpdate() override;
    // Keeps the list between its first and its last row.
    void clamp();
    float maxScroll() const;

  private:
    bool pressedInside() const;
    float devicePixelsPerUnit() const;
    engine::ScrollView* view_ = nullptr;
    std::optional<engine::Vec2> dragFrom_;
    float dragScale_ = 1;  // device pixels per canvas unit, measured when the drag starts
};
