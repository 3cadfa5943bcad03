// The unlock banner on "unlockCanvas": the picture of a food that has just become available,
// the word "NEW!" (a label with its own words) and the food's name in the player's language.
#pragma once

#include <string>

#include "ui/banner.h"

class PhraseBook;

class NotifUnlck : public ui::Banner {
  public:
    NotifUnlck() : Banner("unlckcanvaspanel", "unlockCanvas") {}
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    // "none" keeps the picture as it was.
    void receiveNotification(std::string imageContent);

    engine::Text* notifName = nullptr;  // the food's name

  protected:
    void fillLabels(const Entry& entry) override;

  private:
    const PhraseBook* phrases_ = nullptr;  // the foods' names
};
