// Helpers for the tests that play the kitchen and the economy through the real café scene
// "Level1": the café's kitchen parts by name, the counter as a player sees it, and a second start
// of the game on the same data after some time away.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cafe/exp_table.h"
#include "cafe/model.h"
#include "economy/fill_bar_stamina.h"
#include "economy/stamina_timer.h"
#include "engine/scene.h"
#include "headless/host.h"
#include "kitchen/fill_bar.h"
#include "kitchen/kitchen_script.h"
#include "state/save_store.h"
#include "ui/notif_script.h"
#include "ui/notif_unlck.h"
#include "ui/reddotscript.h"

namespace kitchentest {

inline const engine::DateTime kNoon = engine::DateTime::fromCivil(2026, 1, 1, 12, 0, 0);

inline headless::HostOptions options(const std::string& dataDir = "",
                                     engine::DateTime start = kNoon) {
    headless::HostOptions o;
    o.resourceDir = MARUBEL_TEST_RES;
    o.dataDir = dataDir;
    o.clockStart = start;
    return o;
}

inline KitchenScript& kitchenOf(headless::Host& h) {
    return *h.object("Main Camera")->get<KitchenScript>();
}
inline FillBar& bar(headless::Host& h) {
    return *h.object("sliderkitchen")->get<FillBar>();
}
inline FillBarStamina& energy(headless::Host& h) {
    return *h.object("staminaslider")->get<FillBarStamina>();
}
inline staminatimer& energyTimer(headless::Host& h) {
    return *h.object("uienergytxt")->get<staminatimer>();
}
inline NotifScript& messageBanner(headless::Host& h) {
    return *h.object("notifCanvas")->get<NotifScript>();
}
inline NotifUnlck& unlockBanner(headless::Host& h) {
    return *h.object("unlockCanvas")->get<NotifUnlck>();
}
inline reddotscript& dots(headless::Host& h) {
    return *h.object("Main Camera")->get<reddotscript>();
}

inline std::string text(headless::Host& h, const std::string& name) {
    engine::GameObject* o = h.object(name);
    auto* t = o ? o->get<engine::Text>() : nullptr;
    return t ? t->text : "<no label " + name + ">";
}
inline void setText(headless::Host& h, const std::string& name, const std::string& value) {
    h.object(name)->get<engine::Text>()->text = value;
}
inline int coins(headless::Host& h) {
    return std::stoi(text(h, "txtCoin"));
}

// The café model of the running scene and its wallet.
inline cafe::Model& model(headless::Host& h) {
    return h.scene().shared<cafe::Model>();
}
inline cafe::Wallet& wallet(headless::Host& h) {
    return model(h).wallet();
}
// Earns points, as cooking and paying do, until the player is at `level`.
inline void reachLevel(headless::Host& h, int level) {
    while (model(h).experience().level() < level)
        model(h).experience().addPoint();
}
// An experience save that starts the player at `level`, for a host not started yet.
inline nrbf::ExpSave experienceAtLevel(int level) {
    int total = 0;
    for (int l = 1; l < level; ++l)
        total += cafe::kPointsToPass[l - 1];
    return {.level = level, .exp = total, .maxExp = 0, .cvalue = 0};
}

// Puts the balances at a value, as earnings and spending would (the saves follow).
inline void setCoins(headless::Host& h, int coins) {
    wallet(h).charge(wallet(h).coins());
    wallet(h).credit(coins);
}
inline void setPremium(headless::Host& h, int premium) {
    wallet(h).chargePremium(wallet(h).premium());
    wallet(h).creditPremium(premium);
}

// A kitchen entry's lock cover (child 10) is shown while the food is locked.
inline bool covered(headless::Host& h, const std::string& food) {
    return h.object(food)->child(10)->activeSelf();
}
inline bool makeButtonShown(headless::Host& h, const std::string& food) {
    return h.object(food)->child(2)->activeSelf();
}

// What the counter shows: one "food:count" per slot in use, in slot order; slots being cooked
// for the first time (invisible) read "food:cooking".
inline std::vector<std::string> counter(headless::Host& h) {
    std::vector<std::string> out;
    for (int n = 1; n <= 6; ++n) {
        engine::GameObject* slot = h.object("foodserve" + std::to_string(n));
        if (!slot->activeSelf()) continue;
        const std::string food = engine::pictureOf(*slot);
        out.push_back(slot->localScale().x == 0
                          ? food + ":cooking"
                          : food + ":" + text(h, "countFoodServe" + std::to_string(n)));
    }
    return out;
}

inline std::string make(headless::Host& h, const std::string& food) {
    return h.press("btn_make_" + food, "MakeFoodButton.make");
}
// A production request as the make button sends it, without the charges.
inline std::string request(headless::Host& h, const std::string& food) {
    return h.press("sliderkitchen", "FillBar.progressStart", food);
}

inline state::SaveStore store(headless::Host& h) {
    return state::SaveStore(h.saves(), h.log());
}

// A data directory that outlives one game run, so a second Host can start the game again on it.
class CafeTest : public ::testing::Test {
  protected:
    void SetUp() override { dataDir_ = headless::makeTempDir("marubel-kitchen"); }
    void TearDown() override {
        host_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
    // Starts the café; every later start continues on the same data, `away` seconds after the
    // previous run's clock stopped. The previous run is closed first, as the player does.
    headless::Host& startCafe(double away = 0) {
        engine::DateTime start = kNoon;
        if (host_) {
            host_->quit();
            start = host_->clock().now().plusSeconds(away);
            host_.reset();
        }
        host_ = std::make_unique<headless::Host>(options(dataDir_, start));
        EXPECT_TRUE(host_->start("Level1"));
        return *host_;
    }
    std::string dataDir_;
    std::unique_ptr<headless::Host> host_;
};

}  // namespace kitchentest
