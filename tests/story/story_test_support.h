// Helpers for the story screens of the real café: a saved roster with chosen progress, the
// language, and a look at chapter entries.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/widgets.h"
#include "floor/character_script.h"
#include "tests/cafe/cafe_test_support.h"

namespace storytest {

struct Progress {
    std::string satisfaction = "0";
    std::string counter = "1";
};

// Saves a roster in which the named characters have the given progress, and the language.
inline void saveRoster(headless::Host& host, const std::map<std::string, Progress>& progress,
                       int lang = 1) {
    nrbf::SaveChara record = cafe::newRosterRecord();
    const std::map<std::string, nrbf::Texts*> lists = {
        {"evan", &record.evan},   {"momo", &record.momo}, {"yuko", &record.yuko},
        {"udin", &record.udin},   {"dona", &record.dona}, {"stefan", &record.stefan},
        {"tania", &record.tania}, {"alan", &record.alan}};
    for (const auto& [tag, p] : progress) {
        auto& cells = **lists.at(tag);
        cells[cafe::kSatisfactionCell] = p.satisfaction;
        cells[cafe::kChapterCell] = p.counter;
    }
    ASSERT_TRUE(cafetest::store(host).save(record));
    ASSERT_TRUE(cafetest::store(host).save(
        nrbf::MainSettingSave{.langSetting = lang, .soundSetting = 1, .bgmSetting = 1}));
}

inline std::string entry(const std::string& tag, int n) {
    return tag + "_satisfaction_" + std::to_string(n);
}

inline bool locked(headless::Host& host, const std::string& tag, int n) {
    return host.object(entry(tag, n))->child(1)->activeSelf();
}

inline std::string title(headless::Host& host, const std::string& tag, int n) {
    return host.object(entry(tag, n))->child(0)->get<engine::Text>()->text;
}

inline std::string textOf(headless::Host& host, const std::string& name) {
    return host.object(name)->get<engine::Text>()->text;
}

inline std::string pictureOf(headless::Host& host, const std::string& name) {
    return engine::pictureOf(*host.object(name));
}

}  // namespace storytest
