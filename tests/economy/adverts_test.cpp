// The adverts through the real café and the advertising stand-in: what the café requests at
// start, every event's log line, the rewarded video watched to the end or closed early, the
// interstitial shown or missing, a failing service, and no advert under a finger held down.
#include <gtest/gtest.h>

#include "economy/ads_manager.h"
#include "tests/floor/visit_support.h"

namespace {

using namespace visittest;
using engine::AdKind;

AdsManager& adsOf(headless::Host& h) {
    return *h.object("Main Camera")->get<AdsManager>();
}

headless::HostOptions withAds(engine::HouseAds::Fill fill) {
    headless::HostOptions o = cafetest::options();
    o.ads = fill;
    return o;
}

headless::Host& started(headless::Host& h) {
    EXPECT_TRUE(h.start("Level1"));
    stopArrivals(h);
    h.seconds(1);  // the requests of the start have loaded (or failed)
    return h;
}

void queueFoods(headless::Host& h, int n) {
    for (int i = 0; i < n; ++i)
        ASSERT_EQ(kitchentest::request(h, i % 2 ? "iced tea" : "espresso"), "");
}

TEST(Adverts, TheCafeLoadsItsBannerInterstitialAndRewardedVideoAtStart) {
    headless::Host h(withAds(engine::HouseAds::Fill::Fill));
    started(h);
    EXPECT_TRUE(h.log().contains("HandleAdLoaded event received"));
    EXPECT_TRUE(h.log().contains("HandleInterstitialLoaded event received"));
    EXPECT_TRUE(h.log().contains("HandleRewardedAdLoaded event received"));
    EXPECT_TRUE(h.ads().isShowing(AdKind::Banner));
    EXPECT_TRUE(h.ads().isLoaded(AdKind::Rewarded));
    EXPECT_EQ(h.press("Main Camera", "AdsManager.destoybanner"), "");
    EXPECT_FALSE(h.ads().isShowing(AdKind::Banner));
}

TEST(Adverts, AFailingServiceLogsEachFailureAndTheGameGoesOnAtOnce) {
    headless::Host h(withAds(engine::HouseAds::Fill::Fail));
    started(h);
    EXPECT_TRUE(h.log().contains("HandleFailedToReceiveAd event received with message: No fill"));
    EXPECT_TRUE(
        h.log().contains("HandleInterstitialFailedToLoad event received with message: No fill"));
    EXPECT_TRUE(
        h.log().contains("HandleRewardedAdFailedToLoad event received with message: No fill"));
    EXPECT_FALSE(h.ads().isShowing(AdKind::Banner));

    queueFoods(h, 3);
    const int queued = static_cast<int>(kitchentest::bar(h).queued().size());
    EXPECT_EQ(h.press("Main Camera", "AdsManager.ShowRewardedAd", "1"), "");
    EXPECT_TRUE(h.log().contains("Rewarded ad is not ready yet"));
    EXPECT_FALSE(h.ads().isShowing(AdKind::Rewarded));
    EXPECT_EQ(kitchentest::bar(h).fastqueue, 0);
    EXPECT_EQ(static_cast<int>(kitchentest::bar(h).queued().size()), queued);

    // Leaving with no interstitial goes on at once (the café has no conversation to leave).
    EXPECT_EQ(h.press("Main Camera", "AdsManager.ShowInterstitial"), "");
    EXPECT_TRUE(h.log().contains("Interstitial is not ready yet"));
    EXPECT_FALSE(h.ads().isShowing(AdKind::Interstitial));
}

TEST(Adverts, AnInstantFinishVideoWatchedToTheEndFinishesTheQueueOnce) {
    headless::Host h(withAds(engine::HouseAds::Fill::Fill));
    started(h);
    queueFoods(h, 4);
    const int queued = static_cast<int>(kitchentest::bar(h).queued().size());
    ASSERT_GT(queued, 0);
    EXPECT_EQ(h.press("Main Camera", "AdsManager.ShowRewardedAd", "1"), "");
    EXPECT_TRUE(h.ads().isShowing(AdKind::Rewarded));
    EXPECT_TRUE(h.log().contains("HandleRewardedAdOpening event received"));
    EXPECT_EQ(adsOf(h).rewardtype, 1);
    const size_t loadsBefore = h.log().count("HandleRewardedAdLoaded event received");

    // The stand-in's video ends by itself after its length; watched to the end, it rewards.
    h.seconds(engine::HouseAds::kRewardedSeconds + 0.1);
    EXPECT_FALSE(h.ads().isShowing(AdKind::Rewarded));
    EXPECT_TRUE(h.log().contains("HandleRewardedAdRewarded event received for 1 coins"));
    EXPECT_EQ(h.log().count("HandleRewardedAdClosed event received"), 1u);
    // The foods still queued when the video closed are the ones to finish fast.
    EXPECT_GT(kitchentest::bar(h).fastqueue, 0);
    EXPECT_EQ(kitchentest::bar(h).fastqueue, static_cast<int>(kitchentest::bar(h).queued().size()));
    EXPECT_EQ(adsOf(h).rewarded, 0);
    EXPECT_EQ(adsOf(h).rewardtype, 0);
    h.seconds(1);
    EXPECT_EQ(h.log().count("HandleRewardedAdLoaded event received"), loadsBefore + 1);
}

TEST(Adverts, AVideoClosedEarlyGrantsNothingAndTheNextOneLoads) {
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        headless::Host h(withAds(engine::HouseAds::Fill::Fill));
        started(h);
        queueFoods(h, 3);
        const int coins = kitchentest::coins(h);
        EXPECT_EQ(h.press("Main Camera", "AdsManager.ShowRewardedAd", std::to_string(type)), "");
        h.seconds(2);
        h.ads().closeShowing();
        h.frames(1);
        EXPECT_TRUE(h.log().contains("no reward"));
        EXPECT_FALSE(h.log().contains("HandleRewardedAdRewarded"));
        EXPECT_EQ(kitchentest::bar(h).fastqueue, 0);
        EXPECT_EQ(kitchentest::coins(h), coins);
        EXPECT_EQ(floorOf(h).rushhour, 0);
        h.seconds(1);
        EXPECT_TRUE(h.ads().isLoaded(AdKind::Rewarded));
    }
}

// The banner belongs to the café: leaving for the menu takes it away with the scene.
TEST(Adverts, TheBannerGoesWithTheCafe) {
    headless::Host h(withAds(engine::HouseAds::Fill::Fill));
    started(h);
    ASSERT_TRUE(h.ads().isShowing(AdKind::Banner));
    h.backKey();
    h.seconds(1);
    EXPECT_EQ(h.tap("btn_exit_yes"), "");
    h.seconds(3);
    EXPECT_EQ(h.sceneName(), "Menu");
    EXPECT_FALSE(h.ads().isShowing(AdKind::Banner));
}

TEST(Adverts, TheInterstitialShowsItsEventsAndClosesBackToTheGame) {
    headless::Host h(withAds(engine::HouseAds::Fill::Fill));
    started(h);
    EXPECT_EQ(h.press("Main Camera", "AdsManager.ShowInterstitial"), "");
    EXPECT_TRUE(h.ads().isShowing(AdKind::Interstitial));
    EXPECT_TRUE(h.log().contains("HandleInterstitialOpened event received"));
    h.seconds(engine::HouseAds::kInterstitialSeconds + 0.1);
    EXPECT_FALSE(h.ads().isShowing(AdKind::Interstitial));
    EXPECT_TRUE(h.log().contains("HandleInterstitialClosed event received"));
    EXPECT_EQ(h.sceneName(), "Level1");
}

TEST(Adverts, NoAdvertComesUpUnderAFingerStillHeldDown) {
    headless::Host h(withAds(engine::HouseAds::Fill::Fill));
    started(h);
    h.game().input().pointerDown({540, 960});
    EXPECT_EQ(h.press("Main Camera", "AdsManager.ShowRewardedAd", "2"), "");
    h.frames(30);
    EXPECT_FALSE(h.ads().isShowing(AdKind::Rewarded));
    h.game().input().pointerUp({540, 960});
    h.frames(2);
    EXPECT_TRUE(h.ads().isShowing(AdKind::Rewarded));
}

}  // namespace

namespace {

// The stand-in's own screens speak the player's language, also after a change in the options.
TEST(Adverts, TheStandInsWordsFollowTheLanguage) {
    headless::Host h(withAds(engine::HouseAds::Fill::Fill));
    started(h);
    EXPECT_EQ(h.ads().captions().banner, "Marubel Café: fresh coffee every day!");
    EXPECT_EQ(h.press("Main Camera", "HalamanManager.Option1"), "");
    EXPECT_EQ(h.press("Main Camera", "HalamanManager.selectLang", "0"), "");
    EXPECT_EQ(h.press("Main Camera", "HalamanManager.CloseOption1"), "");
    EXPECT_EQ(h.ads().captions().banner, "Kafe Marubel: kopi segar setiap hari!");
    EXPECT_EQ(h.press("Main Camera", "AdsManager.ShowRewardedAd", "1"), "");
    EXPECT_EQ(h.ads().captions().closeNoReward, "Tutup (tanpa hadiah)");
}

}  // namespace
