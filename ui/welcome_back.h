// The welcome-back card: when the café opens after at least ten minutes away, it says what
// happened meanwhile, from the sums the café's catch-ups made (cafe::AwayReport): the guests who
// came in and wait at their tables, the foods the kitchen finished from its queue and their
// portions on the counter, the energy that came back. A line shows only what happened; with
// nothing to tell, the card says the café waited quietly. One tap anywhere (or the back key)
// closes it, with a click; it opens with the door bell. Its words come from the scene in both
// languages and follow a language chosen while the café runs.
#pragma once

#include <map>
#include <string>

#include "engine/component.h"
#include "engine/widgets.h"
#include "state/label_words.h"

namespace ui {

class WelcomeBack : public engine::Component, public state::Retranslatable {
  public:
    static constexpr double kAtLeastSeconds = 600;

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;

    void translate();  // words the card in the player's language
    void retranslate() override { translate(); }
    void closeCard();

  private:
    struct Row {
        engine::GameObject* row = nullptr;
        engine::Text* text = nullptr;
    };
    std::string word(const std::string& key, bool english) const;
    std::string awayFor(bool english) const;

    void fitCard(int rows);

    engine::GameObject* card_ = nullptr;
    float heightWithoutRows_ = 0, heightPerRow_ = 0;  // the card grows with the rows it shows
    engine::Text* title_ = nullptr;
    engine::Text* awayLine_ = nullptr;
    engine::Text* tapHint_ = nullptr;
    Row guests_, foods_, energy_, quiet_;
    engine::AudioSource* sound_ = nullptr;
    std::map<std::string, std::pair<std::string, std::string>>
        words_;  // key -> English, Indonesian
    double seconds_ = 0;
    int guestsSeated_ = 0, foodsFinished_ = 0, portions_ = 0, energyRefilled_ = 0;
};

}  // namespace ui
