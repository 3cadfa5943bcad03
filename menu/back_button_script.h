// The device's back key in the café: each press closes the front-most open panel (the one drawn
// in front, as the phone's convention has it: a large picture before its gallery, a shop page
// before the shop), one every half second while the key is held, and with none open brings up
// the exit dialog, whose Yes leaves for the menu and No closes it. Back over the dialog closes it.
#pragma once

#include "engine/component.h"

class BackButtonScript : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onUpdate() override;
    void yesclicked();
    void noClicked();

    engine::GameObject* exit = nullptr;  // the exit dialog
    int click = 0;                       // 1 during the half-second lock

  private:
    void closeFrontPanelOrAskToLeave();
};
