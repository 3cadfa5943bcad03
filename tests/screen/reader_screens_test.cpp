// The story screens a player meets on the way to a chapter and in it, on the four screen shapes
// in both languages, each photographed and measured by the text check (every text readable:
// line height, contrast, inside its box): a story page saying what opens the next chapter,
// Ara's page, the start card of a chapter balloon, a chapter's title card, the reader with its
// back-log scrolled back and auto-play on, the leave dialog, and every backdrop behind a chat.
// With MARUBEL_SHOTS set to a folder, the pictures are kept there for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/window.h"
#include "cafe/roster.h"
#include "floor/character_script.h"
#include "headless/host.h"
#include "state/save_store.h"
#include "tests/screen/screen_shape.h"
#include "tests/screen/shots_folder.h"

namespace {

using screentest::Shape;

const char* const kBackdrops[] = {"cafe_day",     "cafe_morning", "cafe_evening", "cafe_night",
                                  "cafe_rain",    "cafe_party",   "street",       "street_rain",
                                  "street_night", "square"};

class ReaderScreens : public ::testing::TestWithParam<std::tuple<Shape, int>> {
  protected:
    void TearDown() override {
        window_.reset();
        host_.reset();
    }
    int lang() const { return std::get<1>(GetParam()); }

    // A fresh game on this shape, in this language, with Evan seated before his next chapter,
    // Momo's next one waiting for hot chocolate, and Udin's and Yuko's epilogues opened.
    void start(const std::string& scene, const std::string& key = "", int number = 0) {
        window_.reset();
        const Shape shape = std::get<0>(GetParam());
        headless::HostOptions o;
        o.screenWidth = shape.width;
        o.screenHeight = shape.height;
        host_ = std::make_unique<headless::Host>(o);
        std::string error;
        window_ = backend::Window::open(270, 480, headless::defaultResourceDir(), host_->log(),
                                        false, &error);
        ASSERT_TRUE(window_) << error;
        nrbf::SaveChara record = cafe::newRosterRecord();
        auto& evan = *record.evan;
        evan[4] = "active";
        evan[5] = "0";
        evan[6] = "0";
        evan[7] = "espresso";
        evan[11] = "5";
        evan[12] = "3";
        evan[13] = "2";
        (*record.momo)[11] = "8";
        (*record.momo)[13] = "4";
        (*record.udin)[13] = "11";
        (*record.yuko)[13] = "11";
        state::SaveStore store(host_->saves(), host_->log());
        ASSERT_TRUE(store.save(record));
        ASSERT_TRUE(store.save(
            nrbf::MainSettingSave{.langSetting = lang(), .soundSetting = 1, .bgmSetting = 1}));
        if (!key.empty()) {
            host_->prefs().setString("convochar", key);
            host_->prefs().setInt("convostory", number);
        }
        ASSERT_TRUE(host_->start(scene));
    }

    // Photographs the screen and checks every text on it.
    void shot(const std::string& name) {
        const auto [shape, l] = GetParam();
        host_->frames(1);
        const std::string file = dir_ + "/" + name + "_" + std::to_string(shape.width) + "x" +
                                 std::to_string(shape.height) + (l == 1 ? "_en" : "_id") + ".png";
        EXPECT_EQ(window_->screenshot(host_->game(), file), "");
        for (const backend::TextReading& r : window_->checkTexts(host_->game(), nullptr))
            for (const std::string& fault : r.faults)
                ADD_FAILURE() << name << ": " << r.path << " \"" << r.text << "\": " << fault;
    }

    std::unique_ptr<headless::Host> host_;
    std::unique_ptr<backend::Window> window_;
    screentest::ShotsFolder shots_{"marubel-reader-shots"};
    const std::string& dir_ = shots_.dir();
};

TEST_P(ReaderScreens, TheWayToAChapterReadsWell) {
    start("Level1");
    host_->seconds(10);
    ASSERT_EQ(host_->tap("baloon1"), "");
    shot("start_card");
    ASSERT_EQ(host_->tap("btn_chapter_later"), "");
    ASSERT_EQ(host_->tap("btn_customer"), "");
    ASSERT_EQ(host_->tap("guest_row_momo"), "");
    shot("story_page_next_chapter");
    ASSERT_EQ(host_->tap("btn_close_canvas_momo"), "");
    ASSERT_EQ(host_->tap("btn_ara_story"), "");
    shot("ara_page");
    ASSERT_EQ(host_->tap("btn_close_canvas_ara"), "");
    // Every guest's page, naming each of its two story foods in turn, reads well too.
    CharacterScript& floor = *host_->object("Main Camera")->get<CharacterScript>();
    for (int row = cafe::kFirstStoryGuest; row < cafe::kGuests; ++row) {
        const std::string prefix(cafe::kGuestPrefixes[row]);
        host_->object("canvas_" + prefix)->setLayer("Convo");
        for (const auto& [satisfaction, flag1] : {std::pair{5, false}, std::pair{27, true}}) {
            cafe::Guest& g = floor.roster()[row];
            g.satisfaction = satisfaction;
            g.storyLevel = 1;
            g.chapter = 9;
            g.unlock1 = flag1;
            g.unlock2 = false;
            host_->frames(1);
            for (const backend::TextReading& r :
                 window_->checkTexts(host_->game(), host_->object(prefix + "_next_chapter")))
                for (const std::string& fault : r.faults)
                    ADD_FAILURE() << r.path << " \"" << r.text << "\": " << fault;
        }
        host_->object("canvas_" + prefix)->setLayer("Default");
    }
}

TEST_P(ReaderScreens, AChapterReadsWell) {
    const std::string scene = lang() == 1 ? "evan_w_fConvEN" : "evan_w_fConvID";
    start(scene, "evan_w_f", 4);
    host_->frames(2);
    shot("title_card");
    ASSERT_EQ(host_->press("chat_title_card", "TitleCard.close"), "");
    // Each stage behind the chapter's first bubble.
    for (const char* backdrop : kBackdrops) {
        ASSERT_EQ(host_->press("chat_backdrop_evan", "ChapterStage.show",
                               std::string("backdrop_") + backdrop),
                  "");
        host_->seconds(1);
        shot(std::string("backdrop_") + backdrop);
    }
    for (int i = 0; i < 11; ++i) {
        ASSERT_EQ(host_->tap("chatblocker"), "");
        host_->seconds(0.3);
    }
    ASSERT_EQ(host_->tap("chat_auto"), "");
    ASSERT_EQ(host_->press("chatcanvas", "BacklogScroll.scrollBy", "700"), "");
    host_->seconds(0.5);
    shot("reader_backlog_auto");
    ASSERT_EQ(host_->tap("chat_close"), "");
    shot("leave_dialog");
    ASSERT_EQ(host_->tap("btn_leave_stay"), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReaderScreens,
                         ::testing::Combine(::testing::Values(Shape{1080, 1920}, Shape{1080, 2340},
                                                              Shape{1536, 2048}, Shape{720, 1280}),
                                            ::testing::Values(1, 0)),
                         screentest::shapeAndLanguageName);

}  // namespace
