// The message banner on "notifCanvas": a title, a content line and a picture. It announces
// player and food level-ups, new story chapters and newly met characters.
#pragma once

#include <string>

#include "ui/banner.h"

namespace ui {

struct BannerWords {
    std::string title, content;
};

}  // namespace ui

class NotifScript : public ui::Banner {
  public:
    NotifScript() : Banner("notifcanvaspanel", "notifCanvas") {}
    void readFields(engine::FieldReader& f) override;
    // Any argument may be "none": an empty label, or the picture left as it was. These words
    // show in either language.
    void receiveNotification(std::string title, std::string content, std::string imageContent);
    // The words of both languages; the banner shows those of the language chosen.
    void announce(ui::BannerWords english, ui::BannerWords indonesian, std::string imageContent);

    engine::Text* notifTitle = nullptr;
    engine::Text* notifContent = nullptr;

  protected:
    void fillLabels(const Entry& entry) override;
};
