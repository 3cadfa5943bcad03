#include "ui/banner.h"

#include "engine/fields.h"

namespace ui {

namespace {

constexpr std::string_view kNone = "none";

}  // namespace

void Banner::readFields(engine::FieldReader& f) {
    f.object("notif", notif);
    engine::GameObject* image = nullptr;
    f.object("notifImage", image);
    if (image) notifImage = image->get<engine::Image>();
}

void Banner::onCreate() {
    slidingPanel = find(panelName_);
    place(0);
    engine::GameObject* own = find(ownName_);
    if (!own) own = &gameObject();
    source = own->get<engine::AudioSource>();
    if (source) clipSound = source->clip;
    timer = WarmingUp;
    after(kWarmUpSeconds, [this] { endWarmUp(); });
}

void Banner::endWarmUp() {
    timer = Idle;
    showNext();
}

void Banner::showNext() {
    if (queue_.empty()) return;
    Entry next = std::move(queue_.front());
    queue_.pop_front();
    show(next);
}

void Banner::receive(Entry entry) {
    if (timer != Idle) {
        queue_.push_back(std::move(entry));
        return;
    }
    show(entry);
}

void Banner::show(const Entry& entry) {
    if (notif) notif->setLayer("Convo");
    place(0);
    positiontransform = 0;
    fillLabels(entry);
    if (notifImage && entry.image != kNone) notifImage->picture = entry.image;
    timer = Showing;
    after(kShowSeconds, [this] { close(); });
    if (source) source->playOneShot(clipSound);
    slideStep();
}

void Banner::close() {
    if (notif) notif->setLayer("Default");
    place(0);
    positiontransform = 0;
    timer = Idle;
    showNext();
}

void Banner::slideStep() {
    if (positiontransform >= kSlideEnd) return;
    positiontransform += kSlideStep;
    after(0.01, [this] {
        place(positiontransform);
        slideStep();
    });
}

void Banner::place(float inset) {
    if (slidingPanel && slidingPanel->rect())
        slidingPanel->rect()->setInsetAndSizeFromParentEdge(engine::Edge::Left, inset, 0);
}

}  // namespace ui
