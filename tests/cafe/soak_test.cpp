// Thirty minutes of play: a scripted player keeps cooking and serving in the café (it taps the
// balloons it can serve, makes what the kitchen offers, opens the chapters and comes back), the
// game is closed and opened again on the way, and at every look the roster, the seats' balloons
// and plates, the counter, the production queue, coins, energy and experience must agree with
// each other, with what the player did and with their save files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "cafe/exp_table.h"
#include "cafe/food_catalogue.h"
#include "economy/fill_bar_exp.h"
#include "engine/registry.h"
#include "kitchen/make_food_button.h"
#include "kitchen/upgrade_script.h"
#include "tests/floor/visit_support.h"
#include "tests/story/chat_test_support.h"

namespace {

using namespace visittest;
using kitchentest::covered;
using kitchentest::energy;
using kitchentest::kitchenOf;
using kitchentest::makeButtonShown;
using Column = cafe::GuestColumn;
using Row = cafe::GuestCells;
using cafe::GuestCells;

constexpr int kLookFrames = 30;  // the player looks at the café twice a second
constexpr std::array<int, 8> kFirstCaps = {6, 9, 12, 9, 9, 12, 6, 9};

Column slotForOrdersLeft(int n) {
    return n == 2 ? cafe::kSecondOrderCell : n == 1 ? cafe::kFirstOrderCell : cafe::kThirdOrderCell;
}

int number(const std::string& cell) {
    return engine::parseInt(cell).value_or(-1);
}

// What the player has done so far, kept apart from the game so that the game can be checked
// against it.
struct Ledger {
    int coins = 200;   // the starting balance, less what makes cost, plus the bills paid
    int cookings = 0;  // makes the production bar accepted
    int payments = 0;  // coin balloons tapped
    int chapters = 0;  // chapter balloons tapped
    int served = 0;    // portions served
    std::map<std::string, int> lastSatisfaction;  // per walk-front name: it never goes down
};

class Soak : public kitchentest::CafeTest {
  protected:
    headless::Host& h() { return *host_; }
    CharacterScript& floor() { return floorOf(h()); }
    bool inCafe() { return h().sceneName() == "Level1"; }

    headless::Host& open(double away) {
        headless::Host& host = startCafe(away);
        host.frames(1);
        return host;
    }

    // Plays for `seconds`, looking at the café twice a second and checking it every look.
    void play(double seconds) {
        const int looks = static_cast<int>(seconds * 60 / kLookFrames);
        for (int i = 0; i < looks && !HasFailure(); ++i) {
            h().frames(kLookFrames);
            if (!inCafe()) {
                backToCafe();
                continue;
            }
            checkCafe();
            if (!HasFailure()) serve();
            if (!HasFailure() && inCafe()) cook();
        }
    }

    // A chapter read to its end leads back to the café.
    void backToCafe() {
        if (h().object("btn_next") || h().object("btnexit")) {
            EXPECT_EQ(chattest::leaveChapter(h()), "") << h().sceneName();
        }
    }

    void tapBalloonOf(int seat) {
        // A balloon partly under another is tapped where it shows; one wholly under another
        // (or under a banner) is reached through its binding, as the tap area would be.
        if (tapBalloon(h(), seat).empty()) return;
        ASSERT_EQ(h().press("Main Camera", "CharacterScript.GiveFood", std::to_string(seat)), "");
    }

    void serve() {
        for (int seat = 0; seat < cafe::kSeats && inCafe(); ++seat) {
            const std::string asked = request(h(), seat);
            if (asked.empty()) continue;
            const int row = rowAt(seat);
            ASSERT_GE(row, 0) << "a balloon over the empty seat " << seat;
            if (asked == "coin") {
                pay(seat, row);
            } else if (asked == "conv") {
                ++ledger_.chapters;
                tapBalloonOf(seat);
                EXPECT_EQ(h().tap("btn_chapter_read"), "");  // the start card's "Read now"
                return;                                      // the chapter's scene is on its way
            } else if (readyPortions(asked) > 0) {
                const int before = readyPortions(asked);
                tapBalloonOf(seat);
                EXPECT_EQ(readyPortions(asked), before - 1) << asked;
                EXPECT_EQ(plate(h(), seat), asked);
                ++ledger_.served;
            }
        }
    }

    void pay(int seat, int row) {
        const Row cells = cafetest::live(floor())[row];
        int bill = 0;
        for (Column c : {cafe::kFirstOrderCell, cafe::kSecondOrderCell, cafe::kThirdOrderCell})
            if (const cafe::FoodInfo* f = cafe::findFood(cells[c])) bill += f->price;
        ledger_.coins += bill;
        ++ledger_.payments;
        tapBalloonOf(seat);
        EXPECT_EQ(cafetest::live(floor())[row][cafe::kBillCell], std::to_string(bill));
        EXPECT_EQ(request(h(), seat), "");
    }

    // Keeps two cookings on the way, taking the foods the kitchen offers in turn.
    void cook() {
        if (bar(h()).queued().size() >= 2) return;
        for (size_t tried = 0; tried < cafe::kFoods.size(); ++tried) {
            const std::string food(cafe::kFoods[nextFood_++ % cafe::kFoods.size()].id);
            if (covered(h(), food) || !makeButtonShown(h(), food)) continue;
            if (kitchenOf(h()).checkActiveServe(food) != 1) continue;
            const int cost = h().object("btn_make_" + food)->get<MakeFoodButton>()->coins;
            const size_t queued = bar(h()).queued().size();
            ASSERT_EQ(kitchentest::make(h(), food), "");
            ASSERT_EQ(bar(h()).queued().size(), queued + 1) << food;
            ledger_.coins -= cost;
            ++ledger_.cookings;
            return;
        }
    }

    int rowAt(int seat) {
        for (int r = 0; r < cafe::kGuests; ++r)
            if (cafetest::live(floor())[r][cafe::kSeatCell] == std::to_string(seat)) return r;
        return -1;
    }

    // Portions of a food ready on the counter.
    int readyPortions(const std::string& food) {
        int n = 0;
        for (int s = 1; s <= 6; ++s) {
            engine::GameObject* slot = h().object("foodserve" + std::to_string(s));
            if (slot->activeSelf() && slot->localScale().x > 0.1f &&
                engine::pictureOf(*slot) == food)
                n += number(text(h(), "countFoodServe" + std::to_string(s)));
        }
        return n;
    }

    void checkCafe() {
        SCOPED_TRACE("at " + h().clock().now().toString());
        checkRoster();
        checkSeats();
        checkNobodyIsForgotten();
        checkCounterAndQueue();
        checkWallet();
    }

    void checkRoster() {
        CharacterScript& f = floor();
        std::set<std::string> seats;
        int active = 0;
        for (int r = 0; r < cafe::kGuests; ++r) {
            const Row& row = cafetest::live(f)[r];
            SCOPED_TRACE(row[cafe::kWalkFrontCell]);
            const int satisfaction = number(row[cafe::kSatisfactionCell]);
            EXPECT_GE(satisfaction, ledger_.lastSatisfaction[row[cafe::kWalkFrontCell]]);
            ledger_.lastSatisfaction[row[cafe::kWalkFrontCell]] = satisfaction;
            const bool story = r >= cafe::kFirstStoryGuest;
            EXPECT_TRUE(satisfaction < 28 || row[cafe::kUnlock2Cell] == "unlocked2")
                << satisfaction;
            EXPECT_TRUE(!story || row[cafe::kUnlock1Cell] == "unlocked1" ||
                        satisfaction < kFirstCaps[r - cafe::kFirstStoryGuest])
                << satisfaction;
            // A chapter is opened only while the story level is ahead of the counter.
            EXPECT_TRUE(!story ||
                        number(row[cafe::kChapterCell]) <= number(row[cafe::kStoryLevelCell]) + 1);
            if (row[cafe::kInsideCell] != "active") {
                EXPECT_EQ(row[cafe::kInsideCell], "not_active");
                Row away = row;
                cafetest::clearVisit(away);
                EXPECT_EQ(row, away) << "a customer away keeps visit cells";
                continue;
            }
            ++active;
            auto seat = cafetest::seatOfCell(row[cafe::kSeatCell]);
            ASSERT_TRUE(seat) << row[cafe::kSeatCell];
            EXPECT_TRUE(seats.insert(row[cafe::kSeatCell]).second) << "two customers on one seat";
            EXPECT_NE(h().object(f.chairList[*seat]), nullptr);
            EXPECT_TRUE(h().object(f.chairList[*seat])->activeInHierarchy())
                << "seated on a seat not bought";
            const int left = number(row[cafe::kOrdersLeftCell]);
            EXPECT_TRUE(left >= 0 && left <= 2) << row[cafe::kOrdersLeftCell];
            const bool paid = row[cafe::kBillCell] != "total0";
            const bool leaving = std::count(f.charsitselectL.begin(), f.charsitselectL.end(), r);
            EXPECT_EQ(paid, leaving) << "paid customers, and only they, queue to leave";
        }
        EXPECT_LE(active, static_cast<int>(seats.size()));
        std::set<int> queued(f.charsitselectL.begin(), f.charsitselectL.end());
        EXPECT_EQ(queued.size(), f.charsitselectL.size()) << "queued twice to leave";
        checkRosterFile();
    }

    // The file may lag behind only where the game lets it: a customer still walking in is
    // written when it sits down, and the unlock flags and story levels with the next save.
    void checkRosterFile() {
        auto saved = cafetest::store(h()).load<nrbf::SaveChara>();
        ASSERT_TRUE(saved);
        nrbf::SaveChara now = floor().roster().record();
        for (int r = 0; r < cafe::kGuests; ++r) {
            auto file = rowOf(*saved, r);
            const auto& mem = rowOf(now, r);
            const std::string name = *mem[cafe::kWalkFrontCell];
            SCOPED_TRACE("saved row of " + name);
            for (Column c : {cafe::kUnlock1Cell, cafe::kUnlock2Cell, cafe::kStoryLevelCell})
                file[c] = mem[c];
            if (floor().charactergoingin == name) continue;
            EXPECT_EQ(file, mem);
        }
    }

    void checkSeats() {
        CharacterScript& f = floor();
        std::map<std::string, int> asking;
        for (int seat = 0; seat < cafe::kSeats; ++seat) {
            SCOPED_TRACE("seat " + std::to_string(seat));
            const std::string asked = request(h(), seat);
            const std::string eaten = plate(h(), seat);
            const int row = rowAt(seat);
            const bool seated =
                row >= 0 && cafetest::live(f)[row][cafe::kWalkFrontCell] != f.charactergoingin;
            if (!seated) {
                EXPECT_EQ(asked, "") << "a balloon with nobody seated";
                EXPECT_EQ(eaten, "") << "a plate with nobody seated";
                continue;
            }
            const Row& cells = cafetest::live(f)[row];
            EXPECT_TRUE(asked.empty() || eaten.empty()) << "asking while eating";
            EXPECT_TRUE(asked.empty() || cells[cafe::kBillCell] == "total0") << "asks after paying";
            if (asked == "coin") {
                EXPECT_EQ(cells[cafe::kOrdersLeftCell], "0");
            } else if (asked == "conv") {
                EXPECT_GE(row, cafe::kFirstStoryGuest);
                EXPECT_GT(number(cells[cafe::kStoryLevelCell]), number(cells[cafe::kChapterCell]));
            } else if (!asked.empty()) {
                const int left = number(cells[cafe::kOrdersLeftCell]);
                EXPECT_GE(left, 1);
                EXPECT_EQ(cells[slotForOrdersLeft(left)], asked) << "the order slot of the balloon";
                ++asking[asked];
            }
            if (!eaten.empty()) {
                const bool ordered = cells[cafe::kFirstOrderCell] == eaten ||
                                     cells[cafe::kSecondOrderCell] == eaten ||
                                     cells[cafe::kThirdOrderCell] == eaten;
                EXPECT_TRUE(ordered) << "eats " << eaten << " it never ordered";
            }
        }
        for (const auto& [food, balloons] : asking)
            EXPECT_LE(balloons, readyPortions(food)) << "more asked for than is ready: " << food;
    }

    // Liveness: a seated customer who has not paid is always asking, eating, or about to.
    // Waiting with nothing shown lasts the order wait (7 s at most) and the 1 s waits, or as long
    // as the kitchen has nothing it could order; a paid customer queued to leave has a walker
    // out ahead of it, or is the walker.
    void checkNobodyIsForgotten() {
        CharacterScript& f = floor();
        const bool foodOnOffer = !kitchenOf(h()).checkavailableFood().empty();
        for (int r = 0; r < cafe::kGuests; ++r) {
            const Row& row = cafetest::live(f)[r];
            auto seat = cafetest::seatOfCell(row[cafe::kSeatCell]);
            const bool waiting = row[cafe::kInsideCell] == "active" && seat &&
                                 row[cafe::kWalkFrontCell] != f.charactergoingin &&
                                 row[cafe::kBillCell] == "total0" && request(h(), *seat).empty() &&
                                 plate(h(), *seat).empty();
            const bool couldAsk = foodOnOffer || row[cafe::kOrdersLeftCell] == "0";
            idleLooks_[r] = waiting && couldAsk ? idleLooks_[r] + 1 : 0;
            EXPECT_LE(idleLooks_[r] * kLookFrames, 10 * 60)
                << row[cafe::kWalkFrontCell] << " sits forgotten on seat " << row[cafe::kSeatCell];
        }
        EXPECT_TRUE(f.charsitselectL.empty() || f.charactergoingout != "none")
            << "nobody walks out";
    }

    void checkCounterAndQueue() {
        KitchenScript& k = kitchenOf(h());
        FillBar& b = bar(h());
        auto counterFile = cafetest::store(h()).load<nrbf::SaveFood>();
        if (counterFile)
            EXPECT_EQ(*counterFile, k.CreateFoodObject());
        else
            EXPECT_TRUE(counter(h()).empty());
        std::set<std::string> readyFoods;
        int slotsInUse = 0;
        for (int s = 0; s < KitchenScript::kSlots; ++s) {
            engine::GameObject* slot = k.ObjFoodServe[s];
            if (!slot->activeSelf()) continue;
            ++slotsInUse;
            const std::string food = engine::pictureOf(*slot);
            EXPECT_TRUE(cafe::findFood(food)) << food;
            EXPECT_NE(std::find(k.activeFoods().begin(), k.activeFoods().end(), food),
                      k.activeFoods().end())
                << food;
            if (slot->localScale().x > 0.1f) {
                EXPECT_GE(number(k.ObjTxtFoodServe[s]->text), 1) << food;
                EXPECT_TRUE(readyFoods.insert(food).second) << "two ready slots of " << food;
            }
        }
        EXPECT_LE(slotsInUse, k.checkActiveTable());

        const std::vector<int> types = k.getTypeFood(), slots = k.getIndexFood();
        ASSERT_EQ(types.size(), b.queued().size());
        ASSERT_EQ(slots.size(), b.queued().size());
        EXPECT_EQ(static_cast<int>(b.queued().size()), static_cast<int>(b.queued().size()));
        for (size_t i = 0; i < slots.size(); ++i) {
            ASSERT_TRUE(slots[i] >= 0 && slots[i] < KitchenScript::kSlots);
            EXPECT_EQ(engine::pictureOf(*k.ObjFoodServe[slots[i]]), b.queued()[i])
                << "cooking " << i << " lands on a slot of another food";
        }
        if (auto queueFile = cafetest::store(h()).load<nrbf::SaveQueueFood>()) {
            std::vector<std::optional<std::string>> names(b.queued().begin(), b.queued().end());
            EXPECT_EQ(queueFile->foodQueue, names);
            EXPECT_EQ(queueFile->typeFood, types);
            EXPECT_EQ(queueFile->indexFood, slots);
        }
    }

    void checkWallet() {
        EXPECT_EQ(text(h(), "txtCoin"), std::to_string(ledger_.coins));
        auto coins = cafetest::store(h()).load<nrbf::SaveCoin>();
        EXPECT_EQ(coins ? coins->jumlahCoin : 200, ledger_.coins);

        const float e = energy(h()).CurrentValue();
        EXPECT_TRUE(e >= 0 && e <= 1) << e;
        EXPECT_FLOAT_EQ(h().object("staminaslider")->get<engine::Slider>()->value(), e);
        // An empty bar reads as 0 when a hair of float noise is left; the file keeps the hair.
        auto stamina = cafetest::store(h()).load<nrbf::SaveStamina>();
        EXPECT_NEAR(stamina ? stamina->stamina : 0.8f, e, 1e-4);

        const cafe::PlayerExperience& exp = kitchentest::model(h()).experience();
        const int completed = ledger_.cookings - static_cast<int>(bar(h()).queued().size());
        EXPECT_EQ(exp.total(), completed + ledger_.payments) << "a point per cooking and payment";
        EXPECT_EQ(exp.level(), cafe::levelForTotal(exp.total(), exp.level()).level);
        EXPECT_EQ(text(h(), "lvlTxt"), std::to_string(exp.level()));
        if (auto saved = cafetest::store(h()).load<nrbf::ExpSave>()) {
            EXPECT_EQ(saved->exp, exp.total());
            EXPECT_EQ(saved->level, exp.level());
        }
    }

    // What a start right after closing must show again.
    struct Snapshot {
        std::string coins, level;
        int exp = 0;
        float energy = 0;
        std::vector<std::string> counter, queue;
        std::vector<int> types, slots;
        cafetest::Table table;
        std::string walkingIn;
    };
    static void expectSame(const Snapshot& after, const Snapshot& before) {
        EXPECT_EQ(after.coins, before.coins);
        EXPECT_EQ(after.level, before.level);
        EXPECT_EQ(after.exp, before.exp);
        EXPECT_NEAR(after.energy, before.energy, 1e-4);
        EXPECT_EQ(after.counter, before.counter);
        EXPECT_EQ(after.queue, before.queue);
        EXPECT_EQ(after.types, before.types);
        EXPECT_EQ(after.slots, before.slots);
        for (int r = 0; r < cafe::kGuests; ++r)
            EXPECT_EQ(after.table[r], before.table[r]) << "roster row " << r;
    }
    Snapshot snapshot() {
        return {text(h(), "txtCoin"),
                text(h(), "lvlTxt"),
                kitchentest::model(h()).experience().total(),
                energy(h()).CurrentValue(),
                counter(h()),
                bar(h()).queued(),
                kitchenOf(h()).getTypeFood(),
                kitchenOf(h()).getIndexFood(),
                cafetest::live(floor()),
                floor().charactergoingin};
    }

    // Closes the game and opens it a second later: everything comes back as it was. A
    // customer on its way in comes back away or seated; an open order count may be drawn
    // again; flags and story levels set since the last save may be missing.
    void closeAndReopenAtOnce() {
        while (!inCafe()) {
            backToCafe();
            h().frames(kLookFrames);
        }
        Snapshot before = snapshot();
        startCafe(1);
        Snapshot after = snapshot();
        for (int r = 0; r < cafe::kGuests; ++r) {
            Row& was = before.table[r];
            Row& is = after.table[r];
            for (Column c : {cafe::kUnlock1Cell, cafe::kUnlock2Cell, cafe::kStoryLevelCell})
                is[c] = was[c];
            if (was[cafe::kWalkFrontCell] == before.walkingIn) {
                if (is[cafe::kInsideCell] == "not_active") cafetest::clearVisit(was);
                is[cafe::kSeatCell] = was[cafe::kSeatCell];
            }
            if (was[cafe::kFirstOrderCell] == "order1")
                is[cafe::kOrdersLeftCell] = was[cafe::kOrdersLeftCell];
        }
        expectSame(after, before);
    }

    Ledger ledger_;
    size_t nextFood_ = 0;
    std::array<int, cafe::kGuests> idleLooks_{};

    // Thirty minutes in three parts: closed and opened again at once after the first, left for
    // 200 s after the second (customers come meanwhile and the kitchen goes on cooking).
    void thirtyMinutes() {
        play(10 * 60);
        closeAndReopenAtOnce();
        play(10 * 60);
        ASSERT_FALSE(HasFailure());
        open(200);
        play(10 * 60);
        closeAndReopenAtOnce();
        checkCafe();

        // The player did play: the café was busy all along.
        EXPECT_GT(ledger_.payments, 20);
        EXPECT_GT(ledger_.cookings, 20);
        EXPECT_GT(ledger_.served, ledger_.payments);
        RecordProperty("payments", ledger_.payments);
        RecordProperty("cookings", ledger_.cookings);
        RecordProperty("chapters", ledger_.chapters);
    }

    // The long form, run by scripts/proofs/soak.sh: `hours` of play in ten-minute parts, the
    // café closed after each and opened again at once or after a random absence of up to ten
    // minutes; the process's resident memory is printed after every part.
    void longPlay(double hours, unsigned seed) {
        std::mt19937 rng(seed);
        const int parts = static_cast<int>(hours * 6);
        for (int part = 1; part <= parts && !HasFailure(); ++part) {
            play(10 * 60);
            if (rng() % 2) {
                closeAndReopenAtOnce();
            } else {
                open(static_cast<double>(rng() % 600));
            }
            std::cout << "soak: " << part * 10 << " min played, resident " << residentKb()
                      << " kB, " << ledger_.payments << " payments, " << ledger_.cookings
                      << " cookings" << std::endl;
        }
        checkCafe();
    }

    static long residentKb() {
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
        return -1;
    }
};

TEST_F(Soak, ANewCafeKeepsEverythingConsistentOverThirtyMinutes) {
    open(0);
    thirtyMinutes();
}

// Every seat, six counter slots, the menu board and the coffee machine: more customers at once,
// every route, shorter order waits and faster coffee.
// Hours of play, as many as MARUBEL_SOAK_HOURS says (skipped when it is not set).
TEST_F(Soak, LongPlayKeepsEverythingConsistent) {
    const char* hours = std::getenv("MARUBEL_SOAK_HOURS");
    if (!hours) GTEST_SKIP() << "set MARUBEL_SOAK_HOURS to run the long soak";
    const char* seed = std::getenv("MARUBEL_SOAK_SEED");
    open(0);
    longPlay(std::atof(hours), seed ? static_cast<unsigned>(std::atol(seed)) : 1u);
}

TEST_F(Soak, AFullyBuiltCafeKeepsEverythingConsistentOverThirtyMinutes) {
    open(0);
    ASSERT_TRUE(cafetest::store(h()).save(UpgradeScript::everythingBought()));
    open(1);
    ASSERT_NE(h().object("chair_1_12"), nullptr);
    ASSERT_EQ(kitchenOf(h()).checkActiveTable(), 6);
    thirtyMinutes();
}

}  // namespace
