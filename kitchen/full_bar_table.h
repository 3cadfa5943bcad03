// The counter-full notice on "cannot_make": shown for 4 s when the kitchen cannot start a
// cooking because every counter slot is taken, with the refusal sound. The kitchen's other notice,
// `hides`, which would stand in the same place, goes when this one comes.
#pragma once

#include "engine/component.h"

class FullBarTable : public engine::Component {
  public:
    static constexpr double kShowSeconds = 4;
    static constexpr const char* kSound = "refuse";
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    // Each call hides the notice 4 s after itself.
    void notifactive();

    engine::GameObject* notif = nullptr;
    engine::GameObject* hides = nullptr;
};
