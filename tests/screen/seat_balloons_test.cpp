// Whose order is it: with every seat of the full café taken, each seat's order balloon and
// reaction balloon sit on the head of the customer on that seat (not on the guest across the
// table), and the plate lands on that customer's half of its table. Measured on the laid-out
// frame of the real café, with the pictures' drawn (opaque) outlines.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/layout.h"
#include "engine/scene.h"
#include "floor/character_script.h"
#include "headless/host.h"
#include "kitchen/upgrade_script.h"
#include "state/save_store.h"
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
    void openFullCafe(int width = 1080, int height = 1920, bool readyToPay = false,
                      bool araWaits = false) {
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
        for (int seat = 0; seat < roster::kSeats; ++seat) {
            floor.character[seat][roster::kPresence] = "active";
            floor.character[seat][roster::kSeat] = std::to_string(seat);
            if (!readyToPay) continue;
            floor.character[seat][roster::kOrdersLeft] = "0";
            floor.character[seat][roster::kOrder1] = "espresso";
        }
        floor.SaveChara();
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
        const bool front = floor.chair[seat][1] == "1";
        return host_->object(
            floor.character[seat][front ? roster::kSeatedFront : roster::kSeatedBack]);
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
        for (int seat = 0; seat < roster::kSeats; ++seat)
            if (!host_->object(name("baloon", seat))->activeSelf()) return false;
        return true;
    }

    // The balloon sits on its own customer's head: most of it above that customer, its lower
    // edge just over the head, and no other customer's head closer under it.
    void expectOnHead(const engine::ScreenFrame& frame, int seat, const Box& balloon) {
        const Box own = drawn(frame, seated(seat), outlines_);
        EXPECT_GE(balloon.overlapX(own), 0.4f * balloon.width()) << "seat " << seat;
        const float gap = own.top - balloon.bottom;  // > 0: the balloon ends above the head
        EXPECT_GT(gap, -0.15f * kUnit) << "seat " << seat << " covers its customer's face";
        EXPECT_LT(gap, 0.2f * kUnit) << "seat " << seat << " floats above its customer";
        for (int other = 0; other < roster::kSeats; ++other) {
            if (other == seat) continue;
            const Box them = drawn(frame, seated(other), outlines_);
            if (balloon.centreX() < them.left || balloon.centreX() > them.right) continue;
            EXPECT_GT(std::fabs(them.top - balloon.bottom), std::fabs(gap))
                << "seat " << seat << "'s balloon sits on the customer of seat " << other;
        }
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
    for (const SeatCase& c : kSeats)
        expectOnHead(frame, c.seat, drawn(frame, host_->object(name("baloon", c.seat)), outlines_));

    for (const SeatCase& c : kSeats)
        EXPECT_EQ(host_->tap(name("baloon", c.seat)), "") << "seat " << c.seat;
    for (const SeatCase& c : kSeats)
        floorOf().activateReactBaloon(c.seat);
    frame = engine::layoutScene(host_->scene(), host_->game().viewport());
    for (const SeatCase& c : kSeats) {
        SCOPED_TRACE("seat " + std::to_string(c.seat));
        expectOnHead(frame, c.seat,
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

bool meet(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Where a player aims on every screen shape: with every seat taken and asking, the courier's
// balloon up and Ara's chapter icon shown, two banners asked for together show one after the
// other in one band that covers nothing a player taps, and the icon covers no customer.
TEST_F(SeatBalloons, BannersAndAraIconCoverNothingAPlayerAimsAt) {
    struct Screen {
        int width, height;
    };
    for (const Screen& screen :
         {Screen{1080, 1920}, Screen{1080, 2340}, Screen{1536, 2048}, Screen{720, 1280}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        openFullCafe(screen.width, screen.height, true, true);
        if (HasFatalFailure()) return;
        host_->seconds(11);
        ASSERT_TRUE(allOrdered());
        host_->object("baloondelivery")->setActive(true);
        host_->object("notifCanvas")
            ->get<NotifScript>()
            ->receiveNotification("FOOD LVL UP!", "ESPRESSO Lv. 3", "espresso");
        host_->object("unlockCanvas")->get<NotifUnlck>()->receiveNotification("americano");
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
            host_->frames(240 - 21);
        }
        const engine::ScreenFrame frame =
            engine::layoutScene(host_->scene(), host_->game().viewport());
        engine::Rect icon;
        for (const engine::DrawItem& d : frame.items)
            if (d.object && d.object->name() == "cat") icon = d.rect;
        ASSERT_GT(icon.w, 0) << "Ara's chapter icon is not shown";
        const Box at{icon.x, icon.y, icon.x + icon.w, icon.y + icon.h};
        for (const engine::TapArea& tap : frame.taps)
            if (tap.handler && tap.handler->name() != "cat" && meet(tap.rect, icon))
                ADD_FAILURE() << "Ara's chapter icon covers " << tap.handler->name();
        for (int seat = 0; seat < roster::kSeats; ++seat)
            for (engine::GameObject* o : {seated(seat), host_->object(name("baloon", seat)),
                                          host_->object(name("foodeat", seat))}) {
                if (!o->activeSelf()) continue;
                const Box b = drawn(frame, o, outlines_);
                if (at.overlapX(b) > 0 && b.top < at.bottom && at.top < b.bottom)
                    ADD_FAILURE() << "Ara's chapter icon covers " << o->name();
            }
    }
}

}  // namespace
