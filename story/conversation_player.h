// What the three conversation players share: a chapter object whose first child is the
// conversation panel, whose children are the bubbles in reading order. The first bubble shows
// at set-up; each accepted tap shows the next with the bubble sound and slides the panel up
// from 112 units below in steps of 15 every 0.01 s, and accepts the next tap 0.5 s later. When
// no bubble is left the exit button grows to (3, 3, 1) and the blocker goes; later taps do
// nothing. The player's object carries three audio sources: 0 click, 1 bubble, 2 music. Each
// bubble shown puts its backdrop on the stage.
// Subclasses pick the chapter (`chooseChapter`) and say where the exit leads (`exitScene`).
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"

class ChapterStage;

class ConversationPlayer : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;

    virtual void exitScene() = 0;
    void LoadSetting();
    void playSound();
    void playBubble();
    void playBgm();

    // For the "tap to continue" cue: a tap would show the next bubble now.
    bool waitingForTap() const { return toogle == 0 && !finished_; }
    bool finished() const { return finished_; }
    int language() const { return lang; }
    // The chapter object shown, or null when none was found.
    engine::GameObject* chapterShown() const;

  protected:
    // Hides the chapter objects that are not this one's and shows the chosen one; returns it
    // (null if there is none).
    virtual engine::GameObject* chooseChapter() = 0;
    // The click, then a loading sequence to `scene`, once however often the exit is pressed.
    void leaveFor(const char* scene);

    ChapterStage* stage = nullptr;  // the backdrop behind the chat, set in the scene
    int lang = 1, sound = 1, bgm = 1;
    engine::GameObject* panelConv = nullptr;
    std::vector<engine::GameObject*> convBubble;
    int c = 1;
    int child = 0;
    int toogle = 0;
    float bscale = 0;
    float bscale1 = 0;
    float xscale = 0;

  private:
    void ActivatingBubble(int index);
    void DisableClick();
    void ScaleBaloon();
    void collectBubbles();
    void setPanelOffset(float x, float y);
    engine::AudioSource* source(size_t position) const;
    engine::GameObject* shown_ = nullptr;
    bool finished_ = false;
    bool leaving_ = false;
};
