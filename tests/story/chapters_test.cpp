// Every chapter scene of the game, with the real story files: each chapter of each character
// plays from its first bubble to the exit button in the scene's language (both languages for
// the introductions), the scene builds that chapter alone, and the exit leads on: the café after
// the interstitial, or the tutorial from the introductions.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene_library.h"
#include "tests/story/chat_test_support.h"

namespace {

using namespace chattest;

struct ChapterScene {
    std::string scene, player, tag;
    int chapters;
    std::vector<int> languages;
};

std::vector<ChapterScene> chapterScenes() {
    std::vector<ChapterScene> out;
    engine::SceneLibrary library(headless::defaultResourceDir() + "/scenes");
    for (const std::string& name : library.names()) {
        const engine::SceneSource* s = library.find(name);
        if (s->file != "chat/chat_scene.json") continue;
        ChapterScene c{name,
                       s->params.value("player", "ConvScript"),
                       s->params.at("tag").get<std::string>(),
                       s->params.value("chapters", 1),
                       {}};
        for (const auto& lang : s->params.value("languages", nlohmann::json{"en", "id"}))
            c.languages.push_back(lang == "en" ? kEnglish : kIndonesian);
        out.push_back(c);
    }
    return out;
}

void PrintTo(const ChapterScene& c, std::ostream* os) {
    *os << c.scene;
}

int bubblesOf(headless::Host& host) {
    return static_cast<int>(player(host).chapterShown()->child(0)->childCount());
}

// The chapter objects the scene built (shown or not).
int chapterObjects(headless::Host& host, const std::string& tag) {
    int n = 0;
    for (const auto& o : host.scene().objects())
        n += o->tag() == tag && o->name().starts_with("chat_" + tag + "_");
    return n;
}

class EveryChapter : public testing::TestWithParam<ChapterScene> {};

TEST_P(EveryChapter, PlaysToTheExit) {
    const ChapterScene& c = GetParam();
    const bool intro = c.player != "ConvScript";
    const std::string key = c.scene.substr(0, c.scene.find("Conv"));
    for (int n = 1; n <= c.chapters; ++n)
        for (int lang : c.languages) {
            SCOPED_TRACE("chapter " + std::to_string(n) + " lang " + std::to_string(lang));
            headless::Host host{headless::HostOptions{}};
            ASSERT_TRUE(startChapter(host, c.scene, key, n + 1, lang)) << logText(host);
            engine::GameObject* shown = player(host).chapterShown();
            ASSERT_NE(shown, nullptr);
            if (!intro) {
                EXPECT_EQ(shown->name(), "chat_" + c.tag + "_" + std::to_string(n) + "_" +
                                             (lang == kEnglish ? "en" : "id"));
                EXPECT_EQ(chapterObjects(host, c.tag), 1) << "only the chosen chapter is built";
            }
            EXPECT_EQ(playToEnd(host, 30), bubblesOf(host));
            EXPECT_EQ(bubblesShown(host), bubblesOf(host));
            ASSERT_EQ(host.tap("btnexit"), "");
            host.frames(1);
            EXPECT_EQ(host.ads().isShowing(engine::AdKind::Interstitial), !intro);
            if (n == 1) {
                host.seconds(intro ? 1 : 7);  // the house interstitial closes itself after 5 s
                EXPECT_EQ(host.sceneName(), intro ? "tutorial" : "Level1");
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryChapter, testing::ValuesIn(chapterScenes()),
                         [](const auto& test) { return test.param.scene; });

}  // namespace
