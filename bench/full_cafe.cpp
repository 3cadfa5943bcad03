#include "bench/full_cafe.h"

#include <filesystem>

#include "cafe/food_catalogue.h"
#include "economy/deliveryscript.h"
#include "economy/instantscriptscript.h"
#include "economy/offer_slide.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "floor/character_script.h"
#include "kitchen/fill_bar.h"
#include "kitchen/upgrade_script.h"
#include "state/save_store.h"

namespace bench {

namespace {

constexpr size_t kLongQueue = 8;

constexpr int kCounterSlots = 6;
// A chapter counter past every story character's gate: all twelve customers may
// come.
constexpr int kEveryGateOpen = 6;

headless::HostOptions options(const std::string& dataDir, engine::FileWriter* writer,
                              int minutesLater) {
    headless::HostOptions o;
    o.dataDir = dataDir;
    o.seed = 7;
    o.clockStart = engine::DateTime::fromCivil(2026, 1, 1, 12, minutesLater, 0);
    o.fileWriter = writer;
    return o;
}

}  // namespace

FullCafe::FullCafe(engine::FileWriter* writer) : dataDir_(headless::makeTempDir("marubel-bench")) {
    open(nullptr, 0).seconds(1);  // a first start writes the starting saves
    state::SaveStore store(host_->saves(), host_->log());
    store.save(UpgradeScript::everythingBought());
    store.save(nrbf::SaveCoin{.jumlahCoin = 1'000'000});
    store.save(nrbf::ExpSave{.level = 3});  // both offers show from level 2
    CharacterScript* floor = host_->object("Main Camera")->get<CharacterScript>();
    for (int row = cafe::kFirstStoryGuest; row < cafe::kGuests; ++row)
        floor->roster()[row].chapter = kEveryGateOpen;
    floor->SaveChara();
    host_->quit();
    // Back ten minutes later: the customers who came meanwhile take every seat.
    open(writer, 10);
    for (int i = 0; i < 2 * 120 && (counterFilled() < kCounterSlots || queued() < kLongQueue);
         ++i) {
        host_->frames(30);
        play(false);
    }
    host_->press("Main Camera", "deliveryscript.startdeliveryNow", "1");
    host_->press("rush_hour", "rushhourscript.callbox");
    // The cooking above offered the instant finish while the player's level was
    // still too low and locked it for five minutes: the fixture lets that lock
    // run out.
    host_->object("instantfinish")->get<instantscriptscript>()->dealay = 0;
    host_->press("instantfinish", "instantscriptscript.callbox");
    host_->seconds(1);  // the courier is on its way, both offers have slid in
}

FullCafe::~FullCafe() {
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

headless::Host& FullCafe::open(engine::FileWriter* writer, int minutesLater) {
    host_.reset();
    host_ = std::make_unique<headless::Host>(options(dataDir_, writer, minutesLater));
    host_->start("Level1");
    return *host_;
}

int FullCafe::seated() const {
    const CharacterScript* floor = host_->object("Main Camera")->get<CharacterScript>();
    int n = 0;
    for (const cafe::Guest& guest : floor->roster().guests())
        n += guest.inside && guest.seat;
    return n;
}

int FullCafe::counterFilled() const {
    int n = 0;
    for (int slot = 1; slot <= kCounterSlots; ++slot) {
        engine::GameObject* o = host_->object("foodserve" + std::to_string(slot));
        n += o && o->activeInHierarchy();
    }
    return n;
}

bool FullCafe::courierVisiting() const {
    const deliveryscript* courier = host_->object("Main Camera")->get<deliveryscript>();
    return courier && courier->visit() != deliveryscript::Visit::None;
}

int FullCafe::offersShown() const {
    int n = 0;
    for (const char* offer : {"btn_rush_hour", "btninstantfinish"}) {
        engine::GameObject* o = host_->object(offer);
        n += o && o->activeInHierarchy() && o->rect() &&
             o->rect()->insetFromParentEdge(engine::Edge::Right) > economy::OfferSlide::kHidden;
    }
    return n;
}

size_t FullCafe::queued() const {
    return host_->object("sliderkitchen")->get<FillBar>()->queued().size();
}

// Presses the next make button that can be pressed; false when none could.
bool FullCafe::makeNext() {
    for (size_t tried = 0; tried < cafe::kFoods.size(); ++tried) {
        std::string button = "btn_make_";
        button += cafe::kFoods[nextFood_++ % cafe::kFoods.size()].id;
        engine::GameObject* make = host_->object(button);
        if (make && make->activeInHierarchy()) {
            host_->press(button, "MakeFoodButton.make");
            return true;
        }
    }
    return false;
}

// Serves `seat` (or takes its bill) when its balloon asks for something. A
// chapter's balloon would leave the café: the busy player leaves it for later.
bool FullCafe::serve(int seat) {
    if (host_->sceneName() != "Level1") return false;
    engine::GameObject* balloon = host_->object("baloon" + std::to_string(seat + 1));
    if (!balloon || !balloon->activeSelf() || !balloon->child(0) ||
        engine::pictureOf(*balloon->child(0)) == "conv")
        return false;
    host_->press("Main Camera", "CharacterScript.GiveFood", std::to_string(seat));
    return true;
}

void FullCafe::play(bool serving) {
    for (size_t made = 0; made < cafe::kFoods.size() && queued() < kLongQueue; ++made)
        if (!makeNext()) break;
    if (!serving) return;
    for (int seat = 0; seat < cafe::kSeats; ++seat)
        serve(seat);
}

bool FullCafe::tapOnce() {
    if (queued() < kLongQueue && makeNext()) return true;
    for (int tried = 0; tried < cafe::kSeats; ++tried)
        if (serve(nextSeat_++ % cafe::kSeats)) return true;
    return false;
}

}  // namespace bench
