// The advertising component on "Main Camera" of the café and of the chapter scenes: the banner
// at the bottom of the café, the interstitial between a chapter and the café, and the rewarded
// videos of the two offers (type 1 finishes the production queue, type 2 the rush-hour reward).
// Every event of the advertising service writes its log line; a failed load is not retried.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/services.h"
#include "state/label_words.h"

class AdsManager : public engine::Component, public state::Retranslatable {
  public:
    ~AdsManager() override;
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    // A language chosen while the café runs reaches the banner and the next advert.
    void retranslate() override { handOverCaptions(); }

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
    // The stand-in's words, in the order of engine::AdCaptions, in each language.
    std::vector<std::string> english, indonesian;

  private:
    void handle(const engine::AdEventInfo& e);
    void handleBanner(const engine::AdEventInfo& e);
    void handleInterstitial(const engine::AdEventInfo& e);
    void handleRewarded(const engine::AdEventInfo& e);
    void grantReward();
    void backToCafe();
    void showWhenNoFingerIsDown(engine::AdKind kind);
    void handOverCaptions();
    engine::Ads& ads() const { return services().ads; }
    // The listener reaches this component only while it lives.
    std::shared_ptr<AdsManager*> self_;
    // The service that shows this café's banner, kept so the banner can go with the scene.
    engine::Ads* bannerService_ = nullptr;
    engine::GameObject* rushHour_ = nullptr;      // its offer pays the bonus
    engine::GameObject* kitchenQueue_ = nullptr;  // its queue finishes at once
};
