// The two prototype scenes through their real files: the serving loop with Kireva, the timed
// chat of nine bubbles, the tapped zigzag chat, the walkers, the ways back to the menu, and
// that neither scene leaves anything in the game's saves or preferences.
#include <gtest/gtest.h>

#include "story/gameplay1.h"

#include "tests/tutorial/tutorial_support.h"

namespace {

using namespace tutorialtest;

engine::Vec3 at(headless::Host& host, const std::string& name) {
    return host.object(name)->position();
}

// Any preference key at all fails this, but saves are looked up by these three names only, so a
// scene that wrote another file would pass until its name is added here.
void expectNothingKept(headless::Host& host) {
    EXPECT_TRUE(host.prefs().keys().empty());
    for (const char* save : {"/charasave.save", "/coinsave.save", "/expsave.save"})
        EXPECT_FALSE(host.saves().exists(save)) << save;
}

TEST(ServingDemo, KirevaOrdersEatsPaysAndTheSceneStartsOverThreeSecondsAfterSheLeft) {
    headless::Host host(options());
    ASSERT_TRUE(host.start("SceneLevel1"));
    for (const char* hidden :
         {"baloonCoin", "kireva_e_1", "baloonPizza", "btnPasta", "readyPasta", "kireva_w_b_4"})
        EXPECT_FALSE(shown(host, hidden)) << hidden;
    // At that pace she needs 6.32 s, so 6.4 s puts her just past her arrival, where the walking
    // figure gives way to the seated one with its animation held at speed 0.
    host.seconds(6.4);  // 3.16 units at half a unit a second
    EXPECT_FALSE(shown(host, "kireva_w_1"));
    EXPECT_TRUE(shown(host, "kireva_e_1"));
    EXPECT_EQ(host.object("kireva_e_1")->get<engine::SpriteAnimation>()->speed, 0);

    ASSERT_EQ(host.tap("btn_make_pasta"), "");
    EXPECT_TRUE(shown(host, "btnPasta"));
    // The two waits bracket the order balloon: absent after 2.9 s, there to tap by 3.1 s.
    // Lengthening the first or shortening the second breaks the test.
    host.seconds(2.9);
    EXPECT_FALSE(shown(host, "baloonPizza"));
    host.seconds(0.2);
    ASSERT_EQ(host.tap("baloonPizza"), "");
    // One portion is still left after this serving, so the dish button stays beside the served
    // plate; the next test covers the count reaching 0.
    EXPECT_EQ(text(host, "jmlPasta"), "1");
    EXPECT_TRUE(shown(host, "readyPasta") && shown(host, "btnPasta"));
    EXPECT_EQ(host.object("kireva_e_1")->get<engine::SpriteAnimation>()->speed, 1);
    host.seconds(10);
    EXPECT_FALSE(shown(host, "readyPasta"));
    EXPECT_EQ(host.object("kireva_e_1")->get<engine::SpriteAnimation>()->speed, 0);

    // Read before the tap so the payment is checked as a difference of 100; std::stoi throws if
    // the label ever holds more than a number, such as a leading currency sign.
    const std::string before = text(host, "totalCoin");
    ASSERT_EQ(host.tap("baloonCoin"), "");
    EXPECT_EQ(std::stoi(text(host, "totalCoin")), std::stoi(before) + 100);
    EXPECT_FALSE(shown(host, "kireva_e_1") || shown(host, "baloonCoin"));
    EXPECT_TRUE(shown(host, "kireva_w_b_4"));

    // 3.42 units to the door take 6.85 s; the scene loads again 3 s after she is there.
    int frames = 0;
    // Stepping frame by frame ends the loop on the frame she arrives, so the three seconds below
    // are counted from there. The exact comparison relies on her last step landing on the target
    // itself; the 600-frame cap turns a walk that never ends into a failure instead of a hang.
    while (!(at(host, "kireva_w_b_4") == engine::Vec3{3.4f, 2.86f, 0}) && frames < 600) {
        host.frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 600);
    // The scene reloads under its own name, so the name alone proves nothing: the coins still
    // reading 100 at 2.9 s, then 0 at 3.1 s with the walking Kireva back, show the restart.
    host.seconds(2.9);
    EXPECT_EQ(text(host, "totalCoin"), "100");
    host.seconds(0.2);
    EXPECT_EQ(host.sceneName(), "SceneLevel1");
    EXPECT_EQ(text(host, "totalCoin"), "0");
    EXPECT_TRUE(shown(host, "kireva_w_1"));
    expectNothingKept(host);
}

TEST(ServingDemo, TheDishGoesWhenTheLastPortionIsServed) {
    headless::Host host(options());
    ASSERT_TRUE(host.start("SceneLevel1"));
    // Set before anything is cooked or served, so that the single serving below takes the count
    // from 1 to 0.
    host.object("Main Camera")->get<Gameplay1>()->pastas = 1;
    host.seconds(6.4);
    ASSERT_EQ(host.tap("btn_make_pasta"), "");
    ASSERT_EQ(host.tap("btn_make_pasta"), "");  // a dish already there stays the one dish
    host.seconds(3.1);
    ASSERT_EQ(host.tap("baloonPizza"), "");
    EXPECT_EQ(text(host, "jmlPasta"), "0");
    EXPECT_FALSE(shown(host, "btnPasta"));
}

TEST(ChatDemo, NineBubblesAppearEveryTwoSecondsEachOlderOneAUnitAbove) {
    headless::Host host(options());
    ASSERT_TRUE(host.start("SceneConversation1"));
    // Taken while the bubble is still hidden, before any lift, as the base for all the heights
    // below.
    const engine::Vec3 start = at(host, "conv1");
    for (int n = 1; n <= 9; ++n)
        EXPECT_FALSE(shown(host, "conv" + std::to_string(n)));
    host.seconds(2);
    EXPECT_TRUE(shown(host, "conv1"));
    EXPECT_FALSE(shown(host, "conv2"));
    // 2 s + 16 s make nine intervals, so the ninth bubble has just appeared. Bubble n has been
    // lifted once for each later one: conv9 not at all, conv1 8 units. Heights get a tolerance
    // because they add up over several lifts; x must not change at all.
    host.seconds(16);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_TRUE(shown(host, "conv" + std::to_string(n)));
        const engine::Vec3 p = at(host, "conv" + std::to_string(n));
        EXPECT_NEAR(p.y - start.y, 9 - n, 1e-4) << n;
        EXPECT_EQ(p.x, start.x);
    }
    // Five more intervals pass here; a lift at each would leave conv1 13 units up instead of 8.
    host.seconds(10);  // the timer runs on without effect
    EXPECT_NEAR(at(host, "conv1").y - start.y, 8, 1e-4);
}

TEST(ChatDemo, MomoArrivesTheSpeakerGrowsAndItsChatClimbsInAZigzagThenCloses) {
    headless::Host host(options());
    ASSERT_TRUE(host.start("SceneConversation1"));
    EXPECT_NE(host.tap("speaker"), "");  // not there until Momo stands at her spot
    host.seconds(7.4);                   // 3.63 units from her start
    EXPECT_EQ(at(host, "momo_proto"), (engine::Vec3{0.04f, 1.16f, 0}));
    EXPECT_EQ(host.object("momo_proto")->get<engine::SpriteAnimation>()->speed, 0);
    EXPECT_EQ(host.object("speaker")->localScale(), (engine::Vec3{1.5f, 1.5f, 1}));

    ASSERT_EQ(host.tap("speaker"), "");
    EXPECT_TRUE(shown(host, "canvasconv"));
    EXPECT_FALSE(shown(host, "MenuSystem"));
    EXPECT_EQ(host.object("bgchat")->localScale(), (engine::Vec3{1, 1, 1}));
    const engine::Vec3 start = at(host, "convtext1");
    // Each new line lifts the older ones by 1 and swings them sideways by 2, alternately out and
    // back. After three lines, convtext3 is at the start, convtext2 at +2, +1, and convtext1,
    // moved twice, at 0, +2. Lines not yet spoken are hidden by a zero scale, so the scale is
    // checked here.
    host.seconds(6);  // three lines
    EXPECT_EQ(host.object("convtext3")->localScale(), (engine::Vec3{0.25f, 0.25f, 1}));
    EXPECT_EQ(host.object("convtext4")->localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(at(host, "convtext3"), start);
    EXPECT_NEAR(at(host, "convtext2").x, start.x + 2, 1e-4);
    EXPECT_NEAR(at(host, "convtext2").y, start.y + 1, 1e-4);
    EXPECT_NEAR(at(host, "convtext1").x, start.x, 1e-4);
    EXPECT_NEAR(at(host, "convtext1").y, start.y + 2, 1e-4);
    // 6 s + 14 s reach the tenth line at 2 s each; the canvas stays open for that line and closes
    // within the next 2 s.
    host.seconds(14);  // the tenth line
    EXPECT_TRUE(shown(host, "canvasconv"));
    host.seconds(2);
    EXPECT_FALSE(shown(host, "canvasconv"));
    EXPECT_TRUE(shown(host, "MenuSystem"));
    expectNothingKept(host);
}

TEST(ChatDemo, AraPacesDonaLeavesAndTheBackdropHides) {
    headless::Host host(options());
    ASSERT_TRUE(host.start("SceneConversation1"));
    // She starts on the first point, turns at once and walks the 0.92 units to the second in
    // 1.84 s, facing the other way on the way back.
    host.frames(1);
    EXPECT_FALSE(host.object("ara_proto")->get<engine::Sprite>()->flipX);
    host.seconds(1.8);
    EXPECT_FALSE(host.object("ara_proto")->get<engine::Sprite>()->flipX);
    host.seconds(0.1);
    EXPECT_TRUE(host.object("ara_proto")->get<engine::Sprite>()->flipX);
    host.seconds(6.6);  // Dona's 3.4 units to the door
    EXPECT_FALSE(host.object("dona_proto")->activeSelf());
    host.seconds(1);
    // The speaker takes taps only once Momo stands at her spot, about 7.4 s in; some 9.5 s have
    // run by now.
    ASSERT_EQ(host.tap("speaker"), "");
    ASSERT_EQ(host.tap("btn_chat_backdrop"), "");
    EXPECT_EQ(host.object("bgchat")->localScale(), (engine::Vec3{0, 0, 0}));
}

TEST(PrototypeScenes, TheBackKeyAndTheMenuButtonLeadToTheMenuAndTheChatLinksToTheDemo) {
    struct Case {
        const char* scene;
        const char* leave;  // "" for the back key
        const char* to;
    };
    for (const Case& c : {Case{"SceneConversation1", "", "Menu"}, Case{"SceneLevel1", "", "Menu"},
                          Case{"SceneConversation1", "btn_proto_menu", "Menu"},
                          Case{"SceneLevel1", "btn_demo_menu", "Menu"},
                          Case{"SceneConversation1", "btn_proto_serving", "SceneLevel1"}}) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.leave);
        headless::Host host(options());
        ASSERT_TRUE(host.start(c.scene));
        host.seconds(1);
        // An empty string starts with its terminating zero, so this is false for the back key
        // cases.
        if (*c.leave) {
            ASSERT_EQ(host.tap(c.leave), "");
        } else {
            host.backKey();
        }
        host.frames(2);
        EXPECT_EQ(host.sceneName(), c.to);
    }
}

class PrototypeOnScreen : public testing::TestWithParam<Screen> {};

// Every button lies whole on the screen, free to press, and the reading text is large enough.
TEST_P(PrototypeOnScreen, ButtonsOnScreenAndTextLargeEnough) {
    for (const char* scene : {"SceneConversation1", "SceneLevel1"}) {
        headless::Host host(options(GetParam()));
        ASSERT_TRUE(host.start(scene));
        host.seconds(1);
        const engine::Viewport vp = host.game().viewport();
        for (const auto& o : host.scene().objects()) {
            // rfind with position 0 matches only at the start of the name. Hidden buttons are
            // skipped, as is btnPasta, which lacks the underscore.
            if (o->name().rfind("btn_", 0) == 0 && o->activeInHierarchy() && o->rect()) {
                const auto r = tapRect(host, o->name());
                ASSERT_TRUE(r) << o->name();
                EXPECT_GE(r->x, 0) << o->name();
                EXPECT_LE(r->x + r->w, static_cast<float>(vp.width) + 0.5f) << o->name();
                EXPECT_LE(r->y + r->h, static_cast<float>(vp.height) + 0.5f) << o->name();
                EXPECT_EQ(engine::tapPointFor(host.scene(), vp, *o).problem, "") << o->name();
            }
            // Unlike the buttons, hidden texts are checked too. The size is in canvas units, so
            // the same 46 applies on each screen, though on 720 x 1280 it is drawn at about 31
            // pixels.
            if (auto* t = o->get<engine::Text>()) {
                EXPECT_GE(t->fontSize, 46) << o->path();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, PrototypeOnScreen,
                         testing::Values(Screen{1080, 1920}, Screen{1080, 2340},
                                         Screen{720, 1280}));

}  // namespace
