// What the player does this frame, as the window (or a script) reports it.
#pragma once

#include "engine/math.h"

namespace engine {

// How far a finger may move and still tap, and how far a horizontal swipe goes at least, in
// device pixels: the window and the headless runner read a press the same way.
inline constexpr float kTapSlop = 30;
inline constexpr float kSwipeMin = 120;
// A release `distance` from where the finger went down is a tap.
inline bool isTapDistance(Vec2 distance) {
    return distance.x * distance.x + distance.y * distance.y <= kTapSlop * kTapSlop;
}
// ... or a horizontal swipe.
inline bool isSwipeDistance(Vec2 distance) {
    const float ax = distance.x < 0 ? -distance.x : distance.x;
    const float ay = distance.y < 0 ? -distance.y : distance.y;
    return ax >= kSwipeMin && ax > ay;
}

class Input {
  public:
    // The device back key (Escape on the desktop), held down.
    bool backHeld() const { return backHeld_; }
    // The primary pointer, in device pixels (y down).
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerPressed() const { return pressed_; }    // went down this frame
    bool pointerReleased() const { return released_; }  // came up this frame
    Vec2 pointerPosition() const { return position_; }
    // Touches that began this frame (a finger on a phone; each also moves the primary pointer,
    // so one finger gives a touch and a pointer press in the same frame).
    int touchesBegan() const { return touchesBegan_; }
    // A swipe that ended this frame: its distance in device pixels (x right, y down).
    Vec2 swipe() const { return swipe_; }
    // Mouse-wheel scrolling this frame, in device pixels (positive: towards the end of a list).
    float wheel() const { return wheel_; }

    // A press and release that both come before the next logic frame still count as one frame
    // held, so a quick tap of the key is never lost.
    void setBackHeld(bool held) {
        if (held) {
            backHeld_ = true;
            backSeen_ = false;
            releaseAfterFrame_ = false;
        } else if (backSeen_) {
            backHeld_ = false;
        } else {
            releaseAfterFrame_ = true;
        }
    }
    void pointerDown(Vec2 p) {
        pointerHeld_ = pressed_ = true;
        position_ = p;
    }
    void pointerMove(Vec2 p) { position_ = p; }
    void touchBegan() { ++touchesBegan_; }
    void pointerUp(Vec2 p) {
        pointerHeld_ = false;
        released_ = true;
        position_ = p;
    }
    void addSwipe(Vec2 distance) { swipe_ = distance; }
    void addWheel(float devicePixels) { wheel_ += devicePixels; }
    // The per-frame events are over once a logic frame has seen them.
    void endFrame() {
        pressed_ = released_ = false;
        touchesBegan_ = 0;
        swipe_ = {};
        wheel_ = 0;
        if (backHeld_) backSeen_ = true;
        if (releaseAfterFrame_) backHeld_ = releaseAfterFrame_ = false;
    }

  private:
    bool backHeld_ = false;
    bool backSeen_ = false;           // a logic frame has seen the key held
    bool releaseAfterFrame_ = false;  // released before any frame saw it
    bool pointerHeld_ = false, pressed_ = false, released_ = false;
    Vec2 position_{};
    Vec2 swipe_{};
    float wheel_ = 0;
    int touchesBegan_ = 0;
};

}  // namespace engine
