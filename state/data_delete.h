// The player's full reset from the options panel: a confirmation dialog, then every save file
// except the version marker and every preference key are deleted. Nothing is reloaded; the
// components already running keep their values until their scene loads again.
#pragma once

#include "engine/component.h"

class datadelete : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override { hideconfirm(); }
    void showconfirm();
    void hideconfirm();
    void deletedata();

    engine::GameObject* confirmdialog = nullptr;
};
