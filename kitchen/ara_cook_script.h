// Ara's figure behind the counter ("ara_hp_3"): while idle she alternates every 2 s between
// moving and standing still; from the first frames of a cooking until the queue is empty she
// plays her cooking animation. Bought costumes change her pictures.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

class AraCookScript : public engine::Component {
  public:
    static constexpr double kIdlePhaseSeconds = 2;

    void onCreate() override;
    void startCooking();
    void stopCooking();
    void setCostume(std::string name);

    int isCooking = 0;
    int isHping = 0;
    std::string costumename = "default";

    struct Pictures {
        const char* idleAnimation;
        const char* still;
        const char* cookingAnimation;
        const char* afterCooking;
    };
    static Pictures picturesFor(const std::string& costume);

  private:
    void idleLoop();
    engine::SpriteAnimation* animation() const;
    void showPicture(const char* picture);
    engine::SequenceId idle_ = 0;
};
