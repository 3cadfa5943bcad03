// The tutorial's words in the chosen language: `tutorialTranslator` puts the twelve hint texts
// (written in the scene, in both languages) on the labels `tutor1` to `tutor12`, and
// `tutorialpic` gives the three page pictures their English or Indonesian drawing. Without a
// settings file both are English.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"

class tutorialTranslator : public engine::Component {
  public:
    static constexpr int kHints = 12;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    std::array<engine::Text*, kHints> labels{};  // tutor1 ... tutor12
    std::vector<std::string> english, indonesian;
};

class tutorialpic : public engine::Component {
  public:
    static constexpr int kPages = 3;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    std::array<engine::GameObject*, kPages> pages{};  // tutorial1 ... tutorial3
};
