// The customer roster of the café floor: the table a new game starts with and saves, old and
// damaged save files, customers seated again after a restart, and the story cells.
#include <gtest/gtest.h>

#include "tests/cafe/cafe_test_support.h"

namespace {

using cafe::kGuests;
using cafetest::floorOf;
using cafetest::list;

// A record holding the initial table, for tests to change before the café starts.
nrbf::SaveChara initialRecord() {
    return cafe::newRosterRecord();
}

// The host starts with no save file of the test's own, so the record loaded below was written by
// the café's own start.
TEST(Roster, ANewCafeSavesTheInitialTableWithAlanUnlocked) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    auto saved = cafetest::store(host).load<nrbf::SaveChara>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->npc1,
              list({"npc2_w_f", "npc2_w_b", "npc2_e_f", "npc2_e_b", "not_active", "no_chair", "0",
                    "order1", "order2", "order3", "total0", "0", "0", "0", "locked", "locked"}));
    // Field and picture names cross over here: npc1 holds the npc2_ pictures and npc2 the npc_
    // ones. Row 1 of the table is therefore the field npc2, drawn with npc_e_f and its like.
    EXPECT_EQ(saved->npc2,
              list({"npc_w_f", "npc_w_b", "npc_e_f", "npc_e_b", "not_active", "no_chair", "0",
                    "order1", "order2", "order3", "total0", "0", "0", "0", "locked", "locked"}));
    EXPECT_EQ(saved->tania, list({"tania_w_f", "tania_w_b", "tania_e_f", "tania_e_b", "not_active",
                                  "no_chair", "0", "order1", "order2", "order3", "total0", "0", "1",
                                  "1", "locked", "locked"}));
    // Alan's row differs from Tania's only in its picture names and in the last two cells, which
    // start unlocked.
    EXPECT_EQ(saved->alan, list({"alan_w_f", "alan_w_b", "alan_e_f", "alan_e_b", "not_active",
                                 "no_chair", "0", "order1", "order2", "order3", "total0", "0", "1",
                                 "1", "unlocked1", "unlocked2"}));
    EXPECT_EQ(*saved, floorOf(host).roster().record());
    // getStory takes a roster row: row 4 is Evan, whose story starts at 1, and row 0 is a plain
    // customer, who stays at 0.
    EXPECT_EQ(floorOf(host).getStory(4), 1);
    EXPECT_EQ(floorOf(host).getStory(0), 0);
}

TEST(Roster, ARecordWithoutTheLastListsLoadsAndTheNextSaveWritesAllTwelve) {
    nrbf::SaveChara old = initialRecord();
    (*old.evan)[cafe::kChapterCell] = "3";
    // Resetting the lists leaves them absent from the record, which is not the same as present but
    // empty.
    old.stefan.reset();
    old.tania.reset();
    old.alan.reset();
    headless::Host host(cafetest::options());
    // The old record has to be in the store before start, because the start reads the roster from
    // there.
    ASSERT_TRUE(cafetest::store(host).save(old));
    ASSERT_TRUE(host.start("Level1"));
    const cafetest::Table& table = cafetest::live(floorOf(host));
    EXPECT_EQ(table[4][cafe::kChapterCell], "3");
    // Row 11 is Alan, whose list was absent, so the whole row must come from the initial table.
    EXPECT_EQ(table[11], cafetest::newTable()[11]);
    // Nothing asks for a save between the start and this load, so the start itself has already
    // written the completed record.
    auto saved = cafetest::store(host).load<nrbf::SaveChara>();
    ASSERT_TRUE(saved && saved->stefan && saved->tania && saved->alan);
    EXPECT_EQ((*saved->alan)[cafe::kUnlock1Cell], "unlocked1");
    EXPECT_EQ((*saved->alan)[cafe::kUnlock2Cell], "unlocked2");
    // Filling in the absent lists must not reset the ones that were there: Evan's 3 survives the
    // rewrite.
    EXPECT_EQ((*saved->evan)[cafe::kChapterCell], "3");
}

TEST(Roster, CustomersWhoWereInsideSitAgainOnTheirSeats) {
    nrbf::SaveChara old = initialRecord();
    (*old.evan)[cafe::kInsideCell] = "active";
    (*old.evan)[cafe::kSeatCell] = "3";  // faces away from the viewer
    (*old.npc2)[cafe::kInsideCell] = "active";
    (*old.npc2)[cafe::kSeatCell] = "0";  // faces the viewer, and had ordered already
    (*old.npc2)[cafe::kOrdersLeftCell] = "2";
    (*old.npc2)[cafe::kFirstOrderCell] = "espresso";
    headless::Host host(cafetest::options());
    ASSERT_TRUE(cafetest::store(host).save(old));
    ASSERT_TRUE(host.start("Level1"));

    // The seat picks one of the four pictures: seat 3 shows evan_e_b, a back view, and seat 0
    // shows npc_e_f, a front view. The other pictures must stay hidden, or the customer would
    // appear twice.
    engine::GameObject* evan = host.object("evan_e_b");
    ASSERT_TRUE(evan->activeSelf());
    EXPECT_EQ(evan->position(), (engine::Vec3{1.49f, 0.33f, 0}));
    EXPECT_EQ(evan->order(), 6);
    // Speed 0 holds the walking animation still while the customer sits.
    EXPECT_EQ(evan->get<engine::SpriteAnimation>()->speed, 0);
    EXPECT_FALSE(host.object("evan_w_f")->activeSelf());
    EXPECT_FALSE(host.object("evan_w_b")->activeSelf());
    engine::GameObject* npc = host.object("npc_e_f");
    ASSERT_TRUE(npc->activeSelf());
    EXPECT_EQ(npc->position(), (engine::Vec3{0.95f, 0.64f, 0}));
    EXPECT_EQ(npc->order(), 2);

    const cafetest::Table& table = cafetest::live(floorOf(host));
    // Evan was saved with order1 still in his first order slot and 0 orders left, so the start
    // draws his count anew and either 1 or 2 is right. The other customer had espresso in that
    // slot, so its 2 must stay.
    EXPECT_TRUE(table[4][cafe::kOrdersLeftCell] == "1" || table[4][cafe::kOrdersLeftCell] == "2");
    EXPECT_EQ(table[1][cafe::kOrdersLeftCell], "2");
    EXPECT_EQ(table[4][cafe::kSeatCell], "3");
    // The drawn count must be in the file too, or closing the game now would lose it.
    EXPECT_EQ(*cafetest::store(host).load<nrbf::SaveChara>(), floorOf(host).roster().record());
}

// Play never writes these; a file damaged on the way must still open the café.
TEST(Roster, DamagedCellsNeverStopTheCafe) {
    nrbf::SaveChara old = initialRecord();
    (*old.momo)[cafe::kInsideCell] = "active";
    (*old.momo)[cafe::kSeatCell] = "seat";  // an inside customer without a readable seat
    (*old.yuko)[cafe::kChapterCell] = "lvl";
    // Eight cells reach from the four pictures through inside, seat and orders left to order1;
    // order2 and all after it are gone.
    old.udin->resize(8);  // a short list: the cells it lacks keep their initial values
    (*old.dona)[cafe::kSatisfactionCell] = std::nullopt;
    headless::Host host(cafetest::options());
    ASSERT_TRUE(cafetest::store(host).save(old));
    ASSERT_TRUE(host.start("Level1"));
    // A second of play makes the repaired rows go through frame updates as well as loading.
    host.seconds(1);

    CharacterScript& floor = floorOf(host);
    const cafe::GuestCells fresh = cafetest::newTable()[5];
    EXPECT_EQ(cafetest::live(floor)[5][cafe::kInsideCell], "not_active");
    EXPECT_EQ(cafetest::live(floor)[5][cafe::kSeatCell], "no_chair");
    for (const char* picture : {"momo_w_f", "momo_w_b", "momo_e_f", "momo_e_b"})
        EXPECT_FALSE(host.object(picture)->activeSelf()) << picture;
    // Two steps leave two messages: the unreadable seat is reported with its text, then the visit
    // that has no seat is cleared.
    EXPECT_TRUE(host.log().contains("Roster row 5 has no readable seat ('seat')"));
    EXPECT_TRUE(host.log().contains("Roster row 5 is inside without a seat; the visit is cleared"));
    // Row 6 is Yuko: "lvl" is not a number, so her chapter falls back to the initial 1.
    EXPECT_EQ(floor.getStory(6), 1);
    EXPECT_EQ(cafetest::live(floor)[7], cafetest::newTable()[7]);
    EXPECT_EQ(cafetest::live(floor)[8][cafe::kSatisfactionCell], "0");
}

TEST(Roster, UnlockFlagsChangeOneCellAndReachTheFileWithTheNextSave) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    CharacterScript& floor = floorOf(host);
    // This is a copy, so the setters below leave it alone. With the two expected changes made by
    // hand, comparing whole tables also catches a setter that touches another cell.
    cafetest::Table before = cafetest::live(floor);
    floor.setUnlock1("evan");
    floor.setUnlock2("tania");
    before[4][cafe::kUnlock1Cell] = "unlocked1";
    before[10][cafe::kUnlock2Cell] = "unlocked2";
    EXPECT_EQ(cafetest::live(floor), before);
    // The setters change only the table in memory; the file still says locked until SaveChara
    // runs.
    EXPECT_EQ((*cafetest::store(host).load<nrbf::SaveChara>()->evan)[cafe::kUnlock1Cell], "locked");
    floor.SaveChara();
    EXPECT_EQ((*cafetest::store(host).load<nrbf::SaveChara>()->evan)[cafe::kUnlock1Cell],
              "unlocked1");
}

TEST(Roster, CustomersAndSeatExtrasWaitHiddenAndTheProgressLabelIsKept) {
    headless::Host host(cafetest::options());
    ASSERT_TRUE(host.start("Level1"));
    host.frames(1);
    for (const cafe::GuestCells& row : cafetest::table(floorOf(host)))
        for (int c = 0; c < 4; ++c) {
            // The first four cells of a row are names of scene objects, so a wrong name in the
            // table shows up here as a missing object.
            engine::GameObject* picture = host.object(row[c]);
            ASSERT_NE(picture, nullptr) << row[c];
            EXPECT_FALSE(picture->activeSelf()) << row[c];
        }
    for (int k = 1; k <= cafe::kSeats; ++k)
        for (const std::string stem : {"baloon", "foodeat", "baloonreact"}) {
            // Object names count seats from 1, while the seat cells count from 0: seat "0" owns
            // baloon1.
            engine::GameObject* o = host.object(stem + std::to_string(k));
            ASSERT_NE(o, nullptr) << stem << k;
            EXPECT_FALSE(o->activeSelf()) << stem << k;
        }
    engine::GameObject* label = host.object("debugtext");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->activeInHierarchy());
    // The text is kept up to date though the label is hidden. The uneven spacing around the colons
    // is part of what is compared.
    EXPECT_EQ(label->get<engine::Text>()->text,
              "EVAN LOCK1: locked locked 0 1 1\nMOMO LOCK1: locked locked 0 1 1\n"
              "YUKO LOCK1 :locked locked 0 1 1\nUDIN LOCK1: locked locked 0 1 1\n"
              "DONA LOCK1:locked locked 0 1 1\nSTEFAN LOCK1:locked locked 0 1 1\n"
              "TANIA LOCK1:locked locked 0 1 1\nALAN LOCK1:unlocked1 unlocked2 0 1 1");
}

}  // namespace
