// The advertising component on "Main Camera" of the café and of the chapter scenes: the banner
// at the bottom of the café, the interstitial between a chapter and the café, and the rewarded
// videos of the two offers (type 1 finishes the production queue, type 2 the rush-hour reward).
// Every event of the advertising service writes its log line; a failed load is not retried.
#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/services.h"

class AdsManager : public engine::Component {
  public:
    ~AdsManager() override;
    void onCreate() override;

    void RequestBanner();
    void destoybanner();
    void RequestInterstitial();
    void ShowInterstitial();
    void timerforinterstial();
    void CreateAndLoadRewardedAd();
    void ShowRewardedAd(int type);

    static constexpr int kInstantFinish = 1;
    static constexpr int kRushHourBonus = 2;
    static constexpr double kInterstitialTimer = 5;

    int rewarded = 0;
    int rewardtype = 0;
    bool bannerView = false;

  private:
    void handle(const engine::AdEventInfo& e);
    void handleBanner(const engine::AdEventInfo& e);
    void handleInterstitial(const engine::AdEventInfo& e);
    void handleRewarded(const engine::AdEventInfo& e);
    void grantReward();
    void backToCafe();
    void showWhenNoFingerIsDown(engine::AdKind kind);
    engine::Ads& ads() const { return services().ads; }
    // The listener reaches this component only while it lives.
    std::shared_ptr<AdsManager*> self_;
};
