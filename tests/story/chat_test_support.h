// Conversation scenes for the story tests: the game's own chat scene file, with the small
// fixture stories of tests/data/story or with the real ones of scenes/story, started with a
// language and the chapter keys the café would have written.
#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/widgets.h"
#include "headless/host.h"
#include "state/nrbf/records.h"
#include "state/save_store.h"
#include "story/conversation_player.h"

namespace chattest {

constexpr int kEnglish = 1;
constexpr int kIndonesian = 0;

// The chapter scene `scene` built from the fixture story of `tag` (3 chapters).
inline engine::SceneSource fixtureScene(const std::string& scene, const std::string& tag,
                                        const std::string& player = "ConvScript") {
    nlohmann::json params = {{"player", player},
                             {"tag", tag},
                             {"story", std::string(MARUBEL_TEST_DATA) + "/story/" + tag},
                             {"chapters", 3},
                             {"title", "Test"}};
    if (player != "ConvScript") params["camera"] = "intro_camera";
    return {scene, "chat/chat_scene.json", params};
}

inline headless::HostOptions withFixture(
    const engine::SceneSource& scene, int width = 1080, int height = 1920,
    engine::HouseAds::Fill ads = engine::HouseAds::Fill::Fill) {
    headless::HostOptions o;
    o.ads = ads;
    o.extraScenes.push_back(scene);
    o.screenWidth = width;
    o.screenHeight = height;
    return o;
}

inline void saveLanguage(headless::Host& host, int lang) {
    state::SaveStore(host.saves(), host.log())
        .save(nrbf::MainSettingSave{.langSetting = lang, .soundSetting = 2, .bgmSetting = 3});
}

// Writes the chapter keys and the language, then starts the scene.
inline bool openChapter(headless::Host& host, const std::string& scene, const std::string& key,
                        int number, int lang) {
    saveLanguage(host, lang);
    host.prefs().setString("convochar", key);
    host.prefs().setInt("convostory", number);
    return host.start(scene);
}

// The same, past the chapter's title card: the chat is read from its first bubble.
inline bool startChapter(headless::Host& host, const std::string& scene, const std::string& key,
                         int number, int lang) {
    if (!openChapter(host, scene, key, number, lang)) return false;
    return !host.object("chat_title_card") ||
           host.press("chat_title_card", "TitleCard.close").empty();
}

inline std::string logText(headless::Host& host) {
    std::string out;
    for (const auto& l : host.log().lines)
        out += l + "\n";
    return out;
}

inline ConversationPlayer& player(headless::Host& host) {
    return *host.object("Main Camera")->get<ConversationPlayer>();
}

// The shown bubbles of the chapter on screen.
inline int bubblesShown(headless::Host& host) {
    engine::GameObject* chapter = player(host).chapterShown();
    if (!chapter || !chapter->child(0)) return 0;
    int n = 0;
    for (const engine::GameObject* b : chapter->child(0)->children())
        n += b->activeSelf() ? 1 : 0;
    return n;
}

inline bool exitShown(headless::Host& host) {
    return host.object("btnexit")->localScale().x == 3;
}

// Taps (as a finger does) until the exit button shows; returns the taps it took, or -1.
inline int playToEnd(headless::Host& host, int maxTaps = 40) {
    for (int taps = 0; taps <= maxTaps; ++taps) {
        if (exitShown(host)) return taps;
        if (!host.tap("chatblocker").empty()) return -1;
        host.seconds(0.6);
    }
    return -1;
}

// Leaves a chapter scene for the café the way a player does: a stand-in's button, or the chat
// read to its end, the exit button and the advert it brings. Returns "" or why it could not.
inline std::string leaveChapter(headless::Host& host) {
    if (host.object("btn_next")) return host.tap("btn_next");
    if (!host.object("btnexit")) return "no chapter scene";
    if (playToEnd(host, 60) < 0) return "the chapter did not end";
    std::string tapped = host.tap("btnexit");
    // The interstitial on the way out closes by itself.
    host.frames(1);
    for (int f = 0; f < 600 && host.ads().isShowing(engine::AdKind::Interstitial); ++f)
        host.frames(1);
    return tapped;
}

}  // namespace chattest
