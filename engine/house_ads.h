// The advertising stand-in: the SDK's operations and events with house adverts of our own.
// Loads succeed ("fill") or fail, as configured. A shown interstitial runs a few seconds, a
// rewarded video a little longer and earns its reward only if watched to the end. The window
// backend draws what is showing and lets the player close it; with no player (headless runs)
// a full-screen advert closes itself when its time is up.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/services.h"

namespace engine {

class HouseAds : public Ads {
  public:
    enum class Fill { Fill, Fail };
    explicit HouseAds(Fill fill, bool closeByItself) : fill_(fill), closeByItself_(closeByItself) {}

    void initialize(const std::string& appId) override { initialized_ = true; }
    void load(AdKind kind, const std::string& unitId) override;
    void destroy(AdKind kind) override;
    bool isLoaded(AdKind kind) const override;
    void show(AdKind kind) override;
    bool isShowing(AdKind kind) const override;
    void closeShowing() override;
    double showingSeconds() const override { return shownFor_; }
    double showingLength() const override;
    // Delivers due events; called once per frame on the main thread.
    void update(double dt) override;

    void setFill(Fill fill) { fill_ = fill; }
    static constexpr double kInterstitialSeconds = 5;
    static constexpr double kRewardedSeconds = 8;
    static constexpr double kLoadSeconds = 0.5;

  private:
    struct Pending {
        double due;
        AdEventInfo info;
    };
    void queue(double delay, AdEventInfo info);
    Fill fill_;
    bool closeByItself_;
    bool initialized_ = false;
    double time_ = 0;
    std::map<AdKind, bool> loaded_;
    std::optional<AdKind> showing_;
    double shownFor_ = 0;
    std::deque<Pending> pending_;
};

}  // namespace engine
