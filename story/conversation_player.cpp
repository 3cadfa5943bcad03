/*
 * Plays one chapter as a list of bubbles revealed one at a time. Creation loads the settings, lets
 * the subclass choose the chapter, hides its bubbles and shows the first; after that, taps and the
 * back key drive it. The shared state is child, the index of the next bubble: ActivatingBubble
 * moves it on, and a call that finds no bubble at that index ends the chapter through finish. The
 * panel's position is worked out afresh on each update from its rest, the slide and the back-log's
 * scroll.
 */
#include "story/conversation_player.h"

#include <algorithm>
#include <string>

#include "audio/fill_bar_sound.h"
#include "engine/back_closes.h"
#include "engine/fields.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "menu/scene_loading.h"
#include "state/settings.h"
#include "story/backlog_scroll.h"
#include "story/chapter_info.h"
#include "story/chapter_leave.h"
#include "story/chapter_stage.h"
#include "story/chat_bubble.h"
#include "story/title_card.h"

namespace {

constexpr size_t kClickSource = 0;
constexpr size_t kBubbleSource = 1;
constexpr size_t kMusicSource = 2;
constexpr float kSlideDepth = 112;
constexpr float kSlideStep = 15;  // a frame
constexpr engine::Vec3 kExitShown{3, 3, 1};

// Accepts null and objects without a button, so callers need not check either case.
void disableButton(engine::GameObject* o) {
    if (!o) return;
    if (auto* b = o->get<engine::Button>()) b->interactable = false;
}

}  // namespace

void ConversationPlayer::readFields(engine::FieldReader& f) {
    f.component("stage", stage_);
    f.component("titleCard", titleCard_);
    f.component("backlog", backlog_);
    f.component("leave", leave_);
    f.object("exitButton", exitButton_);
    f.object("blocker", blocker_);
}

void ConversationPlayer::onCreate() {
    // The music volume and the title card's language come from these settings, so they must be
    // loaded before playBgm and the card's opening.
    LoadSetting();
    playBgm();
    shown_ = chooseChapter();
    panelConv = shown_ ? shown_->child(0) : nullptr;
    // The rest is read before placePanel first runs. Later positions are computed from these
    // stored values, not from the current offset, so slides do not pile up.
    if (panelConv && panelConv->rect()) {
        restX_ = panelConv->rect()->offsetMin.x;
        restY_ = panelConv->rect()->offsetMin.y;
    }
    collectBubbles();
    for (engine::GameObject* b : convBubble) {
        b->setActive(false);
        disableButton(b);
        disableButton(b->child(0));
    }
    // Scaled away before the first bubble is asked for: a chapter without bubbles finishes inside
    // ActivatingBubble below, and the button must then stay visible.
    if (exitButton_) exitButton_->setLocalScale({0, 0, 0});
    if (titleCard_) {
        const auto* info = shown_ ? shown_->get<ChapterInfo>() : nullptr;
        if (info) titleCard_->open(*info, lang);
    }
    child = 0;
    ActivatingBubble(child);
    // The first bubble waits in its place under the title card.
    slide_ = 0;
    placePanel();
}

void ConversationPlayer::collectBubbles() {
    convBubble.clear();
    if (panelConv)
        for (engine::GameObject* b : panelConv->children())
            convBubble.push_back(b);
}

engine::GameObject* ConversationPlayer::chapterShown() const {
    return shown_;
}

engine::GameObject* ConversationPlayer::newestBubble() const {
    // child already points past the bubble last shown: with child at 3 the newest is index 2, and
    // at 0 there is none yet.
    return child > 0 && static_cast<size_t>(child) <= convBubble.size() ? convBubble[child - 1]
                                                                        : nullptr;
}

bool ConversationPlayer::reading() const {
    return !(titleCard_ && titleCard_->isOpen()) && !(leave_ && leave_->isOpen());
}

bool ConversationPlayer::waitingForTap() const {
    // Stays true while the last bubble is in view, since finished_ is set only by the advance
    // after it.
    return !finished_ && !sliding() && reading() && !(backlog_ && backlog_->scrolledBack());
}

void ConversationPlayer::onUpdate() {
    // Counts up to zero and is capped there: from -112 in steps of 15 the slide stands at -7 after
    // seven updates and at rest after the eighth.
    if (slide_ < 0) slide_ = std::min(0.0f, slide_ + kSlideStep);
    placePanel();
    const bool held = input().backHeld();
    // Acts only on the update where the key goes down, so holding it does not open the leave
    // dialog and then press back on it again.
    if (held && !backWasHeld_) onBackKey();
    backWasHeld_ = held;
}

// The panel rests at its scene position, lower while a bubble slides in, and lower still by
// what the back-log is scrolled back (older bubbles come down into view).
void ConversationPlayer::placePanel() {
    if (!panelConv || !panelConv->rect()) return;
    const float back = backlog_ ? backlog_->scroll() : 0;
    panelConv->rect()->offsetMin = {restX_, restY_ + slide_ - back};
}

void ConversationPlayer::tapScreen() {
    log().line("Tap");
    // One tap does one thing, the first that applies: the card goes before the reading check,
    // which would otherwise swallow the tap that should close it.
    if (titleCard_ && titleCard_->isOpen()) return titleCard_->close();
    if (!reading() || finished_) return;
    if (backlog_ && backlog_->scrolledBack()) return backlog_->toNewest();
    if (sliding()) {
        slide_ = 0;
        return;
    }
    advance();
}

void ConversationPlayer::advance() {
    if (finished_) return;
    ActivatingBubble(child);
}

void ConversationPlayer::ActivatingBubble(int index) {
    if (index >= 0 && static_cast<size_t>(index) < convBubble.size()) {
        convBubble[index]->setActive(true);
        if (auto* bubble = convBubble[index]->get<ChatBubble>(); bubble && stage_)
            stage_->show(bubble->backdrop);
        playBubble();
        ++child;
        if (backlog_) backlog_->toNewest();
        slide_ = -kSlideDepth;
        // Applies the lowered start at once instead of leaving the panel at its old position until
        // the next update.
        placePanel();
        return;
    }
    finish();
}

void ConversationPlayer::finish() {
    finished_ = true;
    slide_ = 0;
    placePanel();
    if (exitButton_) exitButton_->setLocalScale(kExitShown);
    if (blocker_) blocker_->setActive(false);
}

// The back key closes the front-most panel that takes it (the leave dialog's "keep reading");
// otherwise it asks to leave, as the close button does.
void ConversationPlayer::onBackKey() {
    if (engine::pressBackOnFrontPanel(scene())) return;
    askToLeave();
}

void ConversationPlayer::askToLeave() {
    if (leaving_) return;
    if (finished_) return exitScene();
    if (!offersLeaving() || !leave_) return;
    playSound();
    leave_->open();
}

void ConversationPlayer::LoadSetting() {
    const state::Settings s = state::loadSettings(*this, state::kQuietLoad);
    lang = s.lang;
    sound = s.sound;
    bgm = s.bgm;
}

engine::AudioSource* ConversationPlayer::source(size_t position) const {
    // Positions count the audio sources on this object in the order returned; a missing one gives
    // null, and the sound is skipped.
    auto sources = gameObject().getAll<engine::AudioSource>();
    return position < sources.size() ? sources[position] : nullptr;
}

void ConversationPlayer::playSound() {
    if (auto* s = source(kClickSource)) s->playOneShot(s->clip, state::volumeForStep(sound));
}

void ConversationPlayer::playBubble() {
    if (auto* s = source(kBubbleSource)) s->playOneShot(s->clip, state::volumeForStep(sound));
}

void ConversationPlayer::playBgm() {
    if (auto* s = source(kMusicSource)) {
        s->setVolume(state::volumeForStep(bgm));
        s->play();
    }
}

void ConversationPlayer::leaveFor(const char* scene) {
    if (leaving_) return;
    // Never cleared again, so repeated presses while the next scene loads start no second
    // sequence.
    leaving_ = true;
    menu::startLoadingSequence(*this, scene);
}
