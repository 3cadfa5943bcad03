#include "backend/ad_overlay.h"

#include <cmath>
#include <string>

namespace backend {
namespace {

constexpr double kCloseAfterSeconds = 3;

engine::DrawItem fill(engine::Rect r, engine::Color c) {
    engine::DrawItem d;
    d.kind = engine::DrawItem::Kind::Fill;
    d.rect = r;
    d.color = c;
    return d;
}

engine::DrawItem text(engine::Rect r, const std::string& t, float px, engine::Color c) {
    engine::DrawItem d;
    d.kind = engine::DrawItem::Kind::Text;
    d.rect = r;
    d.text = t;
    d.fontPixels = px;
    d.color = c;
    return d;
}

engine::Rect closeButton(engine::Viewport vp) {
    return {vp.width / 2.0f - 260, vp.height * 0.72f, 520, 150};
}

bool fullScreen(const engine::Ads& ads) {
    return ads.isShowing(engine::AdKind::Interstitial) || ads.isShowing(engine::AdKind::Rewarded);
}

}  // namespace

void addAdOverlay(const engine::Ads& ads, engine::Viewport vp, engine::ScreenFrame& frame) {
    const engine::Color cream{1, 0.957f, 0.878f, 1}, ink{0.353f, 0.227f, 0.18f, 1};
    const float w = static_cast<float>(vp.width), h = static_cast<float>(vp.height);
    if (!fullScreen(ads)) {
        if (ads.isShowing(engine::AdKind::Banner)) {
            engine::Rect b{w / 2 - 450, h - 150, 900, 150};
            frame.items.push_back(fill(b, {0.478f, 0.776f, 0.643f, 1}));
            frame.items.push_back(text(b, "Marubel Café - fresh coffee every day!", 40, ink));
        }
        return;
    }
    bool rewarded = ads.isShowing(engine::AdKind::Rewarded);
    double shown = ads.showingSeconds(), length = ads.showingLength();
    frame.items.push_back(fill({0, 0, w, h}, {0.29f, 0.18f, 0.13f, 0.96f}));
    frame.items.push_back(text({60, h * 0.28f, w - 120, 200},
                               rewarded ? "Watch to earn your reward" : "A word from Marubel", 64,
                               cream));
    frame.items.push_back(text({60, h * 0.40f, w - 120, 300},
                               "Warm drinks, sweet cakes and friendly faces. See you at the café!",
                               50, cream));
    float progress = static_cast<float>(std::fmin(shown / length, 1.0));
    frame.items.push_back(fill({140, h * 0.62f, w - 280, 36}, {1, 1, 1, 0.25f}));
    frame.items.push_back(
        fill({140, h * 0.62f, (w - 280) * progress, 36}, {0.965f, 0.784f, 0.373f, 1}));
    if (rewarded || shown >= kCloseAfterSeconds) {
        engine::Rect c = closeButton(vp);
        frame.items.push_back(fill(c, {0.894f, 0.341f, 0.294f, 1}));
        std::string label = !rewarded         ? "Close"
                            : shown >= length ? "Collect reward"
                                              : "Close (no reward)";
        frame.items.push_back(text(c, label, 52, cream));
    } else {
        int left = static_cast<int>(std::ceil(kCloseAfterSeconds - shown));
        frame.items.push_back(text(closeButton(vp), "Close in " + std::to_string(left), 44, cream));
    }
}

bool adOverlayTap(engine::Ads& ads, engine::Viewport vp, engine::Vec2 p) {
    if (!fullScreen(ads)) return false;
    bool rewarded = ads.isShowing(engine::AdKind::Rewarded);
    if ((rewarded || ads.showingSeconds() >= kCloseAfterSeconds) && closeButton(vp).contains(p))
        ads.closeShowing();
    return true;
}

}  // namespace backend
