// The red dots of the café on "Main Camera": one dot per story customer and per food, and the
// two main dots on the customers button and the food button. Each key ("dot_cust_momo",
// "dot_samosa") is also the name of its dot object; the states are kept in "/dotsave.save".
//
// Food dots clear in two steps: "food" puts out the main dot (the kitchen was opened), and
// "foodopen" darkens every single food dot. A customer dot clears one customer at a time, and
// the main customer dot goes out with the last one.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "state/nrbf/records.h"

class reddotscript : public engine::Component {
  public:
    static constexpr size_t kCustomers = 8;
    static constexpr size_t kFoods = 31;

    void onCreate() override;
    void onUpdate() override;
    void activate(std::string item);
    void deactivate(std::string item);
    void SaveDot();
    void LoadDot();

    struct Row {
        std::string key;
        std::string state = "0";  // "1" lit, "0" dark
    };
    std::array<Row, kCustomers> notifchar;
    std::array<Row, kFoods> notiffood;
    // The dot objects by row; a row whose dot the scene lacks holds null and is skipped.
    std::vector<engine::GameObject*> notifCharList, notifFoodList;
    engine::GameObject* CharNotifMain = nullptr;
    engine::GameObject* FoodNotifMain = nullptr;
    int charcount = 0;
    int foodcount = 0;

    reddotscript();

  private:
    nrbf::SaveDot CreateSaveDotObject() const;
};
