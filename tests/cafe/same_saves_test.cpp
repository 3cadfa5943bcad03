// A fixed stretch of play through the real café, seeded and on a fixed clock: upgrades bought,
// a recipe bought in the shop, foods cooked, customers served and paid, the courier paid, a
// rush-hour video watched, the game closed and opened again after time away. Every save file
// is compared, byte for byte, at each step with the bytes the game wrote for the same play
// when they were recorded (tests/data/cafe/same_saves.json). A change to how the game keeps its
// state must not change what it stores; a change to the rules shows here first.
//
// To record the bytes anew after a deliberate change of the rules, run this test alone with
// MARUBEL_RECORD_SAME_SAVES set to the file to write (tests/data/cafe/same_saves.json).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "cafe/food_catalogue.h"
#include "tests/kitchen/kitchen_test_support.h"

namespace {

using Files = std::map<std::string, std::string>;  // save file -> its bytes in hex

std::string hex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

Files savesOf(headless::Host& h) {
    Files files;
    for (const std::string& name : h.saves().list())
        if (auto bytes = h.saves().read(name)) files[name] = hex(*bytes);
    return files;
}

bool shown(headless::Host& h, const std::string& name) {
    engine::GameObject* o = h.object(name);
    return o && o->activeInHierarchy();
}

// The player of this stretch: keeps a short cooking queue, serves and takes every bill (a
// chapter's balloon is left for later), pays the courier when its coin shows.
class Player {
  public:
    explicit Player(headless::Host& h) : h_(h) {}

    void play(double seconds) {
        for (int look = 0; look < seconds * 2; ++look) {
            h_.frames(30);
            if (h_.sceneName() != "Level1") continue;
            cook();
            serve();
            if (shown(h_, "baloondelivery")) h_.tap("baloondelivery");
        }
    }

  private:
    void cook() {
        auto* queue = h_.object("sliderkitchen")->get<FillBar>();
        for (size_t tried = 0; tried < cafe::kFoods.size() && queue->queued().size() < 3; ++tried) {
            const std::string button =
                "btn_make_" + std::string(cafe::kFoods[next_++ % cafe::kFoods.size()].id);
            if (shown(h_, button)) h_.press(button, "MakeFoodButton.make");
        }
    }
    void serve() {
        for (int seat = 0; seat < 12; ++seat) {
            engine::GameObject* balloon = h_.object("baloon" + std::to_string(seat + 1));
            if (!balloon->activeSelf() || engine::pictureOf(*balloon->child(0)) == "conv") continue;
            h_.press("Main Camera", "CharacterScript.GiveFood", std::to_string(seat));
        }
    }
    headless::Host& h_;
    size_t next_ = 0;
};

headless::HostOptions options(const std::string& data, int minutesLater) {
    headless::HostOptions o = kitchentest::options(data);
    o.seed = 5;
    o.clockStart = engine::DateTime::fromCivil(2026, 1, 1, 12, minutesLater, 0);
    return o;
}

// The whole stretch, with the saves at each named step.
std::vector<std::pair<std::string, Files>> playTheStretch(const std::string& data) {
    std::vector<std::pair<std::string, Files>> steps;
    {
        headless::Host h(options(data, 0));
        state::SaveStore store(h.saves(), h.log());
        store.save(nrbf::SaveCoin{.jumlahCoin = 30000});
        store.save(nrbf::SavePremCoin{.jumlahCoin = 40});
        EXPECT_TRUE(h.start("Level1"));
        h.seconds(2);
        steps.emplace_back("opened", savesOf(h));

        EXPECT_EQ(h.tap("btn_upgrade"), "");
        for (const char* button : {"upgrButtonMenu", "upgrButtonCoffee", "upgrButtonCustTable",
                                   "upgrButtonCustTable", "upgrButtonFrontTable"}) {
            h.frames(1);
            EXPECT_EQ(h.tap(button), "") << button;
        }
        EXPECT_EQ(h.tap("btn_close_upgradecanvas"), "");
        steps.emplace_back("upgrades bought", savesOf(h));

        EXPECT_EQ(h.press("frontshop", "shopcontroller.buyItems", "receipe1_buy"), "");
        h.frames(1);
        steps.emplace_back("recipe bought", savesOf(h));

        Player player(h);
        player.play(60);
        steps.emplace_back("first minute", savesOf(h));
        EXPECT_EQ(h.press("Main Camera", "deliveryscript.startdeliveryNow", "0"), "");
        player.play(90);
        steps.emplace_back("courier", savesOf(h));
        EXPECT_EQ(h.press("rush_hour", "rushhourscript.callbox"), "");
        h.frames(12);
        EXPECT_EQ(h.tap("btn_rush_hour_watch"), "");
        player.play(engine::HouseAds::kRewardedSeconds + 1);
        player.play(150);
        steps.emplace_back("rush hour", savesOf(h));
        h.quit();
        steps.emplace_back("closed", savesOf(h));
    }
    {
        headless::Host h(options(data, 20));
        EXPECT_TRUE(h.start("Level1"));
        h.seconds(3);
        steps.emplace_back("back after time away", savesOf(h));
        EXPECT_EQ(h.tap("welcome_back_dim"), "");  // the card that greets the player goes first
        Player(h).play(120);
        h.quit();
        steps.emplace_back("closed again", savesOf(h));
    }
    return steps;
}

TEST(SameSaves, AFixedStretchOfPlayStoresWhatItStoredWhenRecorded) {
    const std::string data = headless::makeTempDir("marubel-same-saves");
    const auto steps = playTheStretch(data);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);

    nlohmann::json played = nlohmann::json::array();
    for (const auto& [step, files] : steps)
        played.push_back({{"step", step}, {"saves", files}});
    if (const char* record = std::getenv("MARUBEL_RECORD_SAME_SAVES")) {
        std::ofstream(record) << played.dump(1) << "\n";
        GTEST_SKIP() << "recorded in " << record;
    }
    std::ifstream in(std::string(MARUBEL_TEST_DATA) + "/cafe/same_saves.json");
    ASSERT_TRUE(in) << "no recorded saves";
    const nlohmann::json recorded = nlohmann::json::parse(in);
    ASSERT_EQ(recorded.size(), played.size());
    for (size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(played[i]["step"].get<std::string>());
        const auto want = recorded[i]["saves"].get<Files>();
        const auto got = played[i]["saves"].get<Files>();
        for (const auto& [name, bytes] : want) {
            auto it = got.find(name);
            if (it == got.end())
                ADD_FAILURE() << name << " is missing";
            else
                EXPECT_EQ(it->second, bytes) << name << " differs";
        }
        for (const auto& [name, bytes] : got)
            EXPECT_TRUE(want.count(name)) << name << " was not stored before";
    }
}

}  // namespace
