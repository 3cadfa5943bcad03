// Fits the café to the phone's screen at start: the camera's size and the HUD bars' insets by
// the screen's shape, smaller panels on narrow screens, the advertising requests, and a screen
// that stays awake while the game runs.
#pragma once

#include <vector>

#include "engine/component.h"

class CameraSetting : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    engine::GameObject* m_OrthographicCamera = nullptr;  // the café camera
    engine::GameObject* panel1 = nullptr;                // held against the bottom edge
    engine::GameObject* panel2 = nullptr;                // held against the top edge
    std::vector<engine::GameObject*> canvases;           // the "canvas1" panels
    // World units the camera rises on tall screens, where it shows a unit more above and below:
    // the top bar then sits over the ceiling instead of the wall's clock and lamps, and the
    // bottom bar over the same strip of floor as on a 9:16 phone.
    float tallScreenLift = 0;
    // Interface rectangles (in screen-fitted canvases) laid out against the room: they move
    // down with it when the camera rises.
    std::vector<engine::GameObject*> followRoom;

    // Screens at most this wide-for-their-height (9:16 and narrower phones) show more room.
    static constexpr float kTallScreenAspect = 0.56f;
    static constexpr int kNarrowScreenPixels = 860;
    static constexpr float kNarrowPanelScale = 0.66f;

  private:
    void fitCamera();
    void moveWithTheRoom(float worldUnits, float cameraSize);
    void shrinkPanelsOnNarrowScreens();
    void requestAdverts();
};
