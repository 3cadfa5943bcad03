#include "ui/notif_unlck.h"

#include "engine/registry.h"

void NotifUnlck::receiveNotification(std::string imageContent) {
    receive({"none", "none", std::move(imageContent)});
}

MARUBEL_COMPONENT(NotifUnlck, t.op("receiveNotification", &NotifUnlck::receiveNotification););
