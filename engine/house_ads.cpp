/*
 * Plays adverts on a clock of its own that moves only in update(). load() queues its outcome,
 * update() delivers it once due, and show() then starts an advert that runs until closeShowing().
 * Full-screen adverts share one slot, showing_, while a banner never occupies it.
 */
#include "engine/house_ads.h"

#include <algorithm>

namespace engine {

void HouseAds::queue(double delay, AdEventInfo info) {
    // With the one delay used here, entries stay in order of due time, which update() relies on
    // when it looks only at the front.
    pending_.push_back({time_ + delay, std::move(info)});
}

void HouseAds::load(AdKind kind, const std::string& unitId) {
    loaded_[kind] = false;
    AdEventInfo info{kind, AdEvent::Loaded, "", "", 0};
    if (fill_ == Fill::Fail) {
        info.event = AdEvent::FailedToLoad;
        info.message = "No fill";
    }
    queue(kLoadSeconds, info);
}

void HouseAds::destroy(AdKind kind) {
    loaded_[kind] = false;
    // A load still under way is cancelled too, or its event would mark the advert loaded again.
    std::erase_if(pending_, [kind](const Pending& p) { return p.info.kind == kind; });
}

bool HouseAds::isLoaded(AdKind kind) const {
    auto it = loaded_.find(kind);
    return it != loaded_.end() && it->second;
}

void HouseAds::show(AdKind kind) {
    if (!isLoaded(kind) || showing_) return;
    if (kind != AdKind::Banner) {
        showing_ = kind;
        shownFor_ = 0;
        // A full-screen advert is used up by showing and needs a new load().
        loaded_[kind] = false;
    }
    emit({kind, AdEvent::Opening, "", "", 0});
}

bool HouseAds::isShowing(AdKind kind) const {
    if (kind == AdKind::Banner) return isLoaded(AdKind::Banner);
    return showing_ == kind;
}

double HouseAds::showingLength() const {
    if (!showing_) return 0;
    return *showing_ == AdKind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
}

void HouseAds::closeShowing() {
    if (!showing_) return;
    AdKind kind = *showing_;
    // Worked out before the reset, after which showingLength() would be 0 and any advert would
    // count as watched.
    bool watched = shownFor_ >= showingLength();
    showing_.reset();
    if (kind == AdKind::Rewarded && watched) emit({kind, AdEvent::RewardEarned, "", "coins", 1});
    emit({kind, AdEvent::Closed, "", "", 0});
}

void HouseAds::update(double dt) {
    time_ += dt;
    if (showing_) {
        shownFor_ += dt;
        if (closeByItself_ && shownFor_ >= showingLength()) closeShowing();
    }
    // The tolerance absorbs rounding in the summed frame times, which could otherwise deliver an
    // event one frame late.
    while (!pending_.empty() && pending_.front().due <= time_ + 1e-9) {
        AdEventInfo info = pending_.front().info;
        // Removed before emit, since a listener may call load() or destroy() and change the queue.
        pending_.pop_front();
        if (info.event == AdEvent::Loaded) loaded_[info.kind] = true;
        emit(info);
    }
}

}  // namespace engine
