#include "story/conversation_player.h"

#include <string>

#include "audio/fill_bar_sound.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/widgets.h"
#include "menu/scene_loading.h"
#include "state/settings.h"
#include "story/chapter_stage.h"
#include "story/chat_bubble.h"

namespace {

constexpr size_t kClickSource = 0;
constexpr size_t kBubbleSource = 1;
constexpr size_t kMusicSource = 2;
constexpr float kSlideDepth = 112;
constexpr float kSlideStep = 15;
constexpr double kStepWait = 0.01;
constexpr double kTapLock = 0.5;
constexpr engine::Vec3 kExitShown{3, 3, 1};

void disableButton(engine::GameObject* o) {
    if (!o) return;
    if (auto* b = o->get<engine::Button>()) b->interactable = false;
}

}  // namespace

void ConversationPlayer::readFields(engine::FieldReader& f) {
    f.component("stage", stage);
}

void ConversationPlayer::onCreate() {
    LoadSetting();
    playBgm();
    shown_ = chooseChapter();
    panelConv = shown_ ? shown_->child(0) : nullptr;
    if (c == 1) collectBubbles();
    for (engine::GameObject* b : convBubble) {
        b->setActive(false);
        disableButton(b);
        disableButton(b->child(0));
    }
    if (auto* exit = find("btnexit")) exit->setLocalScale({0, 0, 0});
    child = 0;
    ActivatingBubble(child);
}

void ConversationPlayer::collectBubbles() {
    if (panelConv)
        for (engine::GameObject* b : panelConv->children())
            convBubble.push_back(b);
    c = 0;
}

engine::GameObject* ConversationPlayer::chapterShown() const {
    return shown_;
}

// A finger gives a touch and a pointer press in the same frame; `toogle` is set before the
// bubble is shown, so they advance the chat once.
void ConversationPlayer::onUpdate() {
    for (int i = 0; i < input().touchesBegan(); ++i)
        if (toogle == 0) {
            toogle = 1;
            log().line("Tap");
            ActivatingBubble(child);
        }
    if (input().pointerPressed() && toogle == 0) {
        toogle = 1;
        log().line("Click");
        ActivatingBubble(child);
    }
}

void ConversationPlayer::ActivatingBubble(int index) {
    if (index >= 0 && static_cast<size_t>(index) < convBubble.size()) {
        convBubble[index]->setActive(true);
        if (auto* bubble = convBubble[index]->get<ChatBubble>(); bubble && stage)
            stage->show(bubble->backdrop);
        playBubble();
        ++child;
        DisableClick();
        return;
    }
    finished_ = true;
    setPanelOffset(xscale, bscale);
    if (auto* exit = find("btnexit")) exit->setLocalScale(kExitShown);
    if (auto* blocker = find("chatblocker")) blocker->setActive(false);
}

void ConversationPlayer::setPanelOffset(float x, float y) {
    if (panelConv && panelConv->rect()) panelConv->rect()->offsetMin = {x, y};
}

void ConversationPlayer::DisableClick() {
    if (panelConv && panelConv->rect()) {
        xscale = panelConv->rect()->offsetMin.x;
        bscale = panelConv->rect()->offsetMin.y;
    }
    bscale1 = bscale - kSlideDepth;
    setPanelOffset(xscale, bscale1);
    ScaleBaloon();
    after(kTapLock, [this] { toogle = 0; });
}

void ConversationPlayer::ScaleBaloon() {
    after(kStepWait, [this] {
        bscale1 += kSlideStep;
        setPanelOffset(xscale, bscale1);
        if (bscale1 < bscale) ScaleBaloon();
    });
}

void ConversationPlayer::LoadSetting() {
    const state::Settings s = state::loadSettings(*this, state::kQuietLoad);
    lang = s.lang;
    sound = s.sound;
    bgm = s.bgm;
}

engine::AudioSource* ConversationPlayer::source(size_t position) const {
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
    leaving_ = true;
    menu::startLoadingSequence(*this, scene);
}
