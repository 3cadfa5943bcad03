// The café's wallet operations for scene buttons: a credit or a charge read from the coin
// label, written back to it and saved in "/coinsave.save". The kitchen's make buttons charge
// the cost of cooking through it.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"
#include "state/nrbf/records.h"

class money_controller : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void addCoin(int amount);
    void decreaseCoin(int amount);
    void SaveCoin(int amount);
    nrbf::SaveCoin CreateSaveCoinObject(int amount) const { return {.jumlahCoin = amount}; }

    engine::Text* coinAmount = nullptr;  // the coin label "txtCoin"

  private:
    void setBalance(int coins);
};
