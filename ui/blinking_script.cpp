#include "ui/blinking_script.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/registry.h"
#include "ui/blink.h"

namespace {
// A fade lasts half a second: 25 fixed steps of 0.02 s.
constexpr int kFadeSteps = 25;
}  // namespace

void BlinkingScript::readFields(engine::FieldReader& f) {
    f.object("tts", tts);
    f.component("canvasGroup", canvasGroup);
}

void BlinkingScript::onCreate() {
    stopAllSequences();
    blinkOnce();
}

void BlinkingScript::blinkOnce() {
    if (engine::Color* color = blink::colorOf(tts)) blink::toggle(*color);
    after(blink::kBlinkSeconds, [this] { blinkOnce(); });
}

void BlinkingScript::FadeIn() {
    fade(1);
}
void BlinkingScript::FadeOut() {
    fade(0);
}

// One fade at a time: a new one takes over from the opacity the group has now.
void BlinkingScript::fade(float to) {
    if (!canvasGroup) return;
    if (fade_) stopSequence(fade_);
    fadeStep(canvasGroup->alpha, to, 1);
}

void BlinkingScript::fadeStep(float from, float to, int step) {
    fade_ = nextFixedStep([this, from, to, step] {
        const float t = std::min(1.0f, static_cast<float>(step) / kFadeSteps);
        canvasGroup->alpha = from + (to - from) * t;
        if (t < 1) {
            fadeStep(from, to, step + 1);
            return;
        }
        fade_ = 0;
        log().line("done");
        gameObject().setActive(false);
    });
}

MARUBEL_COMPONENT(BlinkingScript, t.op("FadeIn", &BlinkingScript::FadeIn);
                  t.op("FadeOut", &BlinkingScript::FadeOut););
