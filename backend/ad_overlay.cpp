/*
 * Turns the state of the adverts into draw items added to a frame, and turns taps into closing a
 * full-screen advert. Drawing and tapping keep no state of their own: both work from the adverts'
 * state and the viewport, and share one button rectangle and one waiting time, so they must change
 * together. Items are added from back to front, the background first and the close button last.
 */
#include "backend/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace backend {
namespace {

constexpr double kCloseAfterSeconds = 3;
const engine::Color kCream{1, 0.957f, 0.878f, 1}, kInk{0.353f, 0.227f, 0.18f, 1},
    kEspresso{0.29f, 0.18f, 0.133f, 1}, kButter{0.965f, 0.784f, 0.373f, 1},
    kLatte{0.91f, 0.788f, 0.627f, 1}, kWhite{1, 1, 1, 1};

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

// A picture stretched over `r`, nine-sliced when `slice` is set (border in device pixels).
engine::DrawItem picture(engine::Rect r, const std::string& name, int slice = 0,
                         float sliceScale = 1) {
    engine::DrawItem d;
    d.kind = engine::DrawItem::Kind::Picture;
    d.rect = r;
    d.picture = name;
    d.color = kWhite;
    d.slice = slice;
    d.sliceScale = sliceScale;
    // A plain picture keeps its proportions inside the rectangle, while a sliced one may fill a
    // rectangle of another shape.
    d.preserveAspect = slice == 0;
    return d;
}

// Device pixels per unit of the 1080 × 1920 layout the screens are drawn in, and where that
// layout's top-left corner lies.
struct Layout {
    float k, x0, y0;
    engine::Rect at(float x, float y, float w, float h) const {
        return {x0 + x * k, y0 + y * k, w * k, h * k};
    }
};

Layout layoutOf(engine::Viewport vp) {
    const float w = static_cast<float>(vp.width), h = static_cast<float>(vp.height);
    // The smaller ratio lets the whole layout fit, and the space left over is split evenly: a
    // viewport of 1080 × 2400 gives k = 1, x0 = 0 and y0 = 240.
    const float k = std::min(w / 1080, h / 1920);
    return {k, (w - 1080 * k) / 2, (h - 1920 * k) / 2};
}

engine::Rect closeButton(engine::Viewport vp) {
    return layoutOf(vp).at(240, 1420, 600, 150);
}

bool fullScreen(const engine::Ads& ads) {
    return ads.isShowing(engine::AdKind::Interstitial) || ads.isShowing(engine::AdKind::Rewarded);
}

// The house banner: 300 × 50 of the phone's density-independent units (a 411-unit-wide phone)
// at the bottom centre.
void addBanner(const engine::Ads& ads, engine::Viewport vp, engine::ScreenFrame& frame) {
    const float w = static_cast<float>(vp.width), h = static_cast<float>(vp.height);
    // The banner scales with the width alone, unlike the full-screen layout. A viewport 822 pixels
    // wide gives a unit of 2, so the banner is 600 × 100 and starts at x = 111.
    const float unit = w / 411;
    const engine::Rect b{w / 2 - 150 * unit, h - 50 * unit, 300 * unit, 50 * unit};
    frame.items.push_back(fill(b, kButter));
    frame.items.push_back(fill({b.x, b.y, b.w, 3 * unit / 2}, kInk));
    frame.items.push_back(
        picture({b.x + 4 * unit, b.y + 4 * unit, 42 * unit, 42 * unit}, "coffee latte"));
    frame.items.push_back(
        text({b.x + 50 * unit, b.y, b.w - 56 * unit, b.h}, ads.captions().banner, 15 * unit, kInk));
}

void addCloseButton(const engine::Ads& ads, engine::Viewport vp, engine::ScreenFrame& frame,
                    bool rewarded, double shown, double length) {
    const Layout L = layoutOf(vp);
    const engine::AdCaptions& words = ads.captions();
    const engine::Rect c = closeButton(vp);
    // An interstitial shows a countdown in the button's place at first. Rounding up keeps it from
    // reading 0: after 0.4 seconds it says 3, after 2.1 seconds it says 1, and at 3 the button
    // appears.
    if (!rewarded && shown < kCloseAfterSeconds) {
        const int left = static_cast<int>(std::ceil(kCloseAfterSeconds - shown));
        frame.items.push_back(
            text(c, words.closeIn + " " + std::to_string(left), 50 * L.k, kCream));
        return;
    }
    // A rewarded advert has its button from the start; its look and label change once the full
    // length has been shown.
    const bool collect = rewarded && shown >= length;
    frame.items.push_back(picture(c, collect ? "ui_button_alt" : "ui_button", 50, L.k));
    const std::string label = !rewarded ? words.close
                              : collect ? words.collect
                                        : words.closeNoReward;
    frame.items.push_back(
        text({c.x, c.y, c.w, c.h - 12 * L.k}, label, 54 * L.k, collect ? kInk : kCream));
}

}  // namespace

void addAdOverlay(const engine::Ads& ads, engine::Viewport vp, engine::ScreenFrame& frame) {
    // A full-screen advert replaces the banner, so the two are not drawn together.
    if (!fullScreen(ads)) {
        if (ads.isShowing(engine::AdKind::Banner)) addBanner(ads, vp, frame);
        return;
    }
    const engine::AdCaptions& words = ads.captions();
    const bool rewarded = ads.isShowing(engine::AdKind::Rewarded);
    const double shown = ads.showingSeconds(), length = ads.showingLength();
    const Layout L = layoutOf(vp);
    // Covers the whole viewport rather than the layout, so the margins beside or above the panel
    // hide the game as well.
    frame.items.push_back(
        fill({0, 0, static_cast<float>(vp.width), static_cast<float>(vp.height)}, kEspresso));
    frame.items.push_back(picture(L.at(90, 260, 900, 1100), "ui_panel", 70, L.k));
    frame.items.push_back(text(L.at(170, 316, 740, 172),
                               rewarded ? words.rewardedTitle : words.title, 64 * L.k, kInk));
    frame.items.push_back(fill(L.at(240, 500, 600, 440), kLatte));
    frame.items.push_back(picture(L.at(300, 520, 480, 400), rewarded ? "cupcake" : "croissant"));
    frame.items.push_back(text(L.at(170, 980, 740, 200), words.body, 50 * L.k, kInk));
    // Capped at 1 so the bar stays inside its track: 15 of 30 seconds give a width of 350 layout
    // units. If both times are 0 the quotient is not a number, and fmin then returns 1.
    const float progress = static_cast<float>(std::fmin(shown / length, 1.0));
    frame.items.push_back(fill(L.at(190, 1220, 700, 30), kLatte));
    frame.items.push_back(fill(L.at(190, 1220, 700 * progress, 30), kButter));
    addCloseButton(ads, vp, frame, rewarded, shown, length);
}

bool adOverlayTap(engine::Ads& ads, engine::Viewport vp, engine::Vec2 p) {
    if (!fullScreen(ads)) return false;
    bool rewarded = ads.isShowing(engine::AdKind::Rewarded);
    // Repeats the condition under which the button is drawn, so tapping the countdown does not
    // close an interstitial. A tap elsewhere is still taken and does not reach the game.
    if ((rewarded || ads.showingSeconds() >= kCloseAfterSeconds) && closeButton(vp).contains(p))
        ads.closeShowing();
    return true;
}

}  // namespace backend
