// The production queue as a player sees it: a row of pictures, the food being cooked first and
// then the foods waiting behind it, in the order they will cook. Slots past the end of the
// queue are hidden; when the queue is longer than the row, the label `more` reads "+N" for the
// foods not shown. `idle` (a "nothing cooking" note) shows while the queue is empty and `busy`
// (the row's tray) while it is not. The kitchen panel and the café's counter each carry one.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"

class CookingQueueView : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override { refresh(); }
    // Shows the queue of the production bar now.
    void refresh();

    std::vector<engine::GameObject*> slots;  // pictures, in queue order
    engine::Text* more = nullptr;
    engine::GameObject* idle = nullptr;
    engine::GameObject* busy = nullptr;

  private:
    void show(const std::vector<std::string>& queue);
    std::vector<std::string> shown_;
    bool drawn_ = false;
};
