/*
 * Shows queued notices one at a time across all the banners of the scene. Each banner has its own
 * queue, but the turns are numbered across them, so notices appear in the order they arrived
 * whichever banner carries them. A banner goes from warming up to idle, then between idle and
 * showing. The end of a warm-up, the closing of a notice and a hold check each call `nextInLine`,
 * which keeps the line moving.
 */
#include "ui/banner.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/scene.h"
#include "state/settings.h"

namespace ui {

namespace {

constexpr std::string_view kNone = "none";

}  // namespace

void Banner::readFields(engine::FieldReader& f) {
    f.object("notif", notif);
    engine::GameObject* image = nullptr;
    f.object("notifImage", image);
    if (image) notifImage = image->get<engine::Image>();
    f.field("keys", keys_);
    f.field("en", english_);
    f.field("id", indonesian_);
    f.field("holdWhileOpen", holdWhileOpen_);
    // `phrase` uses one index for all three lists, so their lengths must agree.
    if (english_.size() != keys_.size() || indonesian_.size() != keys_.size())
        f.fail("keys", "needs one English and one Indonesian word per key");
}

std::string Banner::phrase(std::string_view key, int lang) const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return lang == state::kEnglish ? english_[i] : indonesian_[i];
    // A key that isn't in the list is shown as it stands.
    return std::string(key);
}

bool Banner::held() const {
    return std::any_of(panels_.begin(), panels_.end(), [](const engine::GameObject* panel) {
        return panel->activeInHierarchy() && panel->effectiveLayer() != "Default";
    });
}

void Banner::retranslate() {
    if (timer == Showing) fillLabels(current_);
}

void Banner::onCreate() {
    // The panels are collected once, at creation; with no tag the list stays empty and the banner
    // is never held.
    if (!holdWhileOpen_.empty())
        for (const engine::GameObject* panel : findWithTag(holdWhileOpen_))
            panels_.push_back(panel);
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
    nextInLine();
}

std::vector<Banner*> Banner::line() const {
    std::vector<Banner*> banners;
    for (engine::Component* c : scene().components())
        if (auto* b = dynamic_cast<Banner*>(c)) banners.push_back(b);
    return banners;
}

void Banner::receive(Entry entry) {
    const std::vector<Banner*> banners = line();
    // If this banner isn't idle, or a notice is showing or queued anywhere, the entry just waits
    // in its queue for a later `nextInLine`.
    bool busy = timer != Idle;
    for (const Banner* b : banners) {
        // The turn goes above the last one of every banner: with last turns 3 and 5, a new entry
        // gets at least 6.
        entry.turn = std::max(entry.turn, b->lastTurn_ + 1);
        busy = busy || b->timer == Showing || !b->queue_.empty();
    }
    lastTurn_ = entry.turn;
    queue_.push_back(std::move(entry));
    if (!busy) nextInLine();
}

void Banner::nextInLine() {
    Banner* next = nullptr;
    for (Banner* b : line()) {
        if (b->timer == Showing) return;
        // Each queue is in turn order, so comparing the front entries is enough to find the
        // oldest.
        if (!b->queue_.empty() && (!next || b->queue_.front().turn < next->queue_.front().turn))
            next = b;
    }
    // A banner still warming up keeps its turn; its warm-up's end moves the line on.
    if (!next || next->timer != Idle) return;
    // A held banner stops the whole line, later turns in other banners included, until its check
    // finds it released.
    if (next->held()) {
        next->waitForRelease();
        return;
    }
    Entry entry = std::move(next->queue_.front());
    next->queue_.pop_front();
    next->show(entry);
}

void Banner::waitForRelease() {
    // One check at a time is enough, however often the line is tried meanwhile.
    if (isRunning(holdCheck_)) return;
    holdCheck_ = after(kHoldCheckSeconds, [this] { nextInLine(); });
}

void Banner::show(const Entry& entry) {
    if (notif) notif->setLayer("Convo");
    place(0);
    positiontransform = 0;
    fillLabels(entry);
    if (notifImage && entry.image != kNone) notifImage->picture = entry.image;
    // The copy serves `retranslate` and lets `watchForHold` queue the notice again.
    current_ = entry;
    timer = Showing;
    closing_ = after(kShowSeconds, [this] { close(); });
    if (source) source->playOneShot(clipSound);
    slideStep();
    watchForHold();
}

void Banner::watchForHold() {
    holdCheck_ = after(kHoldCheckSeconds, [this] {
        if (timer != Showing) return;
        if (!held()) {
            watchForHold();
            return;
        }
        // The closing timer must go first, or it would later cut short another notice. The entry
        // returns to the front with its old turn, so it comes before those that arrived after it,
        // and is then shown for its full time.
        stopSequence(closing_);
        queue_.push_front(current_);
        close();
    });
}

void Banner::close() {
    if (notif) notif->setLayer("Default");
    // A slide step still waiting would move the panel away again after it is put back.
    stopSequence(slide_);
    place(0);
    positiontransform = 0;
    timer = Idle;
    nextInLine();
}

void Banner::slideStep() {
    // The test comes before the step, so the last position may lie beyond `kSlideEnd` when the
    // steps don't meet it exactly.
    if (positiontransform >= kSlideEnd) return;
    positiontransform += kSlideStep;
    slide_ = after(0.01, [this] {
        place(positiontransform);
        slideStep();
    });
}

void Banner::place(float inset) {
    if (slidingPanel && slidingPanel->rect())
        slidingPanel->rect()->setInsetAndSizeFromParentEdge(engine::Edge::Left, inset, 0);
}

}  // namespace ui
