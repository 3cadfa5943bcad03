// The unlock banner on "unlockCanvas": only the picture of a food that has just become
// available.
#pragma once

#include <string>

#include "ui/banner.h"

class NotifUnlck : public ui::Banner {
  public:
    NotifUnlck() : Banner("unlckcanvaspanel", "unlockCanvas") {}
    // "none" keeps the picture as it was.
    void receiveNotification(std::string imageContent);
};
