/*
 * Plays the chapter named by two preferences, a character key and a story number. chooseChapter
 * turns the key into a tag, records what opening this chapter unlocks, then leaves a single
 * chapter object active. An interstitial is requested at the start so that exitScene can try to
 * show it; leaving early skips it.
 */
#include "story/conv_script.h"

#include <array>

#include "engine/registry.h"
#include "engine/scene.h"
#include "state/pref_keys.h"
#include "story/ara_chapters.h"
#include "story/chapter_info.h"

namespace {

// In this order: the first that the character key contains is the chapter's tag.
constexpr std::array<const char*, 8> kGuestTags = {"momo", "evan",   "yuko",  "udin",
                                                   "dona", "stefan", "tania", "alan"};
// Both constants are stored story numbers, one above the chapter number, and are compared before
// chooseChapter subtracts one.
constexpr int kGalleryChapter = 9;  // the guest's chapter 8
constexpr int kEpilogue = 11;

bool contains(const std::string& s, const std::string& part) {
    return s.find(part) != std::string::npos;
}

}  // namespace

engine::GameObject* ConvScript::chooseChapter() {
    namespace key = state::prefkey;
    canvases = findWithTag("canvas1");
    engine::callOperation(named("Main Camera"), "AdsManager.RequestInterstitial");
    convname = prefs().getString(std::string(key::kConvoChar), "");
    convlist = prefs().getInt(std::string(key::kConvoStory), 0);
    log().line("AT CONVO " + convname + " " + std::to_string(lang) + " " +
               std::to_string(convlist));
    // Must run before the decrement below, since findTag tests the stored number.
    findTag();
    // A key that names no story shows no chapter at all, only the way out.
    if (tag_.empty()) hideEveryChapter();
    // An empty tag is found in every name, so this loop hides no canvas then; hideEveryChapter has
    // already hidden the chapters.
    for (engine::GameObject* canvas : canvases)
        if (!contains(canvas->name(), tag_)) canvas->setActive(false);
    convObject = tag_.empty() ? std::vector<engine::GameObject*>{} : findWithTag(tag_);
    --convlist;
    // Key "evan_w_f" with stored number 4 in English gives "chat_evan_3_en".
    const std::string chapter =
        "chat_" + tag_ + "_" + std::to_string(convlist) + "_" + (lang == 1 ? "en" : "id");
    // Every chapter with the tag is switched off, the chosen one included; it is switched on again
    // after the loop.
    for (size_t i = 0; i < convObject.size(); ++i) {
        if (convObject[i]->name() == chapter) pointer = static_cast<int>(i);
        convObject[i]->setActive(false);
    }
    // Without this return, an empty list would be indexed below.
    if (convObject.empty()) return nullptr;
    convObject[pointer]->setActive(true);
    return convObject[pointer];
}

void ConvScript::hideEveryChapter() {
    for (engine::Component* component : scene().components())
        if (dynamic_cast<ChapterInfo*>(component)) component->gameObject().setActive(false);
}

// Turns the character key into a tag and writes the progress flags. They are written as the
// chapter opens, so leaving early does not undo them.
void ConvScript::findTag() {
    namespace key = state::prefkey;
    for (const char* t : kGuestTags)
        if (contains(convname, t)) {
            tag_ = t;
            if (convlist == kGalleryChapter)
                prefs().setString(std::string(key::kGallery), tag_ + "_ch8");
            // Leaves the guest's tag for the café, where catara looks for Ara's chapter about that
            // guest.
            if (convlist == kEpilogue) prefs().setString(std::string(key::kAra), tag_);
            return;
        }
    // Reached only when no guest's tag matched. A key that also lacks "ara" leaves tag_ unset
    // here.
    if (contains(convname, "ara")) {
        tag_ = "ara";
        // Stored numbers 2 to 9 are her chapters 1 to 8; a stored 4 marks chapter 3 as read.
        if (convlist >= 2 && convlist <= 9) {
            // Her chapter n is played as n + 1; it is read once it opens, however it started.
            prefs().setString(std::string(key::kGallery), story::araChapterPicture(convlist - 1));
            story::markAraChapterRead(prefs(), convlist - 1);
        }
    }
}

void ConvScript::exitScene() {
    playSound();
    // When the advert call succeeds, this method does not change the scene itself; otherwise it
    // goes straight back to the café.
    if (engine::callOperation(named("Main Camera"), "AdsManager.ShowInterstitial") ==
        engine::CallResult::Done)
        return;
    log().line("Interstitial is not ready yet");
    backtomaingame();
}

void ConvScript::backtomaingame() {
    leaveFor("Level1");
}

void ConvScript::leaveEarly() {
    playSound();
    backtomaingame();
}

MARUBEL_COMPONENT(ConvScript, t.op("exitScene", &ConvScript::exitScene);
                  t.op("backtomaingame", &ConvScript::backtomaingame);
                  t.op("tapScreen", static_cast<void (ConvScript::*)()>(&ConvScript::tapScreen));
                  t.op("askToLeave",
                       static_cast<void (ConvScript::*)()>(&ConvScript::askToLeave)););
