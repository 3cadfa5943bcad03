/*
 * One listener receives the events of all three advert kinds and sorts them by kind, then by
 * event. Requests and shows go out through the service, and their results come back later as
 * events. Only closing an interstitial, or earning and closing a rewarded video, changes anything
 * beyond the log. The captions are handed over before the first request and again before each
 * show.
 */
#include "economy/ads_manager.h"

#include <build_settings.h>

#include "engine/fields.h"
#include "engine/input.h"
#include "engine/registry.h"
#include "state/settings.h"

namespace {

// A whole amount prints without decimals: 10.0 gives "10", while 2.5 gives "2.500000".
std::string amountText(double amount) {
    const auto whole = static_cast<long long>(amount);
    return whole == amount ? std::to_string(whole) : std::to_string(amount);
}

}  // namespace

// The banner belongs to the café scene: it goes when the scene goes (to the menu, say), so it
// never stays over a screen that has no room kept for it.
AdsManager::~AdsManager() {
    // Emptying the shared cell makes any event that arrives after this component is gone fall
    // through the listener's null check.
    if (self_) *self_ = nullptr;
    if (bannerView && bannerService_) bannerService_->destroy(engine::AdKind::Banner);
}

void AdsManager::readFields(engine::FieldReader& f) {
    f.field("english", english);
    f.field("indonesian", indonesian);
    // The parts a rewarded video pays; a chapter has neither.
    f.object("rushHour", rushHour_);
    f.object("kitchenQueue", kitchenQueue_);
}

void AdsManager::onCreate() {
    // The cell is shared with the listener, which holds its own copy of the pointer. It therefore
    // outlives the component and can still be read once the component is destroyed; capturing
    // `this` directly would leave a dangling pointer.
    self_ = std::make_shared<AdsManager*>(this);
    ads().setListener([self = self_](const engine::AdEventInfo& e) {
        if (*self) (*self)->handle(e);
    });
    ads().initialize(build_settings::kAdsAppId);
    handOverCaptions();
    RequestInterstitial();
    CreateAndLoadRewardedAd();
}

void AdsManager::RequestBanner() {
    handOverCaptions();
    // An earlier banner is destroyed first, so a repeated request replaces it.
    ads().destroy(engine::AdKind::Banner);
    ads().load(engine::AdKind::Banner, build_settings::kAdsBannerId);
    // Set at the request and not at the Loaded event, so destoybanner and the destructor also
    // remove a banner that is still loading.
    bannerView = true;
    bannerService_ = &ads();
}

void AdsManager::destoybanner() {
    // Without a requested banner there is nothing to remove, so a second call does nothing.
    if (!bannerView) return;
    ads().destroy(engine::AdKind::Banner);
    bannerView = false;
}

void AdsManager::RequestInterstitial() {
    ads().destroy(engine::AdKind::Interstitial);
    ads().load(engine::AdKind::Interstitial, build_settings::kAdsInterstitialId);
}

// There are two ways back to the café. A loaded advert returns the player when its Closed event
// arrives; with none loaded that event would not come, so the return is made here at once.
void AdsManager::ShowInterstitial() {
    if (ads().isLoaded(engine::AdKind::Interstitial)) {
        showWhenNoFingerIsDown(engine::AdKind::Interstitial);
        return;
    }
    log().line("Interstitial is not ready yet");
    backToCafe();
}

void AdsManager::timerforinterstial() {
    // Readiness is checked when the timer ends, five seconds on, not when it is started.
    after(kInterstitialTimer, [this] { ShowInterstitial(); });
}

void AdsManager::CreateAndLoadRewardedAd() {
    ads().load(engine::AdKind::Rewarded, build_settings::kAdsRewardedId);
}

void AdsManager::ShowRewardedAd(int type) {
    // The type has to be remembered because the reward is paid much later, in grantReward, after
    // the video has closed.
    rewardtype = type;
    if (ads().isLoaded(engine::AdKind::Rewarded)) {
        showWhenNoFingerIsDown(engine::AdKind::Rewarded);
        return;
    }
    log().line("Rewarded ad is not ready yet");
}

// A full-screen advert never comes up under a finger that is still on a button: it waits for
// the finger to lift.
void AdsManager::showWhenNoFingerIsDown(engine::AdKind kind) {
    // The check repeats each frame until the pointer is up. The captions are handed over only
    // then, so a language changed during the wait still reaches the advert.
    if (input().pointerHeld()) {
        nextFrame([this, kind] { showWhenNoFingerIsDown(kind); });
        return;
    }
    handOverCaptions();
    ads().show(kind);
}

// The stand-in's screens speak the player's language, as a real service follows the phone's.
void AdsManager::handOverCaptions() {
    // The language is read from the settings on every call, so no copy here can go stale. A value
    // other than 1 selects the Indonesian words.
    const bool inEnglish = state::loadSettings(*this, state::kQuietLoad).lang == 1;
    const std::vector<std::string>& words = inEnglish ? english : indonesian;
    // A list shorter than eight words gives empty captions for the rest instead of reading past
    // its end.
    auto word = [&words](size_t i) { return i < words.size() ? words[i] : std::string(); };
    ads().setCaptions({word(0), word(1), word(2), word(3), word(4), word(5), word(6), word(7)});
}

void AdsManager::handle(const engine::AdEventInfo& e) {
    switch (e.kind) {
        case engine::AdKind::Banner:
            handleBanner(e);
            break;
        case engine::AdKind::Interstitial:
            handleInterstitial(e);
            break;
        case engine::AdKind::Rewarded:
            handleRewarded(e);
            break;
    }
}

void AdsManager::handleBanner(const engine::AdEventInfo& e) {
    using engine::AdEvent;
    switch (e.event) {
        case AdEvent::Loaded:
            log().line("HandleAdLoaded event received");
            break;
        case AdEvent::FailedToLoad:
            log().line("HandleFailedToReceiveAd event received with message: " + e.message);
            break;
        case AdEvent::Opening:
            log().line("HandleAdOpened event received");
            break;
        case AdEvent::Closed:
            log().line("HandleAdClosed event received");
            break;
        case AdEvent::LeftApplication:
            log().line("HandleAdLeftApplication event received");
            break;
        case AdEvent::RewardEarned:
            break;
    }
}

// Only Closed acts on the game; a failed load is just logged, and ShowInterstitial deals with the
// missing advert when it is asked for.
void AdsManager::handleInterstitial(const engine::AdEventInfo& e) {
    using engine::AdEvent;
    switch (e.event) {
        case AdEvent::Loaded:
            log().line("HandleInterstitialLoaded event received");
            break;
        case AdEvent::FailedToLoad:
            log().line("HandleInterstitialFailedToLoad event received with message: " + e.message);
            break;
        case AdEvent::Opening:
            log().line("HandleInterstitialOpened event received");
            break;
        case AdEvent::Closed:
            log().line("HandleInterstitialClosed event received");
            backToCafe();
            break;
        case AdEvent::LeftApplication:
            log().line("HandleInterstitialLeftApplication event received");
            break;
        case AdEvent::RewardEarned:
            break;
    }
}

void AdsManager::handleRewarded(const engine::AdEventInfo& e) {
    using engine::AdEvent;
    switch (e.event) {
        case AdEvent::Loaded:
            log().line("HandleRewardedAdLoaded event received");
            break;
        case AdEvent::FailedToLoad:
            log().line("HandleRewardedAdFailedToLoad event received with message: " + e.message);
            break;
        case AdEvent::Opening:
            log().line("HandleRewardedAdOpening event received");
            break;
        case AdEvent::RewardEarned:
            log().line("HandleRewardedAdRewarded event received for " + amountText(e.rewardAmount) +
                       " " + e.rewardType);
            // The reward is only noted here and paid at Closed, so the bonus does not start while
            // the video still covers the game.
            rewarded = 1;
            break;
        case AdEvent::Closed:
            log().line("HandleRewardedAdClosed event received");
            // The reward is settled before the next video is requested, so one is being loaded
            // again for the next offer.
            grantReward();
            CreateAndLoadRewardedAd();
            break;
        case AdEvent::LeftApplication:
            break;
    }
}

// A video closed before its end earns nothing.
void AdsManager::grantReward() {
    // The flag is set only by RewardEarned, so a Closed event without it pays nothing.
    if (rewarded != 1) {
        log().line("no reward");
        return;
    }
    if (rewardtype == kRushHourBonus)
        engine::callOperation(rushHour_, "rushhourscript.callbonus");
    else if (rewardtype == kInstantFinish)
        engine::callOperation(kitchenQueue_, "FillBar.setFastqueue");
    else
        log().line("unknown reward");
    // Both values are cleared after a payment; otherwise the next video, closed early, would pay
    // again.
    rewarded = 0;
    rewardtype = 0;
}

// In the café there is no conversation to leave; the call finds nothing and does nothing.
void AdsManager::backToCafe() {
    engine::callOperation(named("Main Camera"), "ConvScript.backtomaingame");
}

// Callers reach these operations by their text names, so the spelling of each string,
// "destoybanner" included, must stay in step with them.
MARUBEL_COMPONENT(AdsManager, t.op("RequestBanner", &AdsManager::RequestBanner);
                  t.op("destoybanner", &AdsManager::destoybanner);
                  t.op("RequestInterstitial", &AdsManager::RequestInterstitial);
                  t.op("ShowInterstitial", &AdsManager::ShowInterstitial);
                  t.op("timerforinterstial", &AdsManager::timerforinterstial);
                  t.op("CreateAndLoadRewardedAd", &AdsManager::CreateAndLoadRewardedAd);
                  t.op("ShowRewardedAd", &AdsManager::ShowRewardedAd););
