// The tutorial's scripted version of a customer's visit, for its single customer, Evan:
// `orderScript` is the order balloon (an espresso, then the chapter, then the coin) and
// `foodCustomer` is Evan eating and, once he has paid, leaving.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

class foodCustomer;

class orderScript : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    void callBaloon() { activateBaloon(); }
    void activateBaloon();
    void activatePayBaloon();
    void activateConvBaloon();
    void activatetxt6();
    void closeBaloon();

    engine::GameObject* baloon = nullptr;
    engine::GameObject* baloonImg = nullptr;
    engine::GameObject* imgtch = nullptr;
    engine::GameObject *txt4 = nullptr, *txt5 = nullptr, *txt6 = nullptr, *txt7 = nullptr;
    engine::GameObject* canvasfoodeat = nullptr;
    engine::GameObject* explsider = nullptr;
    engine::GameObject* coin = nullptr;
    engine::GameObject* foodAmount = nullptr;
    std::string itemselected;

  private:
    void showRequest(const std::string& picture, engine::GameObject* hint);
};

class foodCustomer : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void activate(std::string param);

    engine::GameObject* foodserved = nullptr;
    engine::GameObject* evansit = nullptr;
    engine::GameObject* ordercanvas = nullptr;
    engine::GameObject* door = nullptr;
    engine::GameObject* evanout = nullptr;

  private:
    void setEvanSpeed(float speed);
};
