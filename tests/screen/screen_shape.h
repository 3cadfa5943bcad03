// The screen shapes and languages a screen test runs on, and the name each case carries in the
// test's output ("1080x1920_en").
#pragma once

#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace screentest {

struct Shape {
    int width, height;
};

// A case's name from its (shape, language) parameter; language 1 is English, 0 Indonesian.
inline std::string shapeAndLanguageName(
    const ::testing::TestParamInfo<std::tuple<Shape, int>>& info) {
    const Shape s = std::get<0>(info.param);
    return std::to_string(s.width) + "x" + std::to_string(s.height) +
           (std::get<1>(info.param) == 1 ? "_en" : "_id");
}

}  // namespace screentest
