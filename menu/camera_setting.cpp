/*
 * Adapts the camera, the bars and the tagged panels to the screen once, at creation. fitCamera
 * picks one of two layouts by aspect and, on tall screens, raises the camera and has
 * moveWithTheRoom shift the interface pieces tied to the room by the matching distance.
 */
#include "menu/camera_setting.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/widgets.h"
#include "menu/canvas_fit.h"

void CameraSetting::readFields(engine::FieldReader& f) {
    f.object("m_OrthographicCamera", m_OrthographicCamera);
    f.object("panel1", panel1);
    f.object("panel2", panel2);
    f.field("tallScreenLift", tallScreenLift);
    f.objects("followRoom", followRoom);
}

void CameraSetting::onCreate() {
    fitCamera();
    shrinkPanelsOnNarrowScreens();
    requestAdverts();
    services().screen.setKeepAwake(true);
}

void CameraSetting::fitCamera() {
    // A 1080 × 2400 screen has an aspect of 0.45 and is tall; 1080 × 1920 has 0.5625, just above
    // the limit, and is not.
    const bool tall = services().screen.aspect() <= kTallScreenAspect;
    const float bottomInset = tall ? 300.0f : 220.0f;
    if (auto* camera =
            m_OrthographicCamera ? m_OrthographicCamera->get<engine::Camera>() : nullptr) {
        camera->orthographic = true;
        camera->orthographicSize = tall ? 6.0f : 5.0f;
        if (tall) {
            engine::Vec3 at = m_OrthographicCamera->position();
            at.y += tallScreenLift;
            m_OrthographicCamera->setPosition(at);
            moveWithTheRoom(tallScreenLift, camera->orthographicSize);
        }
    }
    if (panel1 && panel1->rect())
        panel1->rect()->setInsetAndSizeFromParentEdge(engine::Edge::Bottom, bottomInset, 0);
    if (panel2 && panel2->rect())
        panel2->rect()->setInsetAndSizeFromParentEdge(engine::Edge::Top, 150, 0);
}

// The room appears `worldUnits` lower on screen; so do the followers, in the units of the
// screen-fitted canvases they belong to (their fit is made at their own creation, later).
void CameraSetting::moveWithTheRoom(float worldUnits, float cameraSize) {
    const auto& screen = services().screen;
    if (screen.heightPixels() <= 0 || screen.widthPixels() <= 0) return;
    // The orthographic size is half the visible height, so a lift of 1 at size 6 on 2400 pixels is
    // 2400 / 12 = 200 pixels, then divided by the canvas scale.
    const float pixels = worldUnits * static_cast<float>(screen.heightPixels()) / (2 * cameraSize);
    const float units = pixels / CanvasFit::scaleFor(screen);
    for (engine::GameObject* o : followRoom)
        if (engine::RectTransform* r = o->rect()) {
            // Both offsets move by the same amount, so the rectangle shifts without changing its
            // height.
            r->offsetMin.y -= units;
            r->offsetMax.y -= units;
        }
}

void CameraSetting::shrinkPanelsOnNarrowScreens() {
    // The list is filled before the width test, so it is available on wide screens too.
    canvases = findWithTag("canvas1");
    if (services().screen.widthPixels() >= kNarrowScreenPixels) return;
    for (engine::GameObject* panel : canvases)
        if (auto* scaler = panel->get<engine::Canvas>()) scaler->scaleFactor = kNarrowPanelScale;
}

// The advertising component may be absent from the scene; the café works without it.
void CameraSetting::requestAdverts() {
    engine::GameObject* camera = named("Main Camera");
    engine::callOperation(camera, "AdsManager.RequestBanner");
    engine::callOperation(camera, "AdsManager.CreateAndLoadRewardedAd");
}

MARUBEL_COMPONENT(CameraSetting);
