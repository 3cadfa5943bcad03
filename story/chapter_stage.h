// The stage behind a conversation: the backdrop picture of the bubble shown last. A change of
// stage fades the new picture in over the old one; the first picture shows at once.
#pragma once

#include <string>

#include "engine/component.h"

namespace engine {
class Image;
}

class ChapterStage : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onUpdate() override;

    // Shows `picture` (a picture name; an empty one keeps the stage as it is).
    void show(const std::string& picture);
    const std::string& shown() const { return shown_; }

    engine::Image* front = nullptr;  // the picture shown, fading in
    engine::Image* back = nullptr;   // the one it replaces
    float fadeSeconds = 0.6f;

  private:
    std::string shown_;
    float fade_ = 1;  // 0 to 1: how far the front picture has faded in
};
