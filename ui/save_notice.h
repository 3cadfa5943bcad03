// The notice about the player's progress, on a plate near the top of the screen. While progress
// cannot be saved (the disk is full or read-only) it says so, from the moment some file's latest
// content could not be written until every write has succeeded again. When a part of the
// progress could not be read (a damaged file, a future version's record) and was set aside, it
// says that once, for kAsideSeconds. Its words, in both languages, come from the scene.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

namespace ui {

class SaveNotice : public engine::Component {
  public:
    static constexpr double kAsideSeconds = 8;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;
    bool shown() const { return shown_ != Message::none; }

  private:
    enum class Message { none, cannotSave, setAside };
    void show(Message message);
    Message wanted() const;

    engine::GameObject* panel_ = nullptr;
    engine::Text* label_ = nullptr;
    std::string english_, indonesian_;
    std::string asideEnglish_, asideIndonesian_;
    Message shown_ = Message::none;
    bool telling_ = false;  // the set-aside message's time is running
};

}  // namespace ui
