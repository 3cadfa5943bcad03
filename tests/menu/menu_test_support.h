#pragma once

// Helpers for driving the real menu and the small test scenes of tests/menu/scenes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/layout.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "headless/host.h"
#include "state/nrbf/records.h"
#include "state/version_checker.h"

namespace menutest {

inline headless::HostOptions options(const std::string& dataDir = "") {
    headless::HostOptions o;
    o.dataDir = dataDir;
    o.clockStart = engine::DateTime::fromCivil(2026, 1, 1, 12, 0, 0);
    return o;
}

// The test scenes: translators, café options, sound boards.
inline headless::HostOptions testSceneOptions(const std::string& dataDir = "") {
    headless::HostOptions o = options(dataDir);
    o.resourceDir = std::string(MARUBEL_TEST_DATA) + "/../menu";
    return o;
}

// A data directory shared by several starts of the game; removed at the end.
class DataDir {
  public:
    DataDir() : path_(headless::makeTempDir("marubel-menu-test")) {}
    explicit DataDir(const std::string& stem) : path_(headless::makeTempDir(stem)) {}
    ~DataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

template <class R>
void writeRecord(headless::Host& host, const R& record) {
    const auto bytes = nrbf::encode(record);
    ASSERT_TRUE(host.saves().write(std::string(R::fileName), bytes));
}

inline void writeMarker(headless::Host& host) {
    ASSERT_TRUE(host.saves().write(std::string(state::kVersionMarker), {}));
}

inline void writeSettings(headless::Host& host, int lang, int sound, int bgm) {
    writeRecord(
        host, nrbf::MainSettingSave{.langSetting = lang, .soundSetting = sound, .bgmSetting = bgm});
}

inline std::optional<nrbf::MainSettingSave> savedSettings(headless::Host& host) {
    auto bytes = host.saves().read(std::string(nrbf::MainSettingSave::fileName));
    if (!bytes) return std::nullopt;
    return nrbf::decode<nrbf::MainSettingSave>(*bytes);
}

inline engine::Color normalColor(headless::Host& host, const std::string& button) {
    engine::GameObject* o = host.object(button);
    return o && o->get<engine::Button>() ? o->get<engine::Button>()->colors.normal
                                         : engine::Color{};
}

inline const engine::Color kRed{1, 0, 0, 1};
inline const engine::Color kGray{0.5f, 0.5f, 0.5f, 1};

inline bool sameColor(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Every voice started with this clip, in order.
inline std::vector<engine::RecordingAudio::Voice> voicesOf(headless::Host& host,
                                                           const std::string& clip) {
    std::vector<engine::RecordingAudio::Voice> out;
    for (const auto& v : host.audio().voices)
        if (v.clip == clip) out.push_back(v);
    return out;
}

inline size_t logLinesWith(headless::Host& host, const std::string& text) {
    size_t n = 0;
    for (const auto& line : host.log().lines)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

inline std::string layerOf(headless::Host& host, const std::string& name) {
    engine::GameObject* o = host.object(name);
    return o ? o->effectiveLayer() : "(missing)";
}

// Why a finger could not press the object now, or "" when it could.
inline std::string whyNotTappable(headless::Host& host, const std::string& name) {
    engine::GameObject* o = host.object(name);
    if (!o) return "missing";
    return engine::tapPointFor(host.scene(), host.game().viewport(), *o).problem;
}

// Runs frames until the scene changes (at most `limit`); returns the frames it took.
inline int framesUntilSceneChanges(headless::Host& host, int limit = 30) {
    const std::string from = host.sceneName();
    for (int n = 1; n <= limit; ++n) {
        host.frames(1);
        if (host.sceneName() != from) return n;
    }
    return -1;
}

}  // namespace menutest
