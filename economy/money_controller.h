// The café's wallet operations for scene buttons, over the café model's wallet: a credit or a
// charge of coins (the kitchen's make buttons charge the cost of cooking through it). It also
// shows the balance on its coin label, at creation and after every change.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

class money_controller : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void addCoin(int amount);
    // Takes the amount when the balance covers it; false (nothing taken) otherwise.
    bool decreaseCoin(int amount);

    engine::Text* coinAmount = nullptr;  // the coin label

  private:
    void show();
};
