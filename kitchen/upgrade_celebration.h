// Celebrates a café upgrade: a fanfare when it is bought, and once the upgrade panel is out of
// the way, the new objects pop up in the room under a burst of sparkles. Sits on the world
// object "upgrade_celebration", whose first child is the (hidden) sparkle picture.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

class UpgradeCelebration : public engine::Component {
  public:
    static constexpr const char* kObject = "upgrade_celebration";
    static constexpr const char* kFanfare = "fanfare";
    static constexpr const char* kPop = "bubble";
    static constexpr int kFrames = 48;  // 0.8 s

    void onCreate() override;
    void onUpdate() override;
    // The objects of one purchase, the main one first: the fanfare now, their pop (under the
    // sparkle on the main one) when the café is in view. Purchases pop one after the other.
    void celebrate(const std::vector<engine::GameObject*>& objects);
    bool playing() const { return frame_ >= 0; }
    bool waiting() const { return !pending_.empty(); }

  private:
    void start();
    void step();
    void finish();
    void play(const std::string& clip);
    bool panelInFront() const;

    struct Popping {
        engine::GameObject* object;
        engine::Vec3 scale;
    };
    std::deque<std::vector<engine::GameObject*>> pending_;
    std::vector<Popping> popping_;
    int frame_ = -1;
};
