/*
 * Fills the gallery from the saved roster and opens earned pictures large. Creation hides the
 * panel, collects what has been earned and then makes the first page switch. The list items links
 * the two halves: earn adds a picture's name to it, and showPress opens only names found there.
 * Opening and closing work through layers, while paging switches the places themselves on and off.
 */
#include "story/gallery_script.h"

#include <algorithm>

#include "cafe/model_of.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "menu/panels.h"
#include "state/lang_label.h"

namespace {

constexpr size_t kFirstPagePlaces = 6;  // characters on page 1: Evan to Stefan

}  // namespace

void galleryscript::readFields(engine::FieldReader& f) {
    f.object("evan1", evan1);
    f.object("evan2", evan2);
    f.object("momo1", momo1);
    f.object("momo2", momo2);
    f.object("udin1", udin1);
    f.object("udin2", udin2);
    f.object("yuko1", yuko1);
    f.object("yuko2", yuko2);
    f.object("dona1", dona1);
    f.object("dona2", dona2);
    f.object("stefan1", stefan1);
    f.object("stefan2", stefan2);
    f.object("tania1", tania1);
    f.object("tania2", tania2);
    f.object("alan1", alan1);
    f.object("alan2", alan2);
    f.object("canvasshow", canvasshow);
    f.object("imageshow", imageshow);
    // The label and the starting list are optional in the scene data. Names given in items count
    // as earned, because LoadChara adds to the list without clearing it.
    if (f.has("pageLabel")) f.object("pageLabel", pageLabel);
    if (f.has("items")) f.field("items", items);
}

// In the order the gallery scans the roster; the first six are page 1.
std::vector<galleryscript::Place> galleryscript::places() const {
    // The position in this list decides the page, so moving an entry across the sixth position
    // moves that character to the other page.
    return {{"evan", evan1, evan2},    {"momo", momo1, momo2}, {"udin", udin1, udin2},
            {"yuko", yuko1, yuko2},    {"dona", dona1, dona2}, {"stefan", stefan1, stefan2},
            {"tania", tania1, tania2}, {"alan", alan1, alan2}};
}

void galleryscript::onCreate() {
    gameObject().setLayer(std::string(menu::kPanelHidden));
    LoadChara();
    changePage();
    hidePress();
}

void galleryscript::earn(engine::GameObject* place, const std::string& picture) {
    // A missing place only skips the thumbnail; the name is still recorded, so showPress can open
    // the picture.
    if (place) engine::setPicture(*place, picture);
    items.push_back(picture);
}

// The chapter-8 picture is earned once chapter 8 has been opened (counter above 8), the last
// one once the epilogue has (above 10).
void galleryscript::LoadChara() {
    const cafe::Roster& roster = cafe::modelOf(*this).roster();
    for (const Place& place : places()) {
        const int row = cafe::rowOfPrefix(place.character);
        // A character without a roster row is passed over, which also keeps the negative value
        // from being used as an index.
        if (row < 0) continue;
        const int counter = roster[row].chapter;
        const std::string name(place.character);
        // The two tests are independent: a counter of 9 earns only the "_ch8" picture, while 11
        // earns both.
        if (counter > 8) earn(place.chapter8, name + "_ch8");
        if (counter > 10) earn(place.chapter10, name + "_ch10");
    }
}

void galleryscript::changePage() {
    const bool toSecond = page == 1;
    const std::vector<Place> all = places();
    for (size_t i = 0; i < all.size(); ++i) {
        // True when the place belongs to the page being opened. Going to page 2, indices 6 and 7
        // (tania and alan) are shown and 0 to 5 hidden; going back reverses both.
        const bool shown = (i >= kFirstPagePlaces) == toSecond;
        for (engine::GameObject* place : {all[i].chapter8, all[i].chapter10})
            if (place) place->setActive(shown);
    }
    page = toSecond ? 2 : 1;
    if (auto* label = pageLabel ? pageLabel->get<engine::Text>() : nullptr)
        label->text = std::to_string(page) + " / 2";
}

void galleryscript::showCanvas() {
    // Translated at each opening, before the panel appears, so a language change made since the
    // last opening is picked up.
    LangLabel::translateAll(*this, gameObject());
    gameObject().setLayer(std::string(menu::kPanelShown));
}

void galleryscript::hideCanvas() {
    gameObject().setLayer(std::string(menu::kPanelHidden));
}

void galleryscript::showPress(std::string name) {
    // The name must match the recorded one exactly, such as "evan_ch8"; otherwise the large view
    // stays as it was.
    if (std::find(items.begin(), items.end(), name) == items.end()) return;
    if (imageshow) engine::setPicture(*imageshow, name);
    if (canvasshow) canvasshow->setLayer(std::string(menu::kPanelShown));
}

void galleryscript::hidePress() {
    if (canvasshow) canvasshow->setLayer(std::string(menu::kPanelHidden));
}

MARUBEL_COMPONENT(galleryscript, t.op("LoadChara", &galleryscript::LoadChara);
                  t.op("changePage", &galleryscript::changePage);
                  t.op("showCanvas", &galleryscript::showCanvas);
                  t.op("hideCanvas", &galleryscript::hideCanvas);
                  t.op("showPress", &galleryscript::showPress);
                  t.op("hidePress", &galleryscript::hidePress););
