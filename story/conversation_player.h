// What the three conversation players share: a chapter object whose first child is the
// conversation panel, whose children are the bubbles in reading order. The first bubble shows
// at set-up (under the chapter's title card); each tap on the reading area shows the next with
// the bubble sound and slides the panel up from 112 units below in steps of 15 a frame. A tap
// while a bubble still slides in finishes its slide instead; a tap while the back-log is
// scrolled back brings the newest bubble back instead. When no bubble is left the exit button
// grows to (3, 3, 1) and the blocker goes; later taps do nothing. Each bubble shown puts its
// backdrop on the stage. The player's object carries three audio sources: 0 click, 1 bubble,
// 2 music. Subclasses pick the chapter (`chooseChapter`), say where the exit leads
// (`exitScene`) and whether the chapter may be left before its end (`leaveEarly`).
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"

class BacklogScroll;
class ChapterLeave;
class ChapterStage;
class TitleCard;

class ConversationPlayer : public engine::Component {
  public:
    void readFields(engine::FieldReader& f) override;
    void onCreate() override;
    void onUpdate() override;

    virtual void exitScene() = 0;
    // Whether the close button and the back key may leave the chapter before its end, and the
    // way out they take (after the leave dialog). Leaving keeps what opening the chapter
    // recorded, exactly as reading it to the end does.
    virtual bool offersLeaving() const { return false; }
    virtual void leaveEarly() {}

    void LoadSetting();
    void playSound();
    void playBubble();
    void playBgm();

    // A tap on the reading area (the blocker's button).
    void tapScreen();
    // The close button and the back key: the leave dialog, or the exit once the chapter ended.
    void askToLeave();
    // Shows the next bubble, or ends the chapter when none is left.
    void advance();

    // A tap would show the next bubble now: no slide, no card or dialog, not scrolled back, and
    // bubbles left. The "tap to continue" cue and auto-play wait for it.
    bool waitingForTap() const;
    bool sliding() const { return slide_ < 0; }
    bool finished() const { return finished_; }
    // Nothing covers the chat: no title card, no leave dialog.
    bool reading() const;
    int language() const { return lang; }
    // The chapter object shown, or null when none was found; its panel; the newest bubble.
    engine::GameObject* chapterShown() const;
    engine::GameObject* panel() const { return panelConv; }
    engine::GameObject* newestBubble() const;

  protected:
    // Hides the chapter objects that are not this one's and shows the chosen one; returns it
    // (null if there is none).
    virtual engine::GameObject* chooseChapter() = 0;
    // The click, then a loading sequence to `scene`, once however often the exit is pressed.
    void leaveFor(const char* scene);

    int lang = 1, sound = 1, bgm = 1;
    engine::GameObject* panelConv = nullptr;
    std::vector<engine::GameObject*> convBubble;
    int child = 0;  // the next bubble to show

  private:
    void ActivatingBubble(int index);
    void finish();
    void collectBubbles();
    void placePanel();
    void onBackKey();
    engine::AudioSource* source(size_t position) const;

    ChapterStage* stage_ = nullptr;
    TitleCard* titleCard_ = nullptr;
    BacklogScroll* backlog_ = nullptr;
    ChapterLeave* leave_ = nullptr;
    engine::GameObject* exitButton_ = nullptr;  // shown once the chapter is over
    engine::GameObject* blocker_ = nullptr;     // holds taps off the café until then
    engine::GameObject* shown_ = nullptr;
    float restX_ = 0, restY_ = 0;  // where the panel's bottom edge rests
    float slide_ = 0;              // below the rest while a bubble slides in, canvas units
    bool finished_ = false;
    bool leaving_ = false;
    bool backWasHeld_ = false;
};
