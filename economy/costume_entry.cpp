/*
 * The entry keeps no purchase state of its own: each frame it asks the wallet and the bought items
 * and sets the controls and the label from the answers. A purchase therefore shows on the next
 * frame without a notification.
 */
#include "economy/costume_entry.h"

#include "cafe/model_of.h"
#include "engine/fields.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/bought_items.h"
#include "state/settings.h"

namespace economy {

namespace {

// These are positions among the entry's children, so reordering them in the scene would switch the
// wrong objects.
constexpr size_t kUseControl = 2;
constexpr size_t kBuyButton = 3;

}  // namespace

// Costume 2 gives the item "costume2_buy" and the label "txtcostume2".
CostumeEntry::CostumeEntry(int costume)
    : item_("costume" + std::to_string(costume) + "_buy"),
      labelName_("txtcostume" + std::to_string(costume)) {}

void CostumeEntry::readFields(engine::FieldReader& f) {
    f.field("buy", buyWord);
    f.field("used", usedWord);
    f.field("buyId", buyWordId);
    f.field("usedId", usedWordId);
}

void CostumeEntry::onCreate() {
    if (engine::GameObject* o = named(labelName_)) label = o->get<engine::Text>();
    retranslate();
}

void CostumeEntry::retranslate() {
    // Kept in a field so that onUpdate need not load the settings every frame.
    lang = state::loadSettings(*this, state::kQuietLoad).lang;
}

void CostumeEntry::onUpdate() {
    const int balance = cafe::modelOf(*this).wallet().premium();
    const bool bought = kitchen::isBought(*this, item_);
    if (engine::GameObject* buy = gameObject().child(kBuyButton))
        buy->setActive(balance > kPremiumAbove && !bought);
    if (engine::GameObject* use = gameObject().child(kUseControl)) use->setActive(bought);
    if (label) {
        const bool english = lang == state::kEnglish;
        label->text = bought ? (english ? usedWord : usedWordId) : (english ? buyWord : buyWordId);
    }
}

}  // namespace economy

namespace {

// The number is pasted into the class name, so it must be a plain literal: 2 makes costume2script.
#define MARUBEL_COSTUME_ENTRY(n)                              \
    class costume##n##script : public economy::CostumeEntry { \
      public:                                                 \
        costume##n##script() : CostumeEntry(n) {}             \
    };                                                        \
    MARUBEL_COMPONENT(costume##n##script)

MARUBEL_COSTUME_ENTRY(2);
MARUBEL_COSTUME_ENTRY(3);

}  // namespace
