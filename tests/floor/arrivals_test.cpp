// Customers coming and going in the real café "Level1": the arrival sequence and its limits,
// the routes walked in and out with their drawing orders, the leave queue, the customers who
// came while the game was closed, rush hour, and a paid customer seated again after a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kitchen/upgrade_script.h"
#include "tests/cafe/cafe_test_support.h"

namespace {

using cafetest::floorOf;
using engine::Vec2;
using engine::Vec3;
using Row = cafe::GuestCells;

// Runs the café headless, frame by frame, and checks when customers come in, where they walk and
// sit, and how they leave. The tests write a roster record and upgrades into the saves before the
// host starts, since the start reads them, and then watch the live roster cells, the scene objects
// and the log. Two fields of the floor, charactergoingin and charactergoingout, name the walker
// under way and hold "none" otherwise; the timing checks rest on the frame in which they change.
// Times are turned into frames at 60 a second, and expected positions are mostly exact. This row
// index is the story character whose gate is open in a new café.
constexpr int kEvan = 4;
// Walks in start here and walks out end here. The route table leaves the door out, so the tests
// add it themselves.
constexpr Vec3 kDoor{3.42f, 2.32f, 0};
// Where a walker is put once its walk is over and it is hidden.
constexpr Vec3 kParking{7.19f, -1.72f, 0};

// Rounds to the nearest frame, so a product that lands just below a whole number does not lose
// one: 20.5 s gives 1230.
int64_t frames(double seconds) {
    return std::llround(seconds * 60);
}

// A café whose upgrade save holds every chair, so all twelve seats are present.
void buyAllChairs(headless::Host& host) {
    nrbf::SaveUpgrades upgrades;
    std::vector<std::optional<std::string>> names;
    for (std::string_view chair : UpgradeScript::kUpgradeableChairs)
        names.emplace_back(std::string(chair));
    upgrades.activatedUpgrade = names;
    // A failed assertion leaves this helper but not the test that called it, which goes on with
    // the failure recorded.
    ASSERT_TRUE(cafetest::store(host).save(upgrades));
}

nrbf::SaveChara initialRecord() {
    return cafe::newRosterRecord();
}

// The order of this list is the row number used throughout: 0 to 3 are the generic customers and 4
// to 11 the story characters. A row outside 0 to 11 is not checked.
std::vector<std::optional<std::string>>& rowOf(nrbf::SaveChara& record, int row) {
    nrbf::Texts* lists[] = {&record.npc1, &record.npc2,   &record.npc3,  &record.npc4,
                            &record.evan, &record.momo,   &record.yuko,  &record.udin,
                            &record.dona, &record.stefan, &record.tania, &record.alan};
    return **lists[row];
}

// Seats are stored as text. Nothing checks whether the seat is taken, so the caller has to hand
// out distinct seats, and has to save the record before the start for it to count.
void seatIn(nrbf::SaveChara& record, int row, int seat) {
    rowOf(record, row)[cafe::kInsideCell] = "active";
    rowOf(record, row)[cafe::kSeatCell] = std::to_string(seat);
}

// Chapter counters that open every story character's gate.
void openAllGates(nrbf::SaveChara& record) {
    // A counter in one row can open the gate of another: "3" in row 4, Evan's, is what lets Momo
    // of row 5 come.
    for (auto [row, counter] : {std::pair{4, "3"}, {5, "5"}, {7, "5"}, {9, "3"}, {10, "4"}})
        rowOf(record, row)[cafe::kChapterCell] = counter;
}

int activeCount(const CharacterScript& floor) {
    int n = 0;
    for (const Row& row : cafetest::table(floor))
        n += row[cafe::kInsideCell] == "active";
    return n;
}

// Seated means more than the seat cell: the sprite for the seat's facing is shown at the table's
// position and drawing order, and both walking sprites of the customer are hidden.
bool isSeatedAt(headless::Host& host, int row, int seat) {
    const Row& cells = cafetest::live(floorOf(host))[row];
    // A seat facing the viewer uses the front sprite, the others the back one, so looking at the
    // wrong sprite would report a seated customer as missing.
    const bool front = cafe::kSeatTable[seat].facesViewer;
    engine::GameObject* sitting =
        host.object(cells[front ? cafe::kSeatedFrontCell : cafe::kSeatedBackCell]);
    return cells[cafe::kSeatCell] == std::to_string(seat) && sitting->activeSelf() &&
           sitting->position() == cafe::kSeatTable[seat].position &&
           sitting->order() == cafe::kSeatTable[seat].seatedOrder &&
           !host.object(cells[cafe::kWalkFrontCell])->activeSelf() &&
           !host.object(cells[cafe::kWalkBackCell])->activeSelf();
}

// One arrival attempt: a walk in began, or the café said why nobody came.
struct Attempt {
    int64_t frame;     // counted from the start of the run
    int activeBefore;  // customers inside before it
    int limit;         // the customer limit it was made under
    bool arrived;
};

// The attempts of the next `total` frames.
std::vector<Attempt> attempts(headless::Host& host, int64_t total) {
    CharacterScript& floor = floorOf(host);
    std::vector<Attempt> seen;
    for (int64_t f = 1; f <= total; ++f) {
        // The walker, the head count and the refusals are taken before the frame runs, because an
        // arrival changes the first two within it.
        const std::string before = floor.charactergoingin;
        const int inside = activeCount(floor);
        const size_t refusals = host.log().count("PENUH") + host.log().count("PENUH2");
        host.frames(1);
        const bool arrived = before == "none" && floor.charactergoingin != "none";
        // An arrival is seen as a change from "none", so a walk in has to be over before the next
        // attempt or that attempt goes unnoticed. The limit is read after the frame and so
        // includes one drawn in that same frame.
        if (arrived || host.log().count("PENUH") + host.log().count("PENUH2") > refusals)
            seen.push_back({f, inside, floor.maximalchar, arrived});
    }
    return seen;
}

TEST(Arrivals, FirstAttemptAfter20sThenEvery10sAndOnlyBelowTheSeatsAndTheDrawnLimit) {
    bool blockedByLimit = false;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        headless::HostOptions o = cafetest::options();
        o.seed = seed;
        headless::Host host(o);
        ASSERT_TRUE(host.start("Level1"));
        // In 125 s the attempts fall at 20, 30 and so on up to 120 s, which makes eleven.
        const std::vector<Attempt> seen = attempts(host, frames(125));
        ASSERT_EQ(seen.size(), 11u);
        for (size_t i = 0; i < seen.size(); ++i) {
            const Attempt& a = seen[i];
            EXPECT_EQ(a.frame, frames(20 + 10 * static_cast<int>(i)));
            // A new café has four seats; the limit drawn every 30 s comes first when both fall
            // on the same frame.
            EXPECT_EQ(a.arrived, a.activeBefore < std::min(4, a.limit)) << "attempt " << i;
            // Collected over all seeds: at least one attempt must have failed with a seat still
            // free, or the drawn limit would not have been put to the test at all.
            blockedByLimit = blockedByLimit || (a.activeBefore < 4 && !a.arrived);
        }
        // Draws at 30, 60, 90 and 120 s.
        EXPECT_EQ(host.log().count("CALLED MAXI"), 4u);
    }
    EXPECT_TRUE(blockedByLimit);
}

TEST(Arrivals, AStoryCharacterComesFirstWhileNoneIsInsideThenOnlyGenericCustomers) {
    for (bool momoOpen : {false, true})
        for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (momoOpen ? ", Momo's gate open" : ""));
            headless::HostOptions o = cafetest::options();
            o.seed = seed;
            headless::Host host(o);
            nrbf::SaveChara record = initialRecord();
            if (momoOpen) rowOf(record, kEvan)[cafe::kChapterCell] = "3";
            ASSERT_TRUE(cafetest::store(host).save(record));
            ASSERT_TRUE(host.start("Level1"));
            CharacterScript& floor = floorOf(host);
            std::vector<std::string> arrivals;
            // Stops after four arrivals or 200 s, whichever comes first, since the drawn limit can
            // hold customers back for a while.
            for (int64_t f = 0; f < frames(200) && arrivals.size() < 4; ++f) {
                const std::string before = floor.charactergoingin;
                host.frames(1);
                if (before == "none" && floor.charactergoingin != "none")
                    arrivals.push_back(floor.charactergoingin);
            }
            // With a single arrival the check on the later ones would pass without looking at
            // anything.
            ASSERT_GE(arrivals.size(), 2u);
            if (momoOpen)
                EXPECT_TRUE(arrivals[0] == "evan_w_f" || arrivals[0] == "momo_w_f") << arrivals[0];
            else
                EXPECT_EQ(arrivals[0], "evan_w_f");
            // With only Evan's gate open, the rest are generic customers.
            for (size_t i = 1; i < arrivals.size() && !momoOpen; ++i)
                EXPECT_NE(arrivals[i].find("npc"), std::string::npos) << arrivals[i];
        }
}

// One seat free and one customer away: the arrival must be that customer on that seat.
struct OneSeatFree {
    explicit OneSeatFree(int seat) : host(cafetest::options()) {
        buyAllChairs(host);
        nrbf::SaveChara record = initialRecord();
        openAllGates(record);
        // Hands the other eleven rows the seats in order and skips the free one. For seat 3, rows
        // 0 to 2 get seats 0 to 2, row 3 gets seat 4, row 4 is left out, and rows 5 to 11 get
        // seats 5 to 11.
        int other = 0;
        for (int row = 0; row < cafe::kGuests; ++row) {
            if (row == kEvan) continue;
            if (other == seat) ++other;
            seatIn(record, row, other++);
        }
        // Assertions that return early cannot be used in a constructor, so a failure here is
        // recorded and the setup goes on.
        EXPECT_TRUE(cafetest::store(host).save(record));
        EXPECT_TRUE(host.start("Level1"));
    }
    headless::Host host;
};

// The waypoints of each seat's routes, door side first.
struct Route {
    int seat;
    // Leaves out the door and ends at the point where the walker sits down, so there are as many
    // legs, and orders, as points.
    std::vector<Vec2> in;
    std::vector<int> inOrders;   // the walker's drawing order while heading for each waypoint
    std::vector<Vec2> out;       // walked backwards from the seat to the door point
    // For seat 3 the orders 22, 0, 0 belong to the legs towards (2.82, 0.19), then (2.0, 1.61),
    // then the door, although the points of out are listed the other way round.
    std::vector<int> outOrders;  // heading for each waypoint of the backward walk, door last
};

const std::vector<Route>& routes() {
    // A static inside the function is built on first use, so it is ready when the tests are
    // registered. Seats 0 to 2 use the same points both ways; from seat 3 on the way in passes
    // (-0.41, 0.98) and the way out (2.82, 0.19). The way out may also start at a point of its
    // own, as for seats 7, 9 and 11.
    static const std::vector<Route> table = {
        {0, {{2.0f, 1.61f}, {0.74f, 1.02f}}, {0, 0}, {{2.0f, 1.61f}, {0.74f, 1.02f}}, {0, 0}},
        {1, {{2.0f, 1.61f}, {-0.82f, 0.21f}}, {0, 0}, {{2.0f, 1.61f}, {-0.82f, 0.21f}}, {0, 0}},
        {2, {{2.0f, 1.8f}, {-1.89f, -0.1f}}, {0, 0}, {{2.0f, 1.8f}, {-1.89f, -0.1f}}, {0, 0}},
        {3,
         {{2.0f, 1.61f}, {-0.41f, 0.98f}, {1.29f, -0.19f}, {1.99f, 0.06f}},
         {0, 0, 7, 7},
         {{2.0f, 1.61f}, {2.82f, 0.19f}, {1.99f, 0.06f}},
         {22, 0, 0}},
        {4,
         {{2.0f, 1.61f}, {-0.41f, 0.98f}, {1.29f, -0.19f}, {0.78f, -0.66f}},
         {0, 0, 7, 21},
         {{2.0f, 1.61f}, {2.82f, 0.19f}, {0.78f, -0.66f}},
         {22, 0, 0}},
        {5,
         {{2.0f, 1.61f}, {-0.41f, 0.98f}, {1.29f, -0.19f}, {-0.5f, -1.32f}},
         {0, 0, 7, 21},
         {{2.0f, 1.61f}, {2.82f, 0.19f}, {-0.5f, -1.32f}},
         {22, 0, 0}},
        {6,
         {{2.0f, 1.61f}, {-0.41f, 0.98f}, {1.29f, -0.19f}, {1.44f, -0.53f}},
         {0, 0, 7, 21},
         {{2.0f, 1.61f}, {2.82f, 0.19f}, {1.44f, -0.53f}},
         {22, 0, 0}},
        {7,
         {{2.0f, 1.61f}, {-0.41f, 0.98f}, {1.29f, -0.19f}, {0.57f, -0.85f}, {2.03f, -1.72f}},
         {0, 0, 7, 29, 29},
         {{2.0f, 1.61f}, {2.82f, 0.19f}, {2.7f, -1.08f}},
         {22, 0, 0}},
        {8,
         {{2.0f, 1.61f}, {-0.41f, 0.98f}, {1.29f, -0.19f}, {0.0f, -1.47f}},
         {0, 0, 7, 21},
         {{2.0f, 1.61f}, {2.82f, 0.19f}, {0.0f, -1.47f}},
         {22, 0, 0}},
        {9,
         {{2.0f, 1.61f},
          {-0.41f, 0.98f},
          {1.29f, -0.19f},
          {0.57f, -0.85f},
          {2.03f, -1.72f},
          {1.68f, -1.96f}},
         {0, 0, 7, 29, 29, 29},
         {{2.0f, 1.61f}, {2.82f, 0.19f}, {0.9f, -1.16f}, {2.0f, -2.21f}, {1.49f, -2.01f}},
         {29, 29, 22, 0, 0}},
        {10,
         {{2.0f, 1.61f}, {-0.41f, 0.98f}, {1.29f, -0.19f}, {-1.3f, -2.02f}},
         {0, 0, 7, 21},
         {{2.0f, 1.61f}, {2.82f, 0.19f}, {-1.3f, -2.02f}},
         {22, 0, 0}},
        {11,
         {{2.0f, 1.61f}, {-0.41f, 0.98f}, {1.29f, -0.19f}, {-0.53f, -1.6f}, {-0.4f, -2.41f}},
         {0, 0, 7, 36, 36},
         {{2.0f, 1.61f}, {2.82f, 0.19f}, {-0.48f, -1.71f}, {0.7f, -2.7f}},
         {36, 22, 0, 0}},
    };
    return table;
}

Vec3 at(Vec2 p) {
    return {p.x, p.y, 0};
}

// How far p lies from the straight segment a-b.
float offSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a, ap = p - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // Projects p onto the line and clamps to the segment, so overshooting counts as distance: with
    // a at (0, 0), b at (2, 0) and p at (3, 0), t is 1.5, becomes 1, and the result is 1. A leg of
    // no length uses t = 0 and avoids dividing by zero.
    float t = len2 > 0 ? (ap.x * ab.x + ap.y * ab.y) / len2 : 0;
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return (p - (a + ab * t)).length();
}

// Follows a walker frame by frame along `points` (its start first): it must stay on each
// straight leg, land exactly on each point, keep the leg's drawing order and walk at `speed`.
// The frame it reaches the last point ends the walk, and the walker is put away at once.
void followWalk(headless::Host& host, engine::GameObject& walker, const std::vector<Vec3>& points,
                const std::vector<int>& orders, float speed, const std::string& what) {
    // The walker has to be at its start with no step taken yet, so this must be called in the very
    // frame the walk began.
    ASSERT_EQ(walker.position(), points.front()) << what;
    for (size_t leg = 1; leg < points.size(); ++leg) {
        const Vec3 a = points[leg - 1], b = points[leg];
        // At speed 1.5 a step is 0.025. From the door to (2.0, 1.61) is about 1.588, or 63.5
        // steps, so 64 frames with a shorter last one. The small subtraction keeps rounding noise
        // from adding a frame to a leg that divides evenly.
        const int steps = static_cast<int>(std::ceil((b - a).length() / (speed / 60) - 1e-4));
        const bool last = leg + 1 == points.size();
        // The last leg stops one frame early, because in the frame of arrival the walker is
        // already moved away and its place on the route can no longer be seen.
        for (int s = 1; s <= steps - (last ? 1 : 0); ++s) {
            const Vec3 before = walker.position();
            host.frames(1);
            ASSERT_LT(offSegment(walker.position(), a, b), 1e-4f) << what << " leg " << leg;
            ASSERT_EQ(walker.order(), orders[leg - 1]) << what << " leg " << leg;
            // The closing step of a leg is cut short at the waypoint and what is left of it is not
            // carried into the next leg, so its length is not checked.
            if (s < steps) {
                ASSERT_NEAR((walker.position() - before).length(), speed / 60, 1e-4);
            }
        }
        if (!last) {
            ASSERT_EQ(walker.position(), b) << what << " leg " << leg;
        }
    }
    ASSERT_TRUE(walker.activeSelf()) << what;
    host.frames(1);
    EXPECT_FALSE(walker.activeSelf()) << what;
    EXPECT_EQ(walker.position(), kParking) << what;
}

class SeatRoutes : public testing::TestWithParam<Route> {};

TEST_P(SeatRoutes, WalksInAlongTheRouteSitsFacingItsWayAndWalksOutTheOtherRoute) {
    const Route& route = GetParam();
    OneSeatFree cafe(route.seat);
    headless::Host& host = cafe.host;
    CharacterScript& floor = floorOf(host);
    // Stops one frame before the 20 s are up, which pins the arrival to the exact frame and hands
    // followWalk a walker still at the door.
    host.frames(frames(20) - 1);
    ASSERT_EQ(floor.charactergoingin, "none");
    host.frames(1);
    ASSERT_EQ(floor.charactergoingin, "evan_w_f");
    ASSERT_EQ(cafetest::live(floor)[kEvan][cafe::kSeatCell], std::to_string(route.seat));

    engine::GameObject& walker = *host.object("evan_w_f");
    std::vector<Vec3> in = {kDoor};
    for (Vec2 p : route.in)
        in.push_back(at(p));
    followWalk(host, walker, in, route.inOrders, 1.5f, "in");
    // The customer of the seat facing away turns its back on the last leg.
    const bool turns = route.seat == 3;
    EXPECT_EQ(walker.get<engine::SpriteAnimation>()->animation, turns ? "evan_w_b" : "evan_w_f");
    EXPECT_EQ(host.log().contains("PASS THIS WAY"), turns);
    EXPECT_TRUE(host.log().contains("POSISIF"));
    EXPECT_EQ(floor.charactergoingin, "none");
    EXPECT_TRUE(isSeatedAt(host, kEvan, route.seat));
    EXPECT_EQ(walker.position(), kParking);

    // Sends the customer out directly, without order or payment, so that the walk is tested on its
    // own.
    floor.addingCharacterOut("evan_e_f", "evan_e_b", kEvan, route.seat);
    engine::GameObject& leaver = *host.object("evan_w_b");
    // The change from sitting to walking happens within the call, before another frame runs.
    EXPECT_TRUE(leaver.activeSelf());
    EXPECT_FALSE(host.object("evan_e_f")->activeSelf());
    EXPECT_FALSE(host.object("evan_e_b")->activeSelf());
    std::vector<Vec3> out;
    // The table lists the way out from the door side, so it is reversed to start at the seat, and
    // the door is added as the last point.
    for (auto p = route.out.rbegin(); p != route.out.rend(); ++p)
        out.push_back(at(*p));
    out.push_back(kDoor);
    followWalk(host, leaver, out, route.outOrders, 1.5f, "out");
    const Row& cleared = cafetest::live(floor)[kEvan];
    // Takes the cells from the inside mark to the bill; the end is one past the bill so that it is
    // included. All of them have to be back at their resting texts.
    EXPECT_EQ(std::vector<std::string>(cleared.begin() + cafe::kInsideCell,
                                       cleared.begin() + cafe::kBillCell + 1),
              (std::vector<std::string>{"not_active", "no_chair", "0", "order1", "order2", "order3",
                                        "total0"}));
    EXPECT_FALSE(leaver.activeSelf());
    EXPECT_EQ(leaver.position(), kParking);
    EXPECT_EQ(floor.charactergoingout, "none");
    EXPECT_TRUE(floor.charsitL1.empty());
    // The departure has to be in the save as well, or a restart would bring the customer back.
    EXPECT_EQ(*cafetest::store(host).load<nrbf::SaveChara>(), floor.roster().record());
}

INSTANTIATE_TEST_SUITE_P(EverySeat, SeatRoutes, testing::ValuesIn(routes()),
                         [](const auto& test) { return "seat" + std::to_string(test.param.seat); });

TEST(Leaving, TheSecondPayerKeepsSittingUntilTheFirstHasWalkedOut) {
    headless::Host host(cafetest::options());
    nrbf::SaveChara record = initialRecord();
    seatIn(record, 1, 0);
    seatIn(record, kEvan, 3);
    ASSERT_TRUE(cafetest::store(host).save(record));
    ASSERT_TRUE(host.start("Level1"));
    CharacterScript& floor = floorOf(host);
    host.frames(1);
    floor.addingCharacterOut("npc_e_f", "npc_e_b", 1, 0);
    // Added while the first is still leaving, so this one has to wait in the queue.
    floor.addingCharacterOut("evan_e_f", "evan_e_b", kEvan, 3);
    EXPECT_EQ(floor.checkcustomercondition(), 1);
    for (int64_t waited = 0; cafetest::live(floor)[1][cafe::kInsideCell] == "active"; ++waited) {
        // Bounds the wait at 600 frames, 10 s, so a walker who gets stuck fails the test instead
        // of hanging it.
        ASSERT_LT(waited, 600);
        EXPECT_EQ(floor.charactergoingout, "npc_w_b");
        EXPECT_TRUE(isSeatedAt(host, kEvan, 3));
        host.frames(1);
    }
    // The second gets up in the frame the first is through the door.
    EXPECT_EQ(floor.charactergoingout, "evan_w_b");
    EXPECT_TRUE(host.object("evan_w_b")->activeSelf());
    // Enough for the whole way out: from seat 3 it is about 4.07 units, or 2.7 s at speed 1.5.
    host.seconds(5);
    EXPECT_EQ(cafetest::live(floor)[kEvan][cafe::kInsideCell], "not_active");
    EXPECT_EQ(floor.checkcustomercondition(), 0);
}

// The second start of the game, `away` seconds after the first one closed.
struct TimeAway {
    TimeAway(double away, bool allChairs, bool allGates) : first(cafetest::options()) {
        if (allChairs) buyAllChairs(first);
        nrbf::SaveChara record = initialRecord();
        if (allGates) openAllGates(record);
        EXPECT_TRUE(cafetest::store(first).save(record));
        EXPECT_TRUE(first.start("Level1"));
        // Shorter than the first 20 s wait, so nobody has come in before the game closes and all
        // customers of the second start came while it was away.
        first.seconds(2);
        first.quit();
        auto stamp = engine::DateTime::parseBinaryText(first.prefs().getString("sysString"));
        EXPECT_TRUE(stamp);
        // The second run shares the first one's data folder and starts its clock at the saved
        // stamp plus the time away, so the gap is exact whatever the first run took.
        headless::HostOptions o = cafetest::options();
        o.dataDir = first.dataDir();
        o.clockStart = stamp->plusSeconds(away);
        second.emplace(o);
        EXPECT_TRUE(second->start("Level1"));
    }
    // Declared first and so destroyed last: the second run works in this host's data folder.
    headless::Host first;
    std::optional<headless::Host> second;
};

TEST(OfflineArrivals, OnePerTwentySecondsAwayDaysNotCountedCappedByTheFreeSeats) {
    struct Case {
        double away;
        bool allChairs, allGates;
        int seated;
        size_t full, nobody;  // attempts that found no seat, and no one allowed to come
    };
    // The attempts are the seconds away, less whole days, divided by 20 and rounded down: 180
    // gives 9, 86430 counts as 30 and gives 1, 19 gives 0. With four seats, 4 of the 9 sit down
    // and 5 find no seat. 250 gives 12, a full café. 10805 would give 540, but full stays 0, so
    // the attempts themselves are capped and not refused one by one.
    for (const Case& c : {
             Case{180, true, true, 9, 0, 0},
             Case{180, false, true, 4, 5, 0},  // a new café has four seats
             Case{180, true, false, 5, 0, 4},  // and only Evan's gate open
             Case{86400 + 30, true, true, 1, 0, 0},
             Case{19, true, true, 0, 0, 0},
             Case{250, true, true, 12, 0, 0},
             Case{3 * 3600 + 5, true, true, 12, 0, 0},
         }) {
        SCOPED_TRACE("away " + std::to_string(c.away) + " s, all chairs " +
                     std::to_string(c.allChairs) + ", all gates " + std::to_string(c.allGates));
        TimeAway cafe(c.away, c.allChairs, c.allGates);
        headless::Host& host = *cafe.second;
        CharacterScript& floor = floorOf(host);
        EXPECT_EQ(activeCount(floor), c.seated);
        EXPECT_EQ(host.log().count("PENUH"), c.full);
        EXPECT_EQ(host.log().count("PENUH2"), c.nobody);
        // These customers are placed on their seats during the start, without a walk in.
        EXPECT_EQ(floor.charactergoingin, "none");
        for (int r = 0; r < cafe::kGuests; ++r)
            if (cafetest::live(floor)[r][cafe::kInsideCell] == "active") {
                const int seat = *floor.roster()[r].seat;
                EXPECT_TRUE(isSeatedAt(host, r, seat)) << "row " << r;
                EXPECT_TRUE(host.object(std::string(cafe::kSeatTable[seat].object))->activeSelf());
            }
        EXPECT_EQ(*cafetest::store(host).load<nrbf::SaveChara>(), floor.roster().record());
    }
}

TEST(OfflineArrivals, NoneWithoutATimeStamp) {
    headless::Host host(cafetest::options());
    // A text that cannot be read as a time counts as no time away, and the café still has to
    // start.
    host.prefs().setString("sysString", "yesterday");
    ASSERT_TRUE(host.start("Level1"));
    EXPECT_EQ(activeCount(floorOf(host)), 0);
}

TEST(RushHour, ArrivalsEvery2sAtSpeed5ThenNormalValues15sLaterOnceNobodyWalks) {
    headless::Host host(cafetest::options());
    buyAllChairs(host);
    nrbf::SaveChara record = initialRecord();
    openAllGates(record);  // enough customers for every attempt
    ASSERT_TRUE(cafetest::store(host).save(record));
    ASSERT_TRUE(host.start("Level1"));
    CharacterScript& floor = floorOf(host);
    // The first customer sets out at 20 s, so the rush begins half a second into that walk and its
    // new speed has to apply to someone already walking.
    const int64_t rushStart = frames(20.5);
    host.frames(rushStart);  // the first customer is on the way in
    const std::string first = floor.charactergoingin;
    ASSERT_NE(first, "none");
    // Finds the roster row of whoever came first, since with all gates open the draw decides who
    // that is. The row is needed further down to send that customer out.
    int row = 0;
    while (cafetest::live(floor)[row][cafe::kWalkFrontCell] != first)
        ++row;
    EXPECT_EQ(host.press("Main Camera", "CharacterScript.activaterushhour"), "");
    EXPECT_EQ(floor.speed, 5);
    EXPECT_EQ(floor.speedout, 5);
    EXPECT_EQ(floor.maximalchar, 11);
    EXPECT_EQ((std::array{floor.delayrush, floor.delayeat, floor.delayorder, floor.delayorder1}),
              (std::array{2, 3, 1, 1}));
    engine::GameObject& walker = *host.object(first);
    const Vec3 before = walker.position();
    host.frames(1);
    EXPECT_NEAR((walker.position() - before).length(), 5.0f / 60, 1e-4);

    const std::vector<Attempt> seen = attempts(host, frames(12));
    ASSERT_EQ(seen.size(), 6u);
    for (size_t i = 0; i < seen.size(); ++i) {
        // One frame has already run since the press, hence the 1 on the left: the first attempt is
        // frame 119 of this count and frame 120, 2 s, of the rush.
        EXPECT_EQ(rushStart + 1 + seen[i].frame, rushStart + frames(2.0 * (i + 1)));
        EXPECT_TRUE(seen[i].arrived);
    }
    // The 30 s mark falls 9.5 s into the rush, inside the frames just run, so a draw that was not
    // held back would show here.
    EXPECT_EQ(host.log().count("CALLED MAXI"), 0u);  // no limit is drawn during rush hour

    // Someone still walks when the 15 s are over: the normal values wait for them.
    host.frames(rushStart + frames(15) - 1 - (rushStart + 1 + frames(12)));
    // If nobody is on the way in, the first customer is sent out, so that somebody is walking when
    // the time runs out.
    if (floor.charactergoingin == "none")
        floor.addingCharacterOut(cafetest::live(floor)[row][cafe::kSeatedFrontCell],
                                 cafetest::live(floor)[row][cafe::kSeatedBackCell], row,
                                 *floor.roster()[row].seat);
    host.frames(1);
    EXPECT_EQ(floor.rushhour, 1);
    // The rush values hold for as long as either direction has a walker, and the check below wants
    // the normal ones back in the same frame the last walk ends.
    while (floor.charactergoingout != "none" || floor.charactergoingin != "none") {
        EXPECT_EQ(floor.speed, 5);
        host.frames(1);
    }
    EXPECT_EQ(floor.rushhour, 0);
    EXPECT_EQ(floor.speed, 1.5f);
    EXPECT_EQ(floor.speedout, 1.5f);
    EXPECT_EQ((std::array{floor.delayrush, floor.delayeat, floor.delayorder, floor.delayorder1}),
              (std::array{10, 12, 7, 4}));
}

TEST(RushHour, StartedDuringTheFirstWaitTheFirstCustomerStillWaits20s) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    CharacterScript& floor = floorOf(host);
    host.seconds(5);
    floor.activaterushhour();
    // The 20 s count from the start of the rush, not of the game: with the 5 s before it, the
    // customer comes at 25 s. The 2 s rhythm of the rush does not shorten this first wait.
    host.frames(frames(20) - 1);
    EXPECT_EQ(floor.charactergoingin, "none");
    host.frames(1);
    EXPECT_EQ(floor.charactergoingin, "evan_w_f");
}

// A visit is paid once: a customer who had paid when the game closed sits down again only to
// get up and leave, without asking for the coin again.
TEST(Leaving, ACustomerWhoHadPaidBeforeARestartIsSeatedAndSentOutWithoutPayingAgain) {
    // One customer from a seat facing the viewer and one from seat 3, which faces away, each with
    // a different way out.
    for (auto [row, seat] : {std::pair{1, 0}, {kEvan, 3}}) {
        SCOPED_TRACE("row " + std::to_string(row));
        headless::Host host(cafetest::options());
        nrbf::SaveChara record = initialRecord();
        seatIn(record, row, seat);
        // Order, bill and satisfaction together make up the saved state of a visit that was
        // already paid for.
        rowOf(record, row)[cafe::kFirstOrderCell] = "espresso";
        rowOf(record, row)[cafe::kBillCell] = "25";
        rowOf(record, row)[cafe::kSatisfactionCell] = "1";
        ASSERT_TRUE(cafetest::store(host).save(record));
        ASSERT_TRUE(host.start("Level1"));
        CharacterScript& floor = floorOf(host);
        EXPECT_TRUE(isSeatedAt(host, row, seat));
        // Seated right after the start and on the way out one frame later.
        host.frames(1);
        EXPECT_EQ(floor.charactergoingout, cafetest::live(floor)[row][cafe::kWalkBackCell]);
        // Four seconds cover both walks, about 2 s from seat 0 and 2.7 s from seat 3. The balloons
        // are numbered from 1, the seats from 0.
        for (int f = 0; f < 4 * 60; ++f) {
            host.frames(1);
            ASSERT_FALSE(host.object("baloon" + std::to_string(seat + 1))->activeSelf());
        }
        EXPECT_EQ(cafetest::live(floor)[row][cafe::kInsideCell], "not_active");
        EXPECT_EQ(cafetest::live(floor)[row][cafe::kBillCell], "total0");
        // Leaving clears the bill but keeps the satisfaction.
        EXPECT_EQ(cafetest::live(floor)[row][cafe::kSatisfactionCell], "1");
        // No coin save exists at the start of this test, so finding one would mean that the visit
        // was paid a second time.
        EXPECT_FALSE(host.saves().exists("/coinsave.save"));
    }
}

}  // namespace
