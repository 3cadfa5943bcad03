// The tutorial scene's kitchen pieces: its cooking bar with the first espresso, the kitchen
// panel's hints and exit button, the counter's portion label and the espresso buy button.
#pragma once

#include "engine/component.h"
#include "engine/widgets.h"

// The tutorial's cooking bar: five seconds of cooking put two espressos on the counter.
class sliderFood : public engine::Component {
  public:
    static constexpr double kCookSeconds = 5;
    static constexpr double kHintSeconds = 6;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;
    void startcooking();
    void activatetxt3();

    engine::Slider* slider = nullptr;
    engine::GameObject* food1 = nullptr;
    engine::GameObject* foodimg1 = nullptr;
    engine::Text* foodtxt1 = nullptr;
    engine::GameObject* kitchen = nullptr;  // carries buttonFoodClick
    engine::GameObject* sliderexp = nullptr;
    engine::GameObject* foodserve = nullptr;
    engine::GameObject* txt3 = nullptr;

  private:
    void cooked();
    bool cooking_ = false;
    int64_t cookFrames_ = 0;
};

// The tutorial kitchen panel, its exit button and the three pointing hints.
class buttonFoodClick : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void opencanvas();
    void activatebaloonimg2();
    void closecanvas();
    void activateexit();
    void closetouchbuy();

    engine::GameObject* Kitchencanvas = nullptr;
    engine::GameObject* exitButton = nullptr;
    engine::GameObject* touchimg = nullptr;
    engine::GameObject* touchimg1 = nullptr;
    engine::GameObject* touchimg2 = nullptr;
};

// The tutorial counter's portion label: the customer took one of the two espressos.
class foodAmountController : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void decreaseamount();
    engine::Text* foodAmount = nullptr;
};

class espressoBuyButton : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void disablebutton();
    engine::GameObject* buyButton = nullptr;
};
