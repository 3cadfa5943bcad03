// Three small components of the kitchen panel: EnableKitchen hides the panel at creation and
// shows it again on demand, KitchenExit sends it behind the café without a sound, and Kitchen1
// marks the panel and does nothing.
#pragma once

#include "engine/component.h"

class EnableKitchen : public engine::Component {
  public:
    void onCreate() override;
    void EnterKtichen();
    engine::GameObject* kitchen = nullptr;
};

class KitchenExit : public engine::Component {
  public:
    void onCreate() override;
    void ExitKitchen();
    engine::GameObject* kitchen = nullptr;
};

class Kitchen1 : public engine::Component {};
