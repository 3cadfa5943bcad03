/*
 * Shows one panel of a fixed group and hides the others, by layer. onCreate collects the group
 * into ifCanvas1, and selectCanvas works on that list alone.
 */
#include "menu/canvas_manager.h"

#include "engine/registry.h"
#include "menu/panels.h"

void CanvasManager::onCreate() {
    canvasObject = findWithTag("canvas1");
    ifCanvas = {"kitchencanvas", "upgradecanvas", "customercanvas", "canvas_evan", "canvas_momo",
                "canvas_yuko",   "canvas_udin",   "canvas_ara",     "canvas_npc1", "canvas_npc2",
                "Options",       "frontshop",     "shopitemcanvas"};
    ifCanvas1.clear();
    // A panel needs both the tag and a listed name to join the group; others keep their layer.
    for (engine::GameObject* panel : canvasObject)
        for (const std::string& name : ifCanvas)
            if (panel->name() == name) ifCanvas1.push_back(panel);
}

void CanvasManager::selectCanvas(std::string what) {
    log().line(what);
    // A name matching no panel hides the whole group.
    for (engine::GameObject* panel : ifCanvas1)
        panel->setLayer(
            std::string(panel->name() == what ? menu::kPanelShown : menu::kPanelHidden));
}

MARUBEL_COMPONENT(CanvasManager, t.op("selectCanvas", &CanvasManager::selectCanvas););
