/*
 * Gives the interface and world components their working code: reading their settings from scene
 * data, passing on clicks and taps, holding a slider's value, controlling a sound and laying out a
 * grid. Each readFields() fills the members that the other methods later use. User actions run the
 * callback set by code first, then the bindings from the scene. The picture functions work on the
 * object rather than one component, so callers need not know whether it holds an Image or a
 * Sprite. The registrations at the end make the component types known to the engine.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"
#include "engine/registry.h"
#include "engine/scene.h"

namespace engine {

void Camera::readFields(FieldReader& f) {
    f.field("orthographicSize", orthographicSize);
    f.field("orthographic", orthographic);
    f.field("background", background);
    f.field("widestAspect", widestAspect);
}

void Image::readFields(FieldReader& f) {
    f.field("picture", picture);
    f.field("color", color);
    f.field("slice", slice);
    f.field("preserveAspect", preserveAspect);
    f.field("raycastTarget", raycastTarget);
}

void Text::readFields(FieldReader& f) {
    f.field("text", text);
    f.field("fontSize", fontSize);
    f.field("color", color);
    // Words stand in for the enums while reading; a word not tested for below ends as Center or
    // Middle, the same as these starting values.
    std::string a = "center", v = "middle";
    f.choice("align", a, {"left", "center", "right"});
    f.choice("valign", v, {"top", "middle", "bottom"});
    align = a == "left" ? Align::Left : a == "right" ? Align::Right : Align::Center;
    valign = v == "top" ? VAlign::Top : v == "bottom" ? VAlign::Bottom : VAlign::Middle;
    f.field("wrap", wrap);
    f.field("outlineColor", outlineColor);
    f.field("outlineWidth", outlineWidth);
    f.field("raycastTarget", raycastTarget);
    f.field("worldSize", worldSize);
}

// An Image wins over a Sprite on the same object, even when its picture is empty.
std::string pictureOf(const GameObject& o) {
    if (auto* i = o.get<Image>()) return i->picture;
    if (auto* s = o.get<Sprite>()) return s->picture;
    return "";
}

// Writes to both components if the object has both, so pictureOf() agrees afterwards. The name is
// stored before the check and the check's result is not used, so the name stays set whatever the
// check finds.
void setPicture(GameObject& o, const std::string& picture) {
    if (auto* i = o.get<Image>()) i->picture = picture;
    if (auto* s = o.get<Sprite>()) s->picture = picture;
    Game& game = o.scene().game();
    game.pictures().check(picture, "set on object '" + o.name() + "'", game.services().log);
}

// The owner supplies the catalogue and the log; the object only receives the name chosen. That
// name, fallback included, then passes through the check in setPicture() too.
void setPictureFrom(Component& owner, GameObject& object, const std::string& picture,
                    const std::string& fallback, const std::string& where) {
    setPicture(object,
               owner.game().pictures().checked(picture, fallback, where, owner.services().log));
}

void Sprite::readFields(FieldReader& f) {
    f.field("picture", picture);
    f.field("color", color);
    f.field("size", size);
    f.field("flipX", flipX);
}

void SpriteAnimation::readFields(FieldReader& f) {
    f.field("animation", animation);
    f.field("speed", speed);
    f.choice("motion", motion, {"bob", "sway", "chew", "pulse", "none"});
    f.field("amplitude", amplitude);
}

void Slider::readFields(FieldReader& f) {
    f.field("minValue", minValue);
    f.field("maxValue", maxValue);
    // The limits must be read before this point, since the clamp uses them: with limits 0 and 10,
    // a value of 12 becomes 10. Loading does not call onValueChanged.
    float v = value_;
    f.field("value", v);
    value_ = std::clamp(v, minValue, maxValue);
    f.field("fillPicture", fillPicture);
    f.field("backgroundPicture", backgroundPicture);
    f.field("knobPicture", knobPicture);
    f.field("fillColor", fillColor);
    f.field("backgroundColor", backgroundColor);
    f.field("slice", slice);
}

// The value is stored before the listener runs, so value() is already the new one inside it, and a
// listener that sets the same value again stops at the comparison instead of recursing.
void Slider::setValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    if (v == value_) return;
    value_ = v;
    if (onValueChanged) onValueChanged(v);
}

// Limits 10 and 30 with value 15 give 5 / 20 = 0.25. An empty range gives 0 instead of dividing by
// zero.
float Slider::normalized() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
}

void Button::readFields(FieldReader& f) {
    f.field("normalColor", colors.normal);
    f.field("highlightedColor", colors.highlighted);
    f.field("pressedColor", colors.pressed);
    f.field("disabledColor", colors.disabled);
    f.field("interactable", interactable);
    f.bindings("onClick", onClick);
}

// The interactable test also covers clicks made by code. It is made once, so a callback that
// disables the button does not hold back the bindings after it. Bindings must not add to or remove
// from onClick while this loop walks it.
void Button::click() {
    if (!interactable) return;
    if (onClickCode) onClickCode();
    for (const auto& b : onClick)
        b.invoke();
}

void TapTarget::readFields(FieldReader& f) {
    f.field("size", size);
    f.field("offset", offset);
    f.bindings("onTap", onTap);
}

void TapTarget::tap() {
    if (onTapCode) onTapCode();
    for (const auto& b : onTap)
        b.invoke();
}

void AudioSource::readFields(FieldReader& f) {
    f.field("clip", clip);
    f.field("volume", volume_);
    f.field("loop", loop);
    f.field("playOnCreate", playOnCreate);
}

void AudioSource::onCreate() {
    if (playOnCreate) play();
}

// Uses the output kept by play() rather than services(), so ending the sound does not depend on
// reaching the game from a component being torn down.
AudioSource::~AudioSource() {
    if (out_ && voice_ >= 0) out_->stop(voice_);
}

// Stopping first keeps a source to one voice of its own; with an empty clip, play() therefore acts
// as stop().
void AudioSource::play() {
    stop();
    if (clip.empty()) return;
    out_ = &services().audio;
    voice_ = out_->play(clip, volume_, loop);
}

// The voice is not kept, so stop(), setVolume() and the destructor do not reach this sound. Its
// loudness is fixed here: volume 0.5 with scale 0.5 plays at 0.25.
void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    if (!clipName.empty()) services().audio.play(clipName, volume_ * volumeScale, false);
}

void AudioSource::stop() {
    if (voice_ >= 0) services().audio.stop(voice_);
    voice_ = -1;
}

// voice_ keeps its number when a sound ends by itself, so the output has to be asked as well.
bool AudioSource::isPlaying() const {
    return voice_ >= 0 && services().audio.isPlaying(voice_);
}

void AudioSource::setVolume(float v) {
    volume_ = v;
    if (voice_ >= 0) services().audio.setVolume(voice_, v);
}

void Box2D::readFields(FieldReader& f) {
    f.field("size", size);
    f.field("offset", offset);
}

// The object's position plus offset is the centre, and the result starts at the corner with the
// smallest x and y. Only size is scaled, by absolute value so that a mirrored object keeps a
// positive width: size 2 at scale -1.5 is 3 wide, and with position 10 and offset 1 it starts at
// 9.5.
Rect Box2D::worldBox() const {
    Vec3 p = gameObject().position();
    Vec3 s = gameObject().lossyScale();
    float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    return {p.x + offset.x - w / 2, p.y + offset.y - h / 2, w, h};
}

void GridLayout::readFields(FieldReader& f) {
    f.field("cellSize", cellSize);
    f.field("spacing", spacing);
    f.field("columns", columns);
    f.field("paddingTop", paddingTop);
    f.field("paddingLeft", paddingLeft);
    f.field("fitHeight", fitHeight);
}

// Only active children advance the index, so a hidden one leaves no gap. With 3 columns, cells of
// 200, spacing 10 and no padding, index 4 falls in column 1, row 1: x = 210, top y = -210.
void GridLayout::arrange() {
    int index = 0;
    // At least one column, because the index is divided by this number.
    int cols = std::max(columns, 1);
    for (GameObject* c : gameObject().children()) {
        if (!c->activeSelf()) continue;
        RectTransform& r = c->makeRect();
        float x = paddingLeft + (index % cols) * (cellSize.x + spacing.x);
        float y = -paddingTop - (index / cols) * (cellSize.y + spacing.y);
        // Both anchors sit at the parent's top left corner, so the offsets give position and size
        // directly, and rows further down have lower y.
        r.anchorMin = r.anchorMax = {0, 1};
        r.offsetMin = {x, y - cellSize.y};
        r.offsetMax = {x + cellSize.x, y};
        ++index;
    }
    RectTransform* own = gameObject().rect();
    // Only a rectangle anchored at a single height gets its height from its offsets; with
    // stretched anchors it also depends on the parent.
    if (fitHeight && own && own->anchorMin.y == own->anchorMax.y) {
        // Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows. No cells give 0 rows, and the
        // max below keeps the spacing from going negative. paddingTop counts twice, for the bottom
        // edge too, and the top edge stays where it is.
        int rows = (index + cols - 1) / cols;
        float height = paddingTop * 2 + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
        own->offsetMin.y = own->offsetMax.y - height;
    }
}

void ScrollView::readFields(FieldReader& f) {
    f.object("content", content);
    f.field("vertical", vertical);
}

// Adds to the current position and applies no limit of its own.
void ScrollView::scrollBy(float dy) {
    if (!content) return;
    Vec3 p = content->localPosition();
    p.y += dy;
    content->setLocalPosition(p);
}

MARUBEL_COMPONENT(Canvas);
MARUBEL_COMPONENT(CanvasGroup);
MARUBEL_COMPONENT(Camera);
MARUBEL_COMPONENT(Image);
MARUBEL_COMPONENT(Text);
MARUBEL_COMPONENT(Sprite);
MARUBEL_COMPONENT(SpriteAnimation);
MARUBEL_COMPONENT(Slider);
MARUBEL_COMPONENT(Button);
MARUBEL_COMPONENT(TapTarget);
MARUBEL_COMPONENT(AudioSource, t.op("Play", &AudioSource::play); t.op("Stop", &AudioSource::stop););
MARUBEL_COMPONENT(Box2D);
MARUBEL_COMPONENT(GridLayout);
MARUBEL_COMPONENT(ScrollView);

}  // namespace engine
