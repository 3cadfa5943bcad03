// The short notice the café shows on return from a chapter that earned a gallery picture: the
// picture on a turning shine, for five seconds. The conversation player leaves the picture's
// name in the preference key "gallery"; the notice uses it up, so it shows once per picture.
#pragma once

#include "engine/component.h"

class galleryunlock : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;
    void hideGallery();

    engine::GameObject* shinigbg = nullptr;  // the shine behind the picture
};
