// Whose order is it: with every seat of the full café taken, each seat's order balloon points
// with its tail to the head of the customer on that seat and covers no other customer's head
// (where two balloons meet, the nearer customer's is in front), the reaction balloon stays by
// its customer, and the plate lands on that customer's half of its table; nothing covers the
// foods on the counter. Measured on the laid-out frame of the real café, with the pictures'
// drawn (opaque) outlines.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "backend/text_check.h"
#include "backend/window.h"
#include "cafe/model.h"
#include "economy/rushhourscript.h"
#include "engine/house_ads.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "floor/character_script.h"
#include "headless/host.h"
#include "kitchen/upgrade_script.h"
#include "state/save_store.h"
#include "state/settings.h"
#include "ui/notif_script.h"
#include "ui/notif_unlck.h"

namespace {

constexpr float kUnit = 192;  // device pixels per world unit at 1080x1920

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;  // device pixels, y down
    float width() const { return right - left; }
    float centreX() const { return (left + right) / 2; }
    float overlapX(const Box& o) const {
        return std::max(0.f, std::min(right, o.right) - std::max(left, o.left));
    }
};

// The opaque part of each picture, in picture pixels, read once from the build's pictures.
class Outlines {
  public:
    Box of(const std::string& picture) {
        auto found = boxes_.find(picture);
        if (found != boxes_.end()) return found->second;
        Box b;
        const std::string file = headless::defaultResourceDir() + "/pictures/" + picture + ".png";
        if (SDL_Surface* raw = IMG_Load(file.c_str())) {
            SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
            b = {float(s->w), float(s->h), 0, 0};
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x)
                    if (static_cast<Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3] > 40) {
                        b.left = std::min(b.left, float(x)), b.right = std::max(b.right, x + 1.f);
                        b.top = std::min(b.top, float(y)), b.bottom = std::max(b.bottom, y + 1.f);
                    }
            sizes_[picture] = {float(s->w), float(s->h)};
            SDL_FreeSurface(s);
        }
        return boxes_[picture] = b;
    }
    engine::Vec2 size(const std::string& picture) {
        of(picture);
        return sizes_[picture];
    }

  private:
    std::map<std::string, Box> boxes_;
    std::map<std::string, engine::Vec2> sizes_;
};

// Where the laid-out frame draws an object's picture: its opaque outline on screen.
Box drawn(const engine::ScreenFrame& frame, const engine::GameObject* o, Outlines& outlines) {
    for (const engine::DrawItem& d : frame.items) {
        if (d.object != o || d.kind != engine::DrawItem::Kind::Picture) continue;
        if (d.rect.w > 0)  // drawn at a set size
            return {d.rect.x, d.rect.y, d.rect.x + d.rect.w, d.rect.y + d.rect.h};
        const Box in = outlines.of(d.picture);
        const engine::Vec2 size = outlines.size(d.picture);
        const float s = d.pixelScale;
        return {d.rect.x + (in.left - size.x / 2) * s, d.rect.y + (in.top - size.y / 2) * s,
                d.rect.x + (in.right - size.x / 2) * s, d.rect.y + (in.bottom - size.y / 2) * s};
    }
    ADD_FAILURE() << o->name() << " is not drawn";
    return {};
}

// Where each order balloon's tail ends, as a share of its picture (150 x 150).
const std::map<std::string, engine::Vec2> kTailTips = {
    {"baloon", {56 / 150.f, 140 / 150.f}}, {"baloon_right", {124 / 150.f, 140 / 150.f}}};

// The place of an object's picture in the drawing order (higher is in front).
size_t drawOrder(const engine::ScreenFrame& frame, const engine::GameObject* o) {
    for (size_t i = 0; i < frame.items.size(); ++i)
        if (frame.items[i].object == o) return i;
    ADD_FAILURE() << o->name() << " is not drawn";
    return 0;
}

bool meet(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    if (a.w <= 0) return b;
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.w, b.x + b.w) - left, std::max(a.y + a.h, b.y + b.h) - top};
}

bool within(const engine::GameObject* o, const engine::GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// What the frame shows of `shown` and everything under it (a card with its title, buttons and
// close corner; a notice with its words), inside the clip it is drawn in.
engine::Rect drawnWithChildren(const engine::ScreenFrame& frame, const engine::GameObject* shown) {
    engine::Rect all;
    for (const engine::DrawItem& d : frame.items) {
        if (d.rect.w <= 0 || !within(d.object, shown)) continue;
        const engine::Rect seen = d.clip ? d.rect.intersect(*d.clip) : d.rect;
        if (seen.w > 0 && seen.h > 0) all = unite(all, seen);
    }
    return all;
}

struct SeatCase {
    int seat;
    const char* table;
};

// Every seat with the table it belongs to; seats 0 to 2 and 6, 8, 10 face the viewer from
// behind their table, the others sit in front of it with their backs to the viewer.
constexpr SeatCase kSeats[] = {
    {0, "meja_1_1"}, {1, "meja_1_2"}, {2, "meja_1_3"},  {3, "meja_1_1"},
    {4, "meja_1_2"}, {5, "meja_1_3"}, {6, "meja_1_4"},  {7, "meja_1_4"},
    {8, "meja_1_5"}, {9, "meja_1_5"}, {10, "meja_1_6"}, {11, "meja_1_6"},
};

class SeatBalloons : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        dir_ = headless::makeTempDir("marubel-seats");
    }
    void TearDown() override {
        host_.reset();
        std::filesystem::remove_all(dir_);
    }

    // Every table and chair bought, and a customer of each roster row seated at the seat of
    // the same number, as the game saved them when it closed.
    // `readyToPay`: every customer has eaten and shows its coin (or chapter) balloon at once.
    // `araWaits`: Ara's chapter icon will show ten seconds after the café starts.
    // `indonesian`: the player chose Indonesian in the options.
    void openFullCafe(int width = 1080, int height = 1920, bool readyToPay = false,
                      bool araWaits = false, bool indonesian = false) {
        host_.reset();
        std::filesystem::remove_all(dir_);
        headless::HostOptions o;
        o.screenWidth = width;
        o.screenHeight = height;
        o.dataDir = dir_;
        o.clockStart = engine::DateTime::fromCivil(2026, 1, 1, 12, 0, 0);
        host_ = std::make_unique<headless::Host>(o);
        ASSERT_TRUE(host_->start("Level1"));
        nrbf::SaveUpgrades upgrades;
        upgrades.activatedUpgrade.emplace();
        for (std::string_view item : UpgradeScript::kUpgradeableItems)
            upgrades.activatedUpgrade->emplace_back(std::string(item));
        for (std::string_view chair : UpgradeScript::kUpgradeableChairs)
            upgrades.activatedUpgrade->emplace_back(std::string(chair));
        state::SaveStore(host_->saves(), host_->log()).save(upgrades);
        CharacterScript& floor = floorOf();
        for (int seat = 0; seat < cafe::kSeats; ++seat) {
            floor.roster()[seat].inside = true;
            floor.roster()[seat].seat = seat;
            if (!readyToPay) continue;
            floor.roster()[seat].ordersLeft = 0;
            floor.roster()[seat].orders[0] = "espresso";
        }
        floor.SaveChara();
        if (indonesian) {
            ASSERT_EQ(host_->press("Main Camera", "HalamanManager.selectLang",
                                   std::to_string(state::kIndonesian)),
                      "");
            ASSERT_EQ(host_->press("Main Camera", "HalamanManager.SaveSetting"), "");
        }
        host_->quit();
        host_.reset();
        host_ = std::make_unique<headless::Host>(o);
        if (araWaits) host_->prefs().setString("ara", "evan");
        ASSERT_TRUE(host_->start("Level1"));
        floorOf().stopSequence(floorOf().co);  // nobody else walks in
    }
    CharacterScript& floorOf() { return *host_->object("Main Camera")->get<CharacterScript>(); }
    engine::GameObject* seated(int seat) {
        const CharacterScript& floor = floorOf();
        const cafe::Guest& guest = floor.roster()[seat];
        return host_->object(cafe::kSeatTable[seat].facesViewer ? guest.seatedFront
                                                                : guest.seatedBack);
    }
    std::string name(const char* stem, int seat) { return stem + std::to_string(seat + 1); }

    // Cooks until every seat asks for a food (each cooking lands two portions).
    void everySeatOrders() {
        const char* foods[] = {"espresso", "iced tea", "americano"};
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(host_->press("sliderkitchen", "FillBar.progressStart", foods[i % 3]), "");
        for (int i = 0; i < 60 * 60 && !allOrdered(); ++i)
            host_->frames(1);
        ASSERT_TRUE(allOrdered());
    }
    bool allOrdered() {
        for (int seat = 0; seat < cafe::kSeats; ++seat)
            if (!host_->object(name("baloon", seat))->activeSelf()) return false;
        return true;
    }

    // A guest's head: the top two fifths of its drawn figure.
    Box headOf(const engine::ScreenFrame& frame, int seat) {
        const Box g = drawn(frame, seated(seat), outlines_);
        return {g.left, g.top, g.right, g.top + 0.4f * (g.bottom - g.top)};
    }

    // The balloon belongs to its own guest: it covers no other guest's head, and it lies closer
    // to its own guest's head than to any other's, within a fifth of a unit of it. `tip`, when
    // given, is where its tail ends, as a share of its picture: that point is the one measured.
    void expectOwnGuest(const engine::ScreenFrame& frame, int seat, const Box& balloon,
                        std::optional<engine::Vec2> tip = std::nullopt) {
        const auto distance = [](const Box& head, engine::Vec2 p) {
            const float dx = std::max({head.left - p.x, 0.f, p.x - head.right});
            const float dy = std::max({head.top - p.y, 0.f, p.y - head.bottom});
            return std::hypot(dx, dy);
        };
        const auto boxDistance = [](const Box& a, const Box& b) {
            const float dx = std::max({a.left - b.right, 0.f, b.left - a.right});
            const float dy = std::max({a.top - b.bottom, 0.f, b.top - a.bottom});
            return std::hypot(dx, dy);
        };
        const engine::Vec2 at =
            tip ? engine::Vec2{balloon.left + tip->x * balloon.width(),
                               balloon.top + tip->y * (balloon.bottom - balloon.top)}
                : engine::Vec2{balloon.centreX(), balloon.bottom};
        const Box own = headOf(frame, seat);
        const float mine = tip ? distance(own, at) : boxDistance(own, balloon);
        EXPECT_LT(mine, 0.2f * kUnit) << "seat " << seat << "'s balloon is far from its guest";
        for (int other = 0; other < cafe::kSeats; ++other) {
            if (other == seat) continue;
            const Box them = headOf(frame, other);
            EXPECT_FALSE(balloon.overlapX(them) > 0 &&
                         std::min(balloon.bottom, them.bottom) > std::max(balloon.top, them.top))
                << "seat " << seat << "'s balloon covers the head of the guest of seat " << other;
            EXPECT_GT(tip ? distance(them, at) : boxDistance(them, balloon), mine)
                << "seat " << seat << "'s balloon points to the guest of seat " << other;
        }
    }

    // `shown` (drawn over `at`) covers no button but its own, and no customer, balloon or
    // plate of any seat, nor the courier's balloon or Ara's chapter icon.
    void expectCoversNothing(const engine::ScreenFrame& frame, const engine::GameObject* shown,
                             const engine::Rect& at) {
        const auto meets = [&at](const Box& b) {
            return at.x < b.right && b.left < at.x + at.w && at.y < b.bottom && b.top < at.y + at.h;
        };
        for (const engine::TapArea& tap : frame.taps)
            if (tap.handler && !within(tap.handler, shown) && meet(tap.rect, at))
                ADD_FAILURE() << shown->name() << " covers " << tap.handler->name();
        std::vector<engine::GameObject*> aimedAt;
        for (int seat = 0; seat < cafe::kSeats; ++seat)
            for (engine::GameObject* o : {seated(seat), host_->object(name("baloon", seat)),
                                          host_->object(name("foodeat", seat))})
                aimedAt.push_back(o);
        for (const char* other : {"baloondelivery", "cat"})
            aimedAt.push_back(host_->object(other));
        for (engine::GameObject* o : aimedAt)
            if (o != shown && o->activeInHierarchy() && meets(drawn(frame, o, outlines_)))
                ADD_FAILURE() << shown->name() << " covers " << o->name();
    }

    // Each of `shown` is drawn inside the screen, clear of the banners' band, of the others and
    // of everything a player aims at.
    void expectShownClear(const engine::ScreenFrame& frame, std::vector<const char*> shown,
                          const engine::Rect& band, int screenWidth) {
        std::vector<engine::Rect> at;
        for (const char* object : shown) {
            at.push_back(drawnWithChildren(frame, host_->object(object)));
            const engine::Rect& r = at.back();
            ASSERT_GT(r.w, 0) << object << " is not shown";
            EXPECT_GE(r.x, 0) << object;
            EXPECT_LE(r.x + r.w, float(screenWidth)) << object;
            EXPECT_GE(r.y, 0) << object;
            EXPECT_FALSE(meet(r, band)) << object << " covers the banners' band";
            expectCoversNothing(frame, host_->object(object), r);
        }
        for (size_t a = 0; a < at.size(); ++a)
            for (size_t b = a + 1; b < at.size(); ++b)
                EXPECT_FALSE(meet(at[a], at[b])) << shown[a] << " covers " << shown[b];
    }

    // Every word of `shown` (offer cards, the rush notice, the bonus words) is readable as the
    // window draws it: tall enough, standing out from its ground, inside its box.
    void expectReadable(backend::Window& window, std::vector<const char*> shown) {
        std::map<std::string, int> measured;
        for (const backend::TextReading& text :
             window.checkTexts(host_->game(), host_->object("offers"))) {
            if (!text.skipped.empty()) continue;
            for (const char* object : shown)
                if (("/" + text.path + "/").find(std::string("/") + object + "/") !=
                    std::string::npos)
                    ++measured[object];
            for (const std::string& fault : text.faults)
                ADD_FAILURE() << text.path << " \"" << text.text << "\": " << fault;
        }
        for (const char* object : shown)
            EXPECT_GT(measured[object], 0) << "no word of " << object << " was measured";
    }

    std::string dir_;
    std::unique_ptr<headless::Host> host_;
    Outlines outlines_;
};

TEST_F(SeatBalloons, EveryBalloonSitsOnItsCustomerAndThePlateLandsOnItsSideOfTheTable) {
    openFullCafe();
    if (HasFatalFailure()) return;
    everySeatOrders();
    if (HasFatalFailure()) return;
    engine::ScreenFrame frame = engine::layoutScene(host_->scene(), host_->game().viewport());
    for (const SeatCase& c : kSeats) {
        engine::GameObject* balloon = host_->object(name("baloon", c.seat));
        expectOwnGuest(frame, c.seat, drawn(frame, balloon, outlines_),
                       kTailTips.at(engine::pictureOf(*balloon)));
    }
    // Where two balloons meet, the one of the guest nearer the viewer (lower on the screen) is
    // drawn in front; each is tapped above.
    for (const SeatCase& a : kSeats)
        for (const SeatCase& b : kSeats) {
            const Box ba = drawn(frame, host_->object(name("baloon", a.seat)), outlines_);
            const Box bb = drawn(frame, host_->object(name("baloon", b.seat)), outlines_);
            const bool meet =
                ba.overlapX(bb) > 0 && std::min(ba.bottom, bb.bottom) > std::max(ba.top, bb.top);
            if (!meet || drawn(frame, seated(a.seat), outlines_).bottom <=
                             drawn(frame, seated(b.seat), outlines_).bottom)
                continue;
            EXPECT_GT(drawOrder(frame, host_->object(name("baloon", a.seat))),
                      drawOrder(frame, host_->object(name("baloon", b.seat))))
                << "seat " << a.seat << "'s balloon is behind seat " << b.seat << "'s";
        }

    for (const SeatCase& c : kSeats)
        EXPECT_EQ(host_->tap(name("baloon", c.seat)), "") << "seat " << c.seat;
    for (const SeatCase& c : kSeats)
        floorOf().activateReactBaloon(c.seat);
    frame = engine::layoutScene(host_->scene(), host_->game().viewport());
    for (const SeatCase& c : kSeats) {
        SCOPED_TRACE("seat " + std::to_string(c.seat));
        expectOwnGuest(frame, c.seat,
                       drawn(frame, host_->object(name("baloonreact", c.seat)), outlines_));
        ASSERT_TRUE(host_->object(name("foodeat", c.seat))->activeSelf());
        const Box plate = drawn(frame, host_->object(name("foodeat", c.seat)), outlines_);
        const Box table = drawn(frame, host_->object(c.table), outlines_);
        const Box customer = drawn(frame, seated(c.seat), outlines_);
        const float px = plate.centreX(), py = (plate.top + plate.bottom) / 2;
        EXPECT_TRUE(px > table.left && px < table.right && py > table.top &&
                    py < (table.top + table.bottom) / 2)
            << "the plate is not on the table's top";
        EXPECT_GT((px - table.centreX()) * (customer.centreX() - table.centreX()), 0)
            << "the plate lands on the half of the table of the guest across it";
    }
}

// Where a player aims on every screen shape: with every seat taken and asking, the courier's
// balloon up and Ara's chapter icon shown, two banners asked for together show one after the
// other in one band that covers nothing a player taps, and the icon covers no customer. Then
// the two offer cards slide in together beside the counter's tray of foods cooking, and after the
// rush-hour video its reward ("COIN ++" or the rush notice) shows beside the instant-finish card:
// none covers a button, a balloon, a customer, its plate, Ara's icon, the other or the band where
// the banners show, and all their words are readable, in both languages.
TEST_F(SeatBalloons, BannersOffersAndAraIconCoverNothingAPlayerAimsAt) {
    struct Screen {
        int width, height;
        bool indonesian;
    };
    for (const Screen& screen :
         {Screen{1080, 1920, false}, Screen{1080, 2340, false}, Screen{1536, 2048, false},
          Screen{720, 1280, false}, Screen{1080, 1920, true}, Screen{720, 1280, true}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                     (screen.indonesian ? " in Indonesian" : ""));
        openFullCafe(screen.width, screen.height, true, true, screen.indonesian);
        if (HasFatalFailure()) return;
        std::string error;
        auto window = backend::Window::open(270, 480, headless::defaultResourceDir(), host_->log(),
                                            false, &error);
        ASSERT_TRUE(window) << error;
        host_->seconds(11);
        ASSERT_TRUE(allOrdered());
        host_->object("baloondelivery")->setActive(true);
        host_->object("notifCanvas")
            ->get<NotifScript>()
            ->receiveNotification("FOOD LEVEL UP!", "ESPRESSO Lv. 3", "espresso");
        host_->object("unlockCanvas")->get<NotifUnlck>()->receiveNotification("americano");
        engine::Rect band;  // where the banners show
        for (const char* banner : {"notif_box", "unlock_box"}) {
            host_->frames(21);  // slid all the way in
            const engine::ScreenFrame frame =
                engine::layoutScene(host_->scene(), host_->game().viewport());
            int shown = 0;
            engine::Rect box;
            for (const engine::DrawItem& d : frame.items) {
                const std::string& name = d.object ? d.object->name() : "";
                if (name == "notif_box" || name == "unlock_box") ++shown;
                if (name == banner) box = d.rect;
            }
            ASSERT_EQ(shown, 1) << banner << ": the banners take turns";
            EXPECT_GE(box.x, 0);
            EXPECT_LE(box.x + box.w, float(screen.width));
            for (const engine::TapArea& tap : frame.taps)
                if (tap.handler && meet(tap.rect, box))
                    ADD_FAILURE() << banner << " covers " << tap.handler->name();
            band = unite(band, box);
            host_->frames(240 - 21);
        }
        engine::ScreenFrame frame = engine::layoutScene(host_->scene(), host_->game().viewport());
        engine::Rect icon;
        for (const engine::DrawItem& d : frame.items)
            if (d.object && d.object->name() == "cat") icon = d.rect;
        ASSERT_GT(icon.w, 0) << "Ara's chapter icon is not shown";
        expectCoversNothing(frame, host_->object("cat"), icon);

        // The instant-finish offer comes from level 2 on, when the kitchen's queue grows long;
        // the counter's tray then shows the foods waiting.
        while (host_->scene().shared<cafe::Model>().experience().level() < 2)
            host_->scene().shared<cafe::Model>().experience().addPoint();
        ASSERT_EQ(host_->press("rush_hour", "rushhourscript.callbox"), "");
        const char* foods[] = {"espresso", "iced tea", "americano"};
        for (int i = 0; i < 7; ++i)
            ASSERT_EQ(host_->press("sliderkitchen", "FillBar.progressStart", foods[i % 3]), "");
        host_->frames(12);  // slid all the way in
        frame = engine::layoutScene(host_->scene(), host_->game().viewport());
        expectShownClear(frame, {"btn_rush_hour", "btninstantfinish", "cafe_queue_tray"}, band,
                         screen.width);
        expectReadable(*window, {"btn_rush_hour", "btninstantfinish"});

        // The video's reward shows in the strip the rush-hour card left as the video began:
        // bonus coins as "COIN ++", a rush hour as the rush notice.
        ASSERT_EQ(host_->tap("btn_rush_hour_watch"), "");
        host_->seconds(engine::HouseAds::kRewardedSeconds + rushhourscript::kNoticeSeconds + 1);
        struct Reward {
            int draw;
            const char* shown;
        };
        for (const Reward& reward : {Reward{81, "txtBonusCoin"}, Reward{0, "rush_notice"}}) {
            host_->object("rush_hour")->get<rushhourscript>()->reward(reward.draw);
            host_->frames(1);
            frame = engine::layoutScene(host_->scene(), host_->game().viewport());
            expectShownClear(frame, {reward.shown, "btninstantfinish"}, band, screen.width);
            expectReadable(*window, {reward.shown, "btninstantfinish"});
            host_->seconds(rushhourscript::kNoticeSeconds + 1);
        }
    }
}

}  // namespace

// The foods ready on the counter and the bar tables stay in sight: the tray of foods cooking
// covers none of them, nor does the courier, walking in, standing at the counter with its
// balloon, or walking out.
TEST_F(SeatBalloons, NothingCoversTheFoodsOnTheCounter) {
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        openFullCafe(width, height);
        if (HasFatalFailure()) return;
        const char* foods[] = {"espresso", "iced tea", "americano", "cappucino", "v60", "donut"};
        for (const char* food : foods)
            ASSERT_EQ(host_->press("sliderkitchen", "FillBar.progressStart", food), "");
        host_->seconds(40);
        for (const char* food : {"espresso", "iced tea", "americano"})  // the queue's tray shows
            ASSERT_EQ(host_->press("sliderkitchen", "FillBar.progressStart", food), "");
        host_->frames(2);
        std::vector<engine::GameObject*> slots;
        for (int n = 1; n <= 6; ++n)
            if (engine::GameObject* slot = host_->object("foodserve" + std::to_string(n));
                slot->activeInHierarchy())
                slots.push_back(slot);
        ASSERT_EQ(slots.size(), 6u);
        const auto expectClear = [&](const char* what) {
            const engine::ScreenFrame frame =
                engine::layoutScene(host_->scene(), host_->game().viewport());
            const engine::GameObject* cover = host_->object(what);
            if (!cover->activeInHierarchy()) return;
            const Box c = drawn(frame, cover, outlines_);
            for (engine::GameObject* slot : slots) {
                const Box food = drawn(frame, slot, outlines_);
                EXPECT_FALSE(c.overlapX(food) > 0 &&
                             std::min(c.bottom, food.bottom) > std::max(c.top, food.top))
                    << what << " covers " << slot->name();
            }
        };
        expectClear("cafe_queue_tray");
        ASSERT_EQ(host_->press("Main Camera", "deliveryscript.startdeliveryNow", "0"), "");
        for (int frame = 0; frame < 8 * 60; ++frame) {
            host_->frames(1);
            expectClear("gojek_w_f");
            if (HasFailure()) return;
        }
        expectClear("gojek_i_f");
        host_->seconds(11);
        ASSERT_TRUE(host_->object("baloondelivery")->activeInHierarchy());
        expectClear("baloondelivery");
    }
}
