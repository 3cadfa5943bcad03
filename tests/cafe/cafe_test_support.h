// Helpers for the tests that play the real café scene "Level1" headless.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene.h"
#include "floor/character_script.h"
#include "headless/host.h"
#include "state/save_store.h"

namespace cafetest {

inline const engine::DateTime kNoon = engine::DateTime::fromCivil(2026, 1, 1, 12, 0, 0);

inline headless::HostOptions options(int width = 1080, int height = 1920) {
    headless::HostOptions o;
    o.resourceDir = MARUBEL_TEST_RES;
    o.clockStart = kNoon;
    o.screenWidth = width;
    o.screenHeight = height;
    return o;
}

inline CharacterScript& floorOf(headless::Host& host) {
    return *host.object("Main Camera")->get<CharacterScript>();
}

inline std::string layerOf(headless::Host& host, const std::string& name) {
    engine::GameObject* o = host.object(name);
    return o ? o->layer() : "<no object " + name + ">";
}

inline state::SaveStore store(headless::Host& host) {
    return state::SaveStore(host.saves(), host.log());
}

inline nrbf::Texts list(std::initializer_list<const char*> cells) {
    std::vector<std::optional<std::string>> out;
    for (const char* c : cells)
        out.emplace_back(c);
    return out;
}

// Log lines that begin with `start` (repair lines carry the values they repaired).
inline size_t linesStartingWith(headless::Host& host, const std::string& start) {
    return std::count_if(host.log().lines.begin(), host.log().lines.end(),
                         [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

// A save file as the game wrote it: it reads back through the project's reader, writes out
// again byte for byte, and carries the class name of its file.
template <class R>
R readsBackExactly(headless::Host& host) {
    const std::string name(R::fileName);
    auto bytes = host.saves().read(name);
    EXPECT_TRUE(bytes) << name;
    if (!bytes) return {};
    std::string error;
    auto record = nrbf::decode<R>(*bytes, &error);
    EXPECT_TRUE(record) << name << ": " << error;
    if (!record) return {};
    EXPECT_EQ(nrbf::encode(*record), *bytes) << name;
    EXPECT_EQ(nrbf::recordClassForFile(name), R::className);
    return *record;
}

}  // namespace cafetest
