// What the message banner and the unlock banner share: a panel that slides in from the left
// with a chime, stays four seconds in front of the café and goes back behind it.
//
// The banners of a scene take turns in one line: a banner asked for while any banner shows (or
// while earlier ones still wait) waits, and the waiting banners of both kinds follow one
// another in the order they were asked for, each shown its full four seconds. They all use the
// same place on screen, so two never stack over the café.
//
// The first two seconds after the café starts are a warm-up. Banners asked for then (a food
// level reached while away, an unlock found in the first frame) are kept and shown, in order,
// as soon as the warm-up ends, so no announcement is lost.
//
// While a panel carrying the tag "holdWhileOpen" names is open (in front of the café), the line
// waits: no banner starts over the panel's title, rows or close button, and one showing when
// the panel opens goes back and keeps its turn, to be shown in full once the panel closes.
//
// A banner's fixed words are scene data in both languages: the lists "keys", "en" and "id"
// (one entry per word, in the same order), read with `phrase`. A banner asked for carries its
// words in both languages; it shows those of the language chosen when its turn comes, and a
// language chosen while it shows re-words it at once.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"
#include "state/label_words.h"

namespace ui {

class Banner : public engine::Component, public state::Retranslatable {
  public:
    static constexpr float kSlideEnd = 600;  // inset of the shown banner
    static constexpr float kSlideStep = 30;  // inset gained per frame while sliding
    static constexpr double kShowSeconds = 4;
    static constexpr double kWarmUpSeconds = 2;
    static constexpr double kHoldCheckSeconds = 0.1;  // how often a held line looks again
    enum State { WarmingUp = 0, Idle = 1, Showing = 2 };

    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void retranslate() override;

    // The banner's word for `key` in the language `lang` (1 English, 0 Indonesian); the key
    // itself when the scene gives no such word.
    std::string phrase(std::string_view key, int lang) const;

    engine::GameObject* notif = nullptr;  // the panel whose layer shows or hides the banner
    engine::Image* notifImage = nullptr;
    engine::GameObject* slidingPanel = nullptr;
    float positiontransform = 0;
    int timer = WarmingUp;
    engine::AudioSource* source = nullptr;
    std::string clipSound;

    size_t queued() const { return queue_.size(); }
    // Whether a panel with the "holdWhileOpen" tag is open now.
    bool held() const;

  protected:
    struct Entry {
        std::string title, content, image;
        std::string titleId, contentId;  // the Indonesian words
        long turn = 0;                   // place in the scene's line of banners
    };
    // `panelName`: the sliding panel; `ownName`: the banner's object, whose first audio source
    // plays the chime.
    Banner(std::string_view panelName, std::string_view ownName)
        : panelName_(panelName), ownName_(ownName) {}
    void receive(Entry entry);
    virtual void fillLabels(const Entry& entry) {}

  private:
    void show(const Entry& entry);
    void close();
    void slideStep();
    void place(float inset);
    void endWarmUp();
    // The banners of the scene, this one included.
    std::vector<Banner*> line() const;
    // Shows the banner whose turn has come, if none is showing.
    void nextInLine();
    // Looks again, a moment later, whether the line may move on.
    void waitForRelease();
    // While showing: sends the banner back, at the head of the line, when a panel opens.
    void watchForHold();

    std::string_view panelName_, ownName_;
    std::deque<Entry> queue_;
    long lastTurn_ = 0;
    Entry current_;
    engine::SequenceId closing_{}, holdCheck_{}, slide_{};
    std::string holdWhileOpen_;                      // the tag of the panels
    std::vector<const engine::GameObject*> panels_;  // the panels with it
    std::vector<std::string> keys_, english_, indonesian_;
};

}  // namespace ui
