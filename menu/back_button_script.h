// The device's back key in the café: each press closes the front-most of the main panels, one
// every half second while the key is held, and with none open brings up the exit dialog, whose
// Yes leaves for the menu and No closes it.
#pragma once

#include <array>

#include "engine/component.h"

class BackButtonScript : public engine::Component {
  public:
    void onCreate() override;
    void onUpdate() override;
    void yesclicked();
    void noClicked();

    engine::GameObject* kitchen = nullptr;    // "kitchencanvas"
    engine::GameObject* upgrade = nullptr;    // "upgradecanvas"
    engine::GameObject* character = nullptr;  // "customercanvas"
    engine::GameObject* shop = nullptr;       // "comingsoon"
    engine::GameObject* option = nullptr;     // "Options"
    engine::GameObject* exit = nullptr;       // "exitCanvas"
    int click = 0;                            // 1 during the half-second lock

  private:
    void closeFrontPanelOrAskToLeave();
};
