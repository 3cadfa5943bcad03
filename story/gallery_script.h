// The café's gallery: sixteen picture places on two pages, two per story character (the
// chapter-8 picture and the one for the end of the story). A place shows its picture once the
// saved roster says it is earned; a tap on an earned picture opens it large, a tap on any other
// place does nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

class galleryscript : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    void LoadChara();
    void changePage();
    void showCanvas();
    void hideCanvas();
    void showPress(std::string name);
    void hidePress();

    engine::GameObject *evan1 = nullptr, *evan2 = nullptr, *momo1 = nullptr, *momo2 = nullptr,
                       *udin1 = nullptr, *udin2 = nullptr, *yuko1 = nullptr, *yuko2 = nullptr,
                       *dona1 = nullptr, *dona2 = nullptr, *stefan1 = nullptr, *stefan2 = nullptr,
                       *tania1 = nullptr, *tania2 = nullptr, *alan1 = nullptr, *alan2 = nullptr;
    engine::GameObject* canvasshow = nullptr;  // the large view's panel
    engine::GameObject* imageshow = nullptr;   // its image
    engine::GameObject* pageLabel = nullptr;   // optional: shows "1 / 2" or "2 / 2"
    std::vector<std::string> items;            // earned pictures
    int page = 2;  // so that the first switch, at creation, shows page 1

  private:
    struct Place {
        const char* character;
        engine::GameObject* chapter8;
        engine::GameObject* chapter10;
    };
    std::vector<Place> places() const;
    void earn(engine::GameObject* place, const std::string& picture);
};
