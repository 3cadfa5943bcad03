// Chat bubbles as the player sees them: each text bubble is as tall as its text measured with
// the game's font at the drawn size, so the longest bubble of either language wraps inside its
// card on every phone screen; reading text keeps a line height of at least 46 px.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/game.h"
#include "engine/layout.h"
#include "story/chat_bubble.h"
#include "tests/story/chat_test_support.h"

namespace {

using namespace chattest;

TEST(ChatBubbles, GrowToTheirMeasuredTextOnEveryScreen) {
    const std::pair<int, int> screens[] = {{1080, 1920}, {1080, 2340}, {720, 1280}, {1536, 2048}};
    for (const auto& [w, h] : screens)
        for (int lang : {kEnglish, kIndonesian}) {
            headless::Host host(withFixture(fixtureScene("chatUnderTest", "momo"), w, h));
            ASSERT_TRUE(startChapter(host, "chatUnderTest", "momo_w_f", 2, lang));
            for (int i = 0; i < 3; ++i) {
                host.seconds(0.6);
                host.tap("chatblocker");
            }
            host.seconds(1);
            const std::string chapter = lang == kEnglish ? "chat_momo_1_en" : "chat_momo_1_id";
            auto& longest = *host.object(chapter + "_4")->get<ChatBubble>();
            auto& shortest = *host.object(chapter + "_2")->get<ChatBubble>();
            const ChatBubble::Fit fit = longest.fit();
            EXPECT_TRUE(fit.fits) << w << "x" << h;
            EXPECT_GE(fit.lines, 4) << w << "x" << h;
            EXPECT_EQ(shortest.fit().lines, 1);
            EXPECT_GT(longest.height(), shortest.height() + 3 * 46);

            // The label's box holds the measured lines at the drawn pixel size.
            const auto vp = host.game().viewport();
            engine::GameObject& label = *host.object(chapter + "_4_text");
            const auto& text = *label.get<engine::Text>();
            const float unit = std::min(w / 1080.0f, h / 1920.0f);
            const auto box = engine::canvasRect(label, vp);
            ASSERT_TRUE(box);
            const auto size =
                host.text().measure(text.text, static_cast<int>(std::lround(text.fontSize * unit)),
                                    static_cast<int>(box->w * unit));
            EXPECT_LE(size.height, box->h * unit) << w << "x" << h;
            EXPECT_LE(size.width, box->w * unit) << w << "x" << h;
            // Reading text: at least 46 px a line on the 1080 x 1920 canvas.
            EXPECT_GE(size.lineHeight / unit, 46.0f) << w << "x" << h;
        }
}

// Newest at the bottom: the stack keeps reading order downwards, the last bubble lowest.
TEST(ChatBubbles, StackUpwardsWithTheNewestAtTheBottom) {
    headless::Host host(withFixture(fixtureScene("chatUnderTest", "momo")));
    ASSERT_TRUE(startChapter(host, "chatUnderTest", "momo_w_f", 2, kEnglish));
    for (int i = 0; i < 4; ++i) {
        host.seconds(0.6);
        host.tap("chatblocker");
    }
    host.seconds(1);
    const auto vp = host.game().viewport();
    float above = 1e9f;
    for (int k = 1; k <= 5; ++k) {
        const auto r = engine::canvasRect(*host.object("chat_momo_1_en_" + std::to_string(k)), vp);
        ASSERT_TRUE(r);
        EXPECT_LT(r->y + r->h, above) << k;  // below the one before
        above = r->y;
    }
    const auto bar = engine::canvasRect(*host.object("chat_bar"), vp);
    EXPECT_GE(above, bar->y + bar->h - 30);  // the newest sits just over the bottom bar
}

}  // namespace
