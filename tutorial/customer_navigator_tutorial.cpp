/*
 * Opens and closes two panels by moving them between the shown and hidden layers, leaving their
 * active flags alone. Opening the customer panel also drives the hints of `resumetutorial`, so the
 * button is part of the tutorial's sequence.
 */
#include "tutorial/customer_navigator_tutorial.h"

#include <string>

#include "engine/fields.h"
#include "engine/registry.h"
#include "menu/panels.h"
#include "state/pref_keys.h"
#include "tutorial/resume_tutorial.h"

void customernavigatortutorial::readFields(engine::FieldReader& f) {
    f.object("customercanvas", customercanvas);
    f.object("canvasEvan", canvasEvan);
}

void customernavigatortutorial::opencanvas() {
    if (!customercanvas || !prefs().hasKey(std::string(state::prefkey::kProgress))) return;
    // Any layer other than the hidden one counts as open, and the press then sends the panel back.
    if (customercanvas->layer() == menu::kPanelHidden) {
        customercanvas->setLayer(std::string(menu::kPanelShown));
        auto* resume = namedComponent<resumetutorial>("Main Camera");
        // Only an opening moves the hints on: with the marker up, `showHintCustomer` swaps it and
        // txt8 for txt9.
        if (resume) {
            resume->blockeractive();
            resume->showHintCustomer();
        }
    } else {
        customercanvas->setLayer(std::string(menu::kPanelHidden));
    }
}

void customernavigatortutorial::openevancanvas() {
    if (canvasEvan) canvasEvan->setLayer(std::string(menu::kPanelShown));
}

void customernavigatortutorial::closeevancanvas() {
    if (canvasEvan) canvasEvan->setLayer(std::string(menu::kPanelHidden));
}

MARUBEL_COMPONENT(customernavigatortutorial,
                  t.op("opencanvas", &customernavigatortutorial::opencanvas);
                  t.op("openevancanvas", &customernavigatortutorial::openevancanvas);
                  t.op("closeevancanvas", &customernavigatortutorial::closeevancanvas););
