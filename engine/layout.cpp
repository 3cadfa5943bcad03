/*
 * Turns the scene tree into draw items, sorted back to front, and tap areas, sorted front to back,
 * all in device pixels. Builder walks down from the roots, handing each child a copy of the state
 * gathered above it, and switches from world to interface placement at the first canvas or
 * rectangle on the way. Visits only collect items with sort keys; the sort at the end fixes what
 * covers what. The tap functions lay out the scene afresh and search those same areas.
 */
#include "engine/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/layers.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Maps canvas coordinates of the current frame to device pixels, each axis on its own.
struct Affine {
    // For interface objects ay starts out negative, because canvas y grows upwards and device y
    // downwards: with a scale factor of 2 on a 1920-high screen, canvas y 100 lands at 1920 - 200
    // = 1720.
    float ax = 1, bx = 0, ay = 1, by = 0;
    Vec2 apply(Vec2 p) const { return {ax * p.x + bx, ay * p.y + by}; }
    Rect apply(const Rect& r) const {
        Vec2 a = apply(Vec2{r.x, r.y}), b = apply(Vec2{r.x + r.w, r.y + r.h});
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x),
                std::fabs(b.y - a.y)};
    }
    // This transform after scaling by s about point p.
    Affine scaledAbout(Vec2 p, Vec2 s) const {
        // p itself must not move: scaling by 2 about x = 10 keeps 10 at 10 and takes 12 to 14,
        // before the outer transform applies.
        return {ax * s.x, ax * (p.x - s.x * p.x) + bx, ay * s.y, ay * (p.y - s.y * p.y) + by};
    }
};

// What an object inherits from those above it, passed by value so that a change for one branch
// never reaches its siblings. clip is in device pixels, unlike rect.
struct Context {
    bool ui = false;
    Rect rect;  // the parent's rectangle in the current frame's canvas units
    Affine toDevice;
    float alpha = 1;
    std::optional<Rect> clip;
};

struct Keyed {
    int layer;
    int order;
    size_t seq;
};

class Builder {
  public:
    Builder(const Scene& scene, Viewport vp) : scene_(scene), vp_(vp) {
        if (const Camera* cam = scene.camera()) {
            camSize_ = cam->orthographicSize;
            camPos_ = cam->gameObject().position();
            frame_.background = cam->background;
            worldClip_ = worldStrip(cam->widestAspect);
        }
        // Device pixels per world unit; orthographicSize is half the visible height, so 5 on a
        // 1920-high screen gives 1920 / 10 = 192.
        ppu_ = vp_.height / (2.0f * camSize_);
    }

    ScreenFrame run() {
        for (const GameObject* root : scene_.roots())
            visit(*root, Context{});
        sortItems();
        // Moves the frame out, so one Builder serves one call.
        return std::move(frame_);
    }

    // The panels prepared ahead that lie hidden now, laid out as they will be when shown.
    ScreenFrame runAhead() {
        // Without this, visit would turn back at the hidden layer these panels lie on. Inactive
        // objects are still left out.
        showHidden_ = true;
        for (const GameObject* root : scene_.roots())
            if (root->preparedAhead() && isHiddenLayer(root->effectiveLayer()))
                visit(*root, Context{});
        sortItems();
        return std::move(frame_);
    }

  private:
    // The centred strip of the given shape that the world keeps on a wider screen.
    std::optional<Rect> worldStrip(float widestAspect) const {
        // With an aspect of 0.5 on a 1080 x 1920 screen the strip is 960 wide and starts at x =
        // 60. Zero or less means no limit.
        const float width = widestAspect * static_cast<float>(vp_.height);
        if (widestAspect <= 0 || width >= static_cast<float>(vp_.width)) return std::nullopt;
        return Rect{(static_cast<float>(vp_.width) - width) / 2, 0, width,
                    static_cast<float>(vp_.height)};
    }

    Vec2 worldToDevice(Vec3 p) const {
        return {vp_.width / 2.0f + (p.x - camPos_.x) * ppu_,
                vp_.height / 2.0f - (p.y - camPos_.y) * ppu_};
    }

    void visit(const GameObject& o, Context ctx) {
        // Each early return here drops the whole branch, so a child with a visible layer of its
        // own still vanishes under a hidden parent.
        if (!o.activeSelf()) return;
        const std::string& layer = o.effectiveLayer();
        if (isHiddenLayer(layer) && !showHidden_) return;
        Vec3 s = o.localScale();
        if (s.x == 0 || s.y == 0) return;
        if (auto* g = o.get<CanvasGroup>()) ctx.alpha *= g->alpha;
        Keyed key{layerRank(layer), o.effectiveOrder(), 0};

        // Only the outermost canvas sets the coordinates; one nested in an interface branch is
        // placed like any other interface object.
        if (const Canvas* canvas = o.get<Canvas>(); canvas && !ctx.ui) {
            float sf = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1;
            ctx.ui = true;
            ctx.rect = {0, 0, vp_.width / sf, vp_.height / sf};
            ctx.toDevice = {sf, 0, -sf, static_cast<float>(vp_.height)};
        } else if (o.rect() && !ctx.ui) {
            ctx.ui = true;
            ctx.rect = {0, 0, static_cast<float>(vp_.width), static_cast<float>(vp_.height)};
            ctx.toDevice = {1, 0, -1, static_cast<float>(vp_.height)};
        }
        if (ctx.ui)
            visitUi(o, ctx, key);
        else
            visitWorld(o, ctx, key);
    }

    void visitUi(const GameObject& o, Context ctx, Keyed key) {
        Rect r = o.rect() ? o.rect()->resolve(ctx.rect) : ctx.rect;
        Vec3 lp = o.localPosition();
        r.x += lp.x;
        r.y += lp.y;
        Vec2 pivot = o.rect() ? o.rect()->pivot : Vec2{0.5f, 0.5f};
        Vec3 s = o.localScale();
        // The scale goes into the transform and r stays unscaled. Children resolve against r and
        // are drawn through t, so scaling r as well would apply the scale to them twice.
        Affine t = ctx.toDevice.scaledAbout({r.x + pivot.x * r.w, r.y + pivot.y * r.h}, {s.x, s.y});
        Rect device = t.apply(r);
        float unit = std::fabs(t.ay);  // device pixels per canvas unit here
        // Done before the clip is narrowed below, so a scroll view cuts off its content but not
        // its own background. Nested scroll views keep only the overlap of their areas.
        addUiVisuals(o, ctx, key, device, unit);
        if (auto* sv = o.get<ScrollView>()) {
            ctx.clip = ctx.clip ? ctx.clip->intersect(device) : device;
            (void)sv;
        }
        Context child = ctx;
        child.rect = r;
        child.toDevice = t;
        for (const GameObject* c : o.children())
            visit(*c, child);
    }

    // Items of one object share layer and order, so the order of the pushes decides: picture,
    // slider, then text on top. The object gets one tap area at most.
    void addUiVisuals(const GameObject& o, const Context& ctx, Keyed key, Rect device, float unit) {
        const Button* button = o.get<Button>();
        bool hasArea = false;
        if (const Image* img = o.get<Image>()) {
            DrawItem d;
            d.kind = img->picture.empty() ? DrawItem::Kind::Fill : DrawItem::Kind::Picture;
            d.object = &o;
            d.picture = img->picture;
            d.rect = device;
            d.color = img->color * tint(button);
            d.color.a *= ctx.alpha;
            d.slice = img->slice;
            d.sliceScale = unit;
            d.preserveAspect = img->preserveAspect;
            d.rotation = o.rotation();
            d.clip = ctx.clip;
            push(d, key);
            // Even without a button this makes an area, which then stops taps from reaching what
            // lies behind.
            if (img->raycastTarget) hasArea = true;
        }
        if (const Slider* slider = o.get<Slider>()) addSlider(o, *slider, ctx, key, device, unit);
        if (const Text* text = o.get<Text>()) {
            if (!text->text.empty()) {
                DrawItem d = textItem(o, *text, device, unit, ctx.alpha);
                d.clip = ctx.clip;
                push(d, key);
            }
            if (text->raycastTarget) hasArea = true;
        }
        if (button) hasArea = true;
        if (hasArea) addTap(o, device, ctx.clip, key);
    }

    // A text laid out in `box`; `unit` is device pixels per unit of its font size.
    static DrawItem textItem(const GameObject& o, const Text& text, Rect box, float unit,
                             float alpha) {
        DrawItem d;
        d.kind = DrawItem::Kind::Text;
        d.object = &o;
        d.text = text.text;
        d.rect = box;
        d.fontPixels = text.fontSize * unit;
        d.color = text.color;
        d.color.a *= alpha;
        d.align = text.align;
        d.valign = text.valign;
        d.wrap = text.wrap;
        d.outlineColor = text.outlineColor;
        d.outlinePixels = text.outlineWidth * unit;
        return d;
    }

    Color tint(const Button* b) const {
        if (!b) return {};
        if (!b->interactable) return b->colors.disabled;
        return b->pressed ? b->colors.pressed : b->colors.normal;
    }

    void addSlider(const GameObject& o, const Slider& s, const Context& ctx, Keyed key, Rect device,
                   float unit) {
        auto part = [&](const std::string& picture, Color color, Rect r) {
            DrawItem d;
            d.kind = picture.empty() ? DrawItem::Kind::Fill : DrawItem::Kind::Picture;
            d.object = &o;
            d.picture = picture;
            d.rect = r;
            d.color = color;
            d.color.a *= ctx.alpha;
            d.slice = s.slice;
            d.sliceScale = unit;
            d.clip = ctx.clip;
            push(d, key);
        };
        if (!s.backgroundPicture.empty() || s.backgroundColor.a > 0)
            part(s.backgroundPicture, s.backgroundColor, device);
        // Held to 0..1 so that a value outside the range cannot draw past the track. On a track
        // 200 wide, 0.25 gives a fill of 50.
        float f = std::clamp(s.normalized(), 0.0f, 1.0f);
        Rect fill{device.x, device.y, device.w * f, device.h};
        if (f > 0) part(s.fillPicture, s.fillColor, fill);
        if (!s.knobPicture.empty()) {
            float k = device.h * 1.4f;
            part(s.knobPicture, {},
                 {device.x + device.w * f - k / 2, device.y + device.h / 2 - k / 2, k, k});
        }
    }

    void visitWorld(const GameObject& o, const Context& ctx, Keyed key) {
        Vec3 ls = o.lossyScale();
        if (ls.x == 0 || ls.y == 0) return;
        Vec2 at = worldToDevice(o.position());
        if (const Sprite* sp = o.get<Sprite>()) {
            DrawItem d;
            d.kind = DrawItem::Kind::Picture;
            d.object = &o;
            d.picture = sp->picture;
            d.color = sp->color;
            d.color.a *= ctx.alpha;
            d.flipX = sp->flipX != (ls.x < 0);
            d.rotation = o.rotation();
            float sx = std::fabs(ls.x), sy = std::fabs(ls.y);
            // sx and sy are copies for the sprite alone, but at is shared with the code below: a
            // bobbing sprite carries its object's text and tap area along.
            if (const SpriteAnimation* anim = o.get<SpriteAnimation>())
                animate(*anim, d, at, sx, sy);
            if (sp->size.x > 0 && sp->size.y > 0) {
                float w = sp->size.x * ppu_ * sx, h = sp->size.y * ppu_ * sy;
                d.rect = {at.x - w / 2, at.y - h / 2, w, h};
            } else {
                // With no size of its own the sprite gets an empty rectangle that marks only its
                // position, and a scale for its picture's pixels: 1 at 192 device pixels per world
                // unit, 0.5 at 96.
                d.rect = {at.x, at.y, 0, 0};
                d.pixelScale = ppu_ / 192.0f * sx;
            }
            d.clip = worldClip_;
            // Tested after animate, which may have supplied the picture.
            if (!d.picture.empty()) push(d, key);
        }
        if (const Text* text = o.get<Text>(); text && !text->text.empty()) {
            float w = text->worldSize.x * ppu_ * std::fabs(ls.x),
                  h = text->worldSize.y * ppu_ * std::fabs(ls.y);
            DrawItem d = textItem(o, *text, {at.x - w / 2, at.y - h / 2, w, h},
                                  ppu_ / 192.0f * std::fabs(ls.y), ctx.alpha);
            d.clip = worldClip_;
            push(d, key);
        }
        if (const TapTarget* tap = o.get<TapTarget>()) {
            float w = tap->size.x * ppu_ * std::fabs(ls.x),
                  h = tap->size.y * ppu_ * std::fabs(ls.y);
            Vec2 c{at.x + tap->offset.x * ppu_, at.y - tap->offset.y * ppu_};
            addTap(o, {c.x - w / 2, c.y - h / 2, w, h}, worldClip_, key);
        }
        for (const GameObject* c : o.children())
            visit(*c, ctx);
    }

    // The gentle motion of a sprite animation, whose rate follows its speed.
    void animate(const SpriteAnimation& a, DrawItem& d, Vec2& at, float& sx, float& sy) const {
        if (a.speed == 0) return;
        if (!a.animation.empty() && scene_.game().pictures().has(a.animation) &&
            scene_.game().pictures().known())
            d.picture = a.animation;
        const float tau = 6.2831853f;
        // One unit of phase is one full swing of sin(p * tau). The bob's absolute value never dips
        // below the resting height and gives three hops per unit, each 0.05 world units high at
        // amplitude 1. An unknown motion name moves nothing.
        float p = static_cast<float>(a.phase);
        if (a.motion == "bob") {
            at.y -= std::fabs(std::sin(p * tau * 1.5f)) * 0.05f * ppu_ * a.amplitude;
        } else if (a.motion == "sway") {
            d.rotation += std::sin(p * tau) * 3.0f * a.amplitude;
        } else if (a.motion == "chew") {
            sy *= 1.0f + 0.03f * a.amplitude * std::sin(p * tau * 3.0f);
        } else if (a.motion == "pulse") {
            float k = 1.0f + 0.05f * a.amplitude * std::sin(p * tau);
            sx *= k;
            sy *= k;
        }
    }

    void addTap(const GameObject& o, Rect r, std::optional<Rect> clip, Keyed key) {
        TapArea area{r, clip, &o, handlerOf(o)};
        key.seq = seq_++;
        taps_.push_back({key, area});
    }

    static const GameObject* handlerOf(const GameObject& o) {
        // Starts at the object itself and climbs, so a tap on a label inside a button goes to the
        // button. Null means the area blocks without reacting.
        for (const GameObject* p = &o; p; p = p->parent())
            if (p->get<Button>() || p->get<TapTarget>()) return p;
        return nullptr;
    }

    void push(DrawItem& d, Keyed key) {
        key.seq = seq_++;
        items_.push_back({key, std::move(d)});
    }

    // Layer comes before order: a HUD item (rank 2) of order 0 is drawn over a Cafe item (rank 1)
    // of order 10. std::sort may shuffle equal elements, and seq rules those out. Taps swap the
    // arguments, so the area drawn last is tried first.
    void sortItems() {
        auto less = [](const Keyed& a, const Keyed& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            return a.seq < b.seq;
        };
        std::sort(items_.begin(), items_.end(),
                  [&](const auto& a, const auto& b) { return less(a.first, b.first); });
        std::sort(taps_.begin(), taps_.end(),
                  [&](const auto& a, const auto& b) { return less(b.first, a.first); });
        for (auto& [k, d] : items_)
            frame_.items.push_back(std::move(d));
        for (auto& [k, t] : taps_)
            frame_.taps.push_back(t);
    }

    const Scene& scene_;
    Viewport vp_;
    float camSize_ = 5;
    Vec3 camPos_{};
    float ppu_ = 192;
    std::optional<Rect> worldClip_;
    bool showHidden_ = false;
    size_t seq_ = 0;
    std::vector<std::pair<Keyed, DrawItem>> items_;
    std::vector<std::pair<Keyed, TapArea>> taps_;
    ScreenFrame frame_;
};

}  // namespace

ScreenFrame layoutScene(const Scene& scene, Viewport viewport) {
    return Builder(scene, viewport).run();
}

ScreenFrame layoutAhead(const Scene& scene, Viewport viewport) {
    return Builder(scene, viewport).runAhead();
}

// Follows one chain of objects down to this one, ignoring visibility and scale; the result is in
// canvas units, y up. Nothing is returned when the chain has neither a canvas nor a rectangle.
std::optional<Rect> canvasRect(const GameObject& object, Viewport vp) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent())
        chain.push_back(o);
    std::reverse(chain.begin(), chain.end());
    bool ui = false;
    Rect r;
    for (const GameObject* o : chain) {
        if (!ui) {
            if (const Canvas* c = o->get<Canvas>()) {
                float sf = c->scaleFactor > 0 ? c->scaleFactor : 1;
                r = {0, 0, vp.width / sf, vp.height / sf};
                ui = true;
            } else if (o->rect()) {
                r = {0, 0, static_cast<float>(vp.width), static_cast<float>(vp.height)};
                ui = true;
            } else {
                continue;
            }
            if (o->rect()) r = o->rect()->resolve(r);
            continue;
        }
        if (o->rect()) r = o->rect()->resolve(r);
        r.x += o->localPosition().x;
        r.y += o->localPosition().y;
    }
    if (!ui) return std::nullopt;
    return r;
}

const GameObject* tapAt(Scene& scene, Viewport viewport, Vec2 point) {
    ScreenFrame frame = layoutScene(scene, viewport);
    // Areas come front to back, so the first hit decides and nothing behind it is tried.
    for (const TapArea& area : frame.taps) {
        if (!area.contains(point)) continue;
        if (!area.handler) return nullptr;  // something without a button covers the point
        auto* target = const_cast<GameObject*>(area.handler);
        if (auto* b = target->get<Button>())
            b->click();
        else if (auto* t = target->get<TapTarget>())
            t->tap();
        return area.handler;
    }
    return nullptr;
}

// Finds where a tap on the object would take effect, by asking the same question as tapAt at one
// candidate point. The answer is that point or the reason there is none.
TapPoint tapPointFor(const Scene& scene, Viewport viewport, const GameObject& object) {
    ScreenFrame frame = layoutScene(scene, viewport);
    const TapArea* own = nullptr;
    for (const TapArea& area : frame.taps)
        if (area.object == &object || area.handler == &object) {
            own = &area;
            break;
        }
    if (!own)
        return {std::nullopt,
                "\"" + object.name() +
                    "\" is not visible (hidden, behind the café, or without a tap area)"};
    // Aims at the visible part: an area 200 wide of which a scroll view shows the first 80 is
    // tapped at 40, not 100.
    Rect r = own->clip ? own->rect.intersect(*own->clip) : own->rect;
    if (r.w <= 0 || r.h <= 0)
        return {std::nullopt, "\"" + object.name() + "\" is scrolled out of view"};
    Vec2 p = r.center();
    for (const TapArea& area : frame.taps) {
        if (!area.contains(p)) continue;
        // Another area in front is no obstacle if it leads to the same handler, such as a label
        // over its button.
        if (area.handler == own->handler && own->handler) return {p, ""};
        std::string by = area.object ? area.object->name() : "?";
        return {std::nullopt, "\"" + object.name() + "\" is covered by \"" + by + "\""};
    }
    return {std::nullopt, "\"" + object.name() + "\" cannot be tapped"};
}

}  // namespace engine
