/*
 * Blinks through a chain of timers: blinkOnce() flips the picture and books its own next call.
 */
#include "ui/baloon_blinking.h"

#include "engine/fields.h"
#include "engine/registry.h"
#include "ui/blink.h"

void baloonblinking::readFields(engine::FieldReader& f) {
    f.object("image", image);
}

void baloonblinking::onCreate() {
    StartBlinking();
}

void baloonblinking::StartBlinking() {
    // Two chains at once would flip the picture twice per half second.
    stopAllSequences();
    blinkOnce();
}

void baloonblinking::blinkOnce() {
    if (engine::Color* color = blink::colorOf(image)) blink::toggle(*color);
    after(blink::kBlinkSeconds, [this] { blinkOnce(); });
}

void baloonblinking::StopBlinking() {
    stopAllSequences();
    // The chain may stop while the picture is transparent.
    if (engine::Color* color = blink::colorOf(image)) color->a = 1;
}

MARUBEL_COMPONENT(baloonblinking, t.op("StartBlinking", &baloonblinking::StartBlinking);
                  t.op("StopBlinking", &baloonblinking::StopBlinking););
