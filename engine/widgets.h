// The engine's widgets and visuals, as components a scene attaches to its objects.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"

namespace engine {

// The root of a screen-space interface tree ("panel scaler"). Its rectangle is the screen,
// measured in canvas units: one unit is `scaleFactor` device pixels.
class Canvas : public Component {
  public:
    void readFields(FieldReader& f) override { f.field("scaleFactor", scaleFactor); }
    float scaleFactor = 1;
};

// Multiplies the opacity of everything under its object (a fading group).
class CanvasGroup : public Component {
  public:
    void readFields(FieldReader& f) override { f.field("alpha", alpha); }
    float alpha = 1;
};

// The world camera: orthographic, `orthographicSize` world units from the centre to the top.
class Camera : public Component {
  public:
    void readFields(FieldReader& f) override;
    float orthographicSize = 5;
    bool orthographic = true;
    Color background{0.16f, 0.11f, 0.09f, 1};
    // Width / height of the widest view the world is drawn in; on a wider screen the world is
    // drawn and tapped only in a centred strip of this shape (0: the whole screen).
    float widestAspect = 0;
};

// A picture stretched over an interface rectangle; no picture fills it with the colour.
class Image : public Component {
  public:
    void readFields(FieldReader& f) override;
    std::string picture;
    Color color;
    int slice = 0;  // border in picture pixels kept unstretched (nine-slice)
    bool preserveAspect = false;
    bool raycastTarget = true;  // blocks taps to what lies behind it
};

class Text : public Component {
  public:
    enum class Align { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };
    void readFields(FieldReader& f) override;
    std::string text;
    float fontSize = 46;  // canvas units (or world units × 100 for world text)
    Color color{0.35f, 0.23f, 0.18f, 1};
    Align align = Align::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 0;
    bool raycastTarget = false;
    // On a world object: the box the text is laid out in, in world units around the object.
    // Its font size then counts pixels of the 1080×1920 reference screen at camera size 5.
    Vec2 worldSize{1, 0.5f};
};

// A picture in the world, centred on its object.
class Sprite : public Component {
  public:
    void readFields(FieldReader& f) override;
    std::string picture;
    Color color;
    Vec2 size{0, 0};  // world units; 0 takes the picture's own size at 192 pixels per unit
    bool flipX = false;
};

// Plays a named animation on the sprite or image of its object: a gentle bob, sway or chew
// (and the animation's frames, if it has several) whose rate follows `speed`; speed 0 holds
// still.
class SpriteAnimation : public Component {
  public:
    void readFields(FieldReader& f) override;
    void onUpdate() override { phase += speed * kFrameTime; }
    std::string animation;
    float speed = 1;
    std::string motion = "bob";  // bob, sway, chew, pulse or none
    float amplitude = 1;
    double phase = 0;
};

class Slider : public Component {
  public:
    void readFields(FieldReader& f) override;
    float value() const { return value_; }
    // Clamps to [minValue, maxValue] and tells the listener when the value changes.
    void setValue(float v);
    float normalized() const;
    float minValue = 0, maxValue = 1;
    std::string fillPicture, backgroundPicture, knobPicture;
    Color fillColor, backgroundColor;
    int slice = 0;
    std::function<void(float)> onValueChanged;

  private:
    float value_ = 0;
};

struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// A tappable interface object; its image is tinted by the colour set.
class Button : public Component {
  public:
    void readFields(FieldReader& f) override;
    void click();
    ColorBlock colors;
    bool interactable = true;
    std::vector<Binding> onClick;
    std::function<void()> onClickCode;  // for components that wire a button themselves
    bool pressed = false;               // set by the input while the pointer holds it
};

// A tappable area of a world object, `size` world units around its position.
class TapTarget : public Component {
  public:
    void readFields(FieldReader& f) override;
    void tap();
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
    std::vector<Binding> onTap;
    std::function<void()> onTapCode;
};

class AudioSource : public Component {
  public:
    // A sound the source started (its music) ends with the source, so it ends with its scene.
    ~AudioSource() override;
    void readFields(FieldReader& f) override;
    void onCreate() override;
    void play();
    void playOneShot(const std::string& clipName, float volumeScale = 1);
    void stop();
    bool isPlaying() const;
    void setVolume(float v);
    float volume() const { return volume_; }
    std::string clip;
    bool loop = false;
    bool playOnCreate = false;

  private:
    float volume_ = 1;
    int voice_ = -1;
    AudioOut* out_ = nullptr;  // where voice_ plays; it outlives every scene
};

// A box for contact events between world objects.
class Box2D : public Component {
  public:
    void readFields(FieldReader& f) override;
    Rect worldBox() const;
    Vec2 size{1, 1};
    Vec2 offset{0, 0};
};

// Lays out the shown children of its object in a grid of cells, top to bottom, left to right.
class GridLayout : public Component {
  public:
    void readFields(FieldReader& f) override;
    void onUpdate() override { arrange(); }
    void onCreate() override { arrange(); }
    void arrange();
    Vec2 cellSize{200, 200};
    Vec2 spacing{0, 0};
    int columns = 1;
    float paddingTop = 0, paddingLeft = 0;
    bool fitHeight = true;  // grows the object's rectangle downwards to hold every row
};

// Clips its object's children to its rectangle and scrolls `content` with drags.
class ScrollView : public Component {
  public:
    void readFields(FieldReader& f) override;
    void scrollBy(float dy);
    GameObject* content = nullptr;
    bool vertical = true;
};

// The picture an object shows, whether it is an interface image or a world sprite; and
// setting it. Game code that only cares about "the picture" uses these.
std::string pictureOf(const GameObject& object);
void setPicture(GameObject& object, const std::string& picture);
// Sets a picture whose name came from a save, a preference or a script: a name the game's
// picture catalogue does not allow (a path, an unknown name) shows `fallback` instead, with one
// log line naming `where` it came from.
void setPictureFrom(Component& owner, GameObject& object, const std::string& picture,
                    const std::string& fallback, const std::string& where);

}  // namespace engine
