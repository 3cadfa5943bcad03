// The fixed words of a label in both languages, set in the scene: at creation, and again
// whenever the café's options panel closes, the label shows the words of the chosen language.
// A label that a component rewrites itself is not given one.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/widgets.h"

namespace state {

// Whatever shows words and must follow a language chosen while its scene runs.
class Retranslatable {
  public:
    virtual ~Retranslatable() = default;
    virtual void retranslate() = 0;
};

// Every retranslatable component of the scene, in scene order.
void retranslateAll(const engine::Scene& scene);

}  // namespace state

class LabelWords : public engine::Component, public state::Retranslatable {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override { retranslate(); }
    void retranslate() override;

    engine::Text* label = nullptr;  // the field "label", or the object's own label
    std::string english, indonesian;
};
