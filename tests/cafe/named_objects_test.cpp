// The objects the game's code names are there: every scene of the game loads and plays a while,
// its buttons' operations are pressed where they lead nowhere else, and no component looked for
// an object its scene lacks (a name misspelt in the code, or an object renamed in a scene only).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene.h"
#include "tests/kitchen/kitchen_test_support.h"

namespace {

std::vector<std::string> gameScenes() {
    std::ifstream in(std::string(MARUBEL_TEST_RES) + "/scenes/index.json");
    const nlohmann::json index = nlohmann::json::parse(in);
    std::vector<std::string> names;
    for (const auto& [name, source] : index["scenes"].items())
        names.push_back(name);
    return names;
}

class NamedObjects : public testing::TestWithParam<std::string> {};

TEST_P(NamedObjects, EveryObjectTheCodeNamesIsInTheScene) {
    headless::Host h(kitchentest::options());
    h.prefs().setString("convochar", "evan_w_f");  // a chapter scene plays its first chapter
    h.prefs().setInt("convostory", 2);
    ASSERT_TRUE(h.start(GetParam()));
    for (double seconds : {1, 30}) {
        h.seconds(seconds);
        if (h.sceneName() != GetParam()) break;  // the scene led on to the next
        EXPECT_EQ(h.scene().missingNames(), std::vector<std::string>{}) << seconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(GameScenes, NamedObjects, testing::ValuesIn(gameScenes()),
                         [](const auto& scene) {
                             std::string name = scene.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
