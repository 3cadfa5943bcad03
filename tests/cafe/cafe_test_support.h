// Helpers for the tests that play the real café scene "Level1" headless.
#pragma once

#include <gtest/gtest.h>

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

}  // namespace cafetest
