#include "story/prototype_chat.h"

#include <string>

#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"

namespace {

void setScale(engine::Scene& scene, const char* name, engine::Vec3 scale) {
    if (engine::GameObject* o = scene.findAny(name)) o->setLocalScale(scale);
}

void setShown(engine::Scene& scene, const char* name, bool shown) {
    if (engine::GameObject* o = scene.findAny(name)) o->setActive(shown);
}

}  // namespace

void ConvScene1::readFields(engine::FieldReader& f) {
    f.objects("bubbles", bubbles);
    if (bubbles.size() != kBubbles) f.fail("bubbles", "needs the nine bubbles conv1 to conv9");
}

void ConvScene1::onCreate() {
    for (engine::GameObject* bubble : bubbles)
        bubble->setActive(false);
    after(kEverySeconds, [this] { tick(); });
}

// The newest bubble stays where the scene put it; each older one sits one unit (the newer
// one's up) above the next newer one. After the ninth the timer runs on with nothing to do.
void ConvScene1::tick() {
    if (shownCount < kBubbles) {
        bubbles[static_cast<size_t>(shownCount)]->setActive(true);
        for (int k = shownCount - 1; k >= 0; --k) {
            const engine::Vec3 newer = bubbles[static_cast<size_t>(k + 1)]->position();
            bubbles[static_cast<size_t>(k)]->setPosition({newer.x, newer.y + 1, newer.z});
        }
        ++shownCount;
    }
    after(kEverySeconds, [this] { tick(); });
}

void ScriptBubble::readFields(engine::FieldReader& f) {
    f.objects("texts", texts);
    if (texts.size() != kTexts) f.fail("texts", "needs the ten texts convtext1 to convtext10");
}

void ScriptBubble::onCreate() {
    gameObject().setLocalScale({0, 0, 0});
    for (engine::GameObject* text : texts)
        text->setLocalScale({0, 0, 0});
}

void ScriptBubble::tap() {
    if (running_) return;
    running_ = true;
    shownCount = 0;
    setShown(scene(), "canvasconv", true);
    for (const char* name : {"canvasconv", "bgchat", "canvaschat", "arachat1", "momochat1"})
        setScale(scene(), name, {1, 1, 1});
    setShown(scene(), "MenuSystem", false);
    after(kEverySeconds, [this] { tick(); });
}

// Each new line grows in where the scene put it; the older lines climb, each a unit above the
// next newer one and two units to its side, the side changing from line to line.
void ScriptBubble::tick() {
    if (shownCount == kTexts) {
        setShown(scene(), "canvasconv", false);
        setShown(scene(), "MenuSystem", true);
        running_ = false;
        return;
    }
    texts[static_cast<size_t>(shownCount)]->setLocalScale({0.25f, 0.25f, 1});
    for (int k = shownCount - 1; k >= 0; --k) {
        const engine::Vec3 newer = texts[static_cast<size_t>(k + 1)]->position();
        const float side = (shownCount - k) % 2 == 1 ? kSideStep : -kSideStep;
        texts[static_cast<size_t>(k)]->setPosition({newer.x + side, newer.y + 1, newer.z});
    }
    ++shownCount;
    after(kEverySeconds, [this] { tick(); });
}

MARUBEL_COMPONENT(ConvScene1);
MARUBEL_COMPONENT(ScriptBubble, t.op("tap", &ScriptBubble::tap););
MARUBEL_COMPONENT(ScriptChatBG, t.op("Hilang", &ScriptChatBG::Hilang););
