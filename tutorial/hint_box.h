// Hint boxes that the player puts away with a tap: `disable()` hides the box that carries the
// component. The tutorial has three of them, for the welcome, the first customer and the
// closing words.
#pragma once

#include "engine/component.h"

template <int N>
class SelfHidingHint : public engine::Component {
  public:
    void disable() { gameObject().setActive(false); }
};

class tutorialtxt1 : public SelfHidingHint<1> {
  public:
    void disable() { SelfHidingHint::disable(); }
};
class tutorialtxt2 : public SelfHidingHint<2> {
  public:
    void disable() { SelfHidingHint::disable(); }
};
class tutorialtxt3 : public SelfHidingHint<3> {
  public:
    void disable() { SelfHidingHint::disable(); }
};
