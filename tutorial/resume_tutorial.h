// The tutorial's second half, on "Main Camera". When the scene loads with "progress" present
// (Evan's introduction is over) it skips the pages and the first visit: Evan sits at his table,
// the bar and the coin label stand as after the first espresso, and 3 s later he asks to pay.
// After he has left it leads through the Guests button and Evan's profile, and ends on its
// closing words, in front of everything, before the café loads (a tap on them goes at once).
#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/game.h"
#include "engine/math.h"

class resumetutorial : public engine::Component {
  public:
    static constexpr double kPayDelay = 3;
    static constexpr double kHintSeconds = 5;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    void showHintCustomer();
    void activatetxt8();
    void activatetxt10();
    void blockeractive();
    void leaveNow();  // a tap on the closing words

    engine::GameObject *txt1 = nullptr, *txt2 = nullptr, *txt6 = nullptr;
    engine::GameObject *txt8 = nullptr, *txt9 = nullptr, *txt10 = nullptr, *txt11 = nullptr;
    engine::GameObject* tutorialCanvas = nullptr;
    engine::GameObject* secondHalf = nullptr;      // holds the hints of the second half
    engine::GameObject* customerMarker = nullptr;  // points at the customer button
    engine::GameObject* evansit = nullptr;         // "evan_e_f"
    engine::GameObject* evanwalk = nullptr;        // "evan_w_f"
    engine::GameObject* menuBlocker = nullptr;     // "menu_blocker"
    engine::GameObject* customercanvas = nullptr;
    engine::GameObject* canvasEvan = nullptr;   // Evan's profile page, closed for the last words
    engine::GameObject* ordercanvas = nullptr;  // carries orderScript
    engine::GameObject* uiexp = nullptr;        // carries expController
    engine::GameObject* uicoin = nullptr;       // carries coinController
    engine::Vec3 sitposition{1.06f, 0.8f, 0};

  private:
    void resume();
    void closingWords();
    void leaveForCafe();
    engine::SequenceId closing_{};
    bool leaving_ = false;
};
