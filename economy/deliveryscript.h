// The delivery courier on "Main Camera". Now and then a courier walks in through the door,
// stands at the counter and, 10 s later, asks for a food that waits on the counter and is not
// promised to a seated customer. Tapping the balloon hands the food over; 2 s later the balloon
// shows a coin, and tapping it pays the food's price and sends the courier out again. A courier
// standing at the counter is remembered in "/deliverysave.save" until the next attempt.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"

class SlidingScript;

class deliveryscript : public engine::Component {
  public:
    // Where one visit stands; only a courier in None may be sent.
    enum class Visit { None, WalkingIn, Waiting, Ordered, HandingOver, CoinShown, WalkingOut };

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void startdelivery();
    void startdelivery(int ignored);
    void setMoney();
    void changetoidle();
    void Savedelivery();
    void LoadDelivery();

    Visit visit() const { return visit_; }

    static constexpr float kSpeed = 1.5f;  // world units per second
    static constexpr float kAnimationSpeed = 0.25f;
    static constexpr double kOrderWait = 10;
    static constexpr double kRetryWait = 1;
    static constexpr double kHandOverWait = 2;

    engine::GameObject* deliverguy = nullptr;       // "gojek_w_f", walking in
    engine::GameObject* deliverguyexit = nullptr;   // "gojek_w_b", walking out
    engine::GameObject* deliverguyidle1 = nullptr;  // "gojek_i_f", standing at the counter
    engine::GameObject* deliverguyidle2 = nullptr;  // "gojek_i_b", only ever hidden
    engine::GameObject* deliverybaloon = nullptr;   // "baloondelivery"
    engine::Vec3 awal{4.07f, 2.51f, 0};             // outside, beyond the door
    // On the floor below the bar tables: walking by way of it, the courier never passes in
    // front of the foods ready on the bar.
    engine::Vec3 lewat{2.4f, 1.4f, 0};
    engine::Vec3 akhir{-1.42f, 0.64f, 0};  // at the counter
    std::string indexfood;
    int totalbayar = 0;
    int startoderparam = 0;
    int deliverystatus = 0;

  private:
    void walkIn();
    void arrive();
    void startOrderTimer();
    void chooseOrder();
    void handOver(const std::string& food);
    void showCoin();
    void walkOut();
    void showBalloon(const std::string& picture);
    bool foodIsSpare(const std::string& food) const;
    Visit visit_ = Visit::None;
    SlidingScript* door_ = nullptr;  // opened for the courier both ways
};
