// The notice shown while progress cannot be saved (the disk is full or read-only): its panel
// appears as soon as some file's latest content could not be written and goes when every write
// has succeeded again. Its words, in both languages, come from the scene.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

namespace ui {

class SaveNotice : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;
    bool shown() const { return shown_; }

  private:
    void show(bool on);

    engine::GameObject* panel_ = nullptr;
    engine::Text* label_ = nullptr;
    std::string english_, indonesian_;
    bool shown_ = false;
};

}  // namespace ui
