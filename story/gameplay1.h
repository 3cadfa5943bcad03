// The serving loop of the prototype café "SceneLevel1": the guest Kireva walks in and sits,
// a dish made at the counter brings her order 3 s later, a tap serves it, she eats for 10 s,
// a tap on her coin takes her 100 coins, she walks out, and 3 s after she is out the scene
// starts over. Nothing is saved: the coins live on the scene's own label.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/widgets.h"

class Gameplay1 : public engine::Component {
  public:
    static constexpr double kOrderDelay = 3;
    static constexpr double kEatSeconds = 10;
    static constexpr double kRestartDelay = 3;
    static constexpr int kPayment = 100;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;

    void MakePasta();
    void MakanPasta();
    void bayar();

    engine::Text* jmlPasta = nullptr;   // shows the portions on the counter
    engine::Text* totalCoin = nullptr;  // shows the coins taken
    int pastas = 2;                     // portions on the counter (set in the scene)
    int coins = 0;                      // coins taken
    engine::Vec3 firstPoint{2.09f, 1.34f, 0};
    engine::Vec3 seatPoint{1.61f, -0.06f, 0};
    engine::Vec3 exitPoint{3.4f, 2.86f, 0};

  private:
    void showCounts();
    void walkIn();
    void walkOut();
    void setSeatedSpeed(float speed);

    engine::GameObject *baloonCoin_ = nullptr, *seated_ = nullptr, *walkingIn_ = nullptr;
    engine::GameObject *baloonPizza_ = nullptr, *btnPasta_ = nullptr, *readyPasta_ = nullptr;
    engine::GameObject* walkingOut_ = nullptr;
    bool pastFirst_ = false, sat_ = false, ordered_ = false, leaving_ = false, out_ = false;
};
