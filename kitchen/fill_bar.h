// The production bar on "sliderkitchen": the queue of foods to cook, one after the other, each
// filling the bar (358 frames, 179 for a coffee drink once the coffee machine stands in the
// café, 2 with a fast credit) before its portions land on the counter. The queue is the café
// model's (cafe/cooking_queue.h); after an absence the waiting foods finish at once, one per 15 s
// away (all of them after 99 s).
#pragma once

#include <string>
#include <vector>

#include "cafe/cooking_queue.h"
#include "engine/component.h"
#include "engine/widgets.h"

class KitchenScript;

class FillBar : public engine::Component {
  public:
    static constexpr float kNormalSpeed = 0.0028f;
    static constexpr float kCoffeeMachineSpeed = 0.0056f;
    static constexpr float kFastSpeed = 0.9f;
    static constexpr int kOfferInstantFinishAt = 6;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;

    void progressStart(std::string getfood);
    void OnProgressComplete();
    void setFastqueue();
    void SaveQueueFood();
    void LoadQueueFood();

    float CurrentValue() const { return currentValue; }
    void setCurrentValue(float value);

    // The foods waiting, the one being cooked first.
    const std::vector<std::string>& queued() const;

    engine::Slider* slider = nullptr;
    engine::Text* displayText = nullptr;
    float currentValue = 0;
    float increasedValue = 0;
    int fastqueue = 0;
    int coffeeMachineDetector = 0;

  private:
    cafe::CookingQueue& queue() const;
    int numberofqueue() const { return static_cast<int>(queued().size()); }
    float speedFor(const std::string& food) const;
    void Loadthetime();
    KitchenScript* kitchen() const;
    bool completing_ = false;
    engine::GameObject* instantFinish_ = nullptr;  // offered when the queue grows long
};
