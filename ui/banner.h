// What the message banner and the unlock banner share: a panel that slides in from the left
// with a chime, stays four seconds in front of the café and goes back behind it; banners that
// arrive meanwhile wait in arrival order and follow one another.
//
// The first two seconds after the café starts are a warm-up. Banners asked for then (a food
// level reached while away, an unlock found in the first frame) are kept and shown, in order,
// as soon as the warm-up ends, so no announcement is lost.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/widgets.h"

namespace ui {

class Banner : public engine::Component {
  public:
    static constexpr float kSlideEnd = 600;  // inset of the shown banner
    static constexpr float kSlideStep = 30;  // inset gained per frame while sliding
    static constexpr double kShowSeconds = 4;
    static constexpr double kWarmUpSeconds = 2;
    enum State { WarmingUp = 0, Idle = 1, Showing = 2 };

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    engine::GameObject* notif = nullptr;  // the panel whose layer shows or hides the banner
    engine::Image* notifImage = nullptr;
    engine::GameObject* slidingPanel = nullptr;
    float positiontransform = 0;
    int timer = WarmingUp;
    engine::AudioSource* source = nullptr;
    std::string clipSound;

    size_t queued() const { return queue_.size(); }

  protected:
    struct Entry {
        std::string title, content, image;
    };
    // `panelName`: the sliding panel; `ownName`: the banner's object, whose first audio source
    // plays the chime.
    Banner(std::string_view panelName, std::string_view ownName)
        : panelName_(panelName), ownName_(ownName) {}
    void receive(Entry entry);
    virtual void fillLabels(const Entry& entry) {}

  private:
    void show(const Entry& entry);
    void close();
    void slideStep();
    void place(float inset);
    void endWarmUp();
    void showNext();

    std::string_view panelName_, ownName_;
    std::deque<Entry> queue_;
};

}  // namespace ui
