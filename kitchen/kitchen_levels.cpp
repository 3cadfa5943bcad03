// Food experience and levels as the kitchen shows them: the café model's points and levels on
// the level and progress labels of the kitchen list, and a banner for each new level.
#include <algorithm>
#include <cctype>

#include "cafe/model_of.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/food_level.h"
#include "kitchen/kitchen_script.h"
#include "state/phrase_book.h"
#include "state/settings.h"
#include "ui/notif_script.h"

namespace {

// Child positions inside a list entry; they have to follow the entry's layout in the scene.
constexpr size_t kLevelLabel = 4, kProgressLabel = 5;
constexpr double kReorderDelay = 0.5;

// A missing entry, child or text component gives null, which writeLevelLabels() skips.
engine::Text* labelAt(engine::GameObject* entry, size_t index) {
    engine::GameObject* child = entry ? entry->child(index) : nullptr;
    return child ? child->get<engine::Text>() : nullptr;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

cafe::FoodExperience& KitchenScript::foodExperience() const {
    return cafe::modelOf(*this).foodExperience();
}

void KitchenScript::updateFoodExp(std::string food) {
    // The point is added first, so the labels written below show the new total. A result above 0
    // is the level to announce.
    const int announce = foodExperience().addPoint(food);
    if (const auto index = cafe::foodIndex(food)) {
        if (announce > 0) announceLevel(*index, announce);
        writeLevelLabels(*index);
    }
    // The list is checked again half a second later, not within this call.
    after(kReorderDelay, [this] { checkallorder(); });
}

void KitchenScript::announceLevel(int index, int level) {
    NotifScript* banner = canvasnotif ? canvasnotif->get<NotifScript>() : nullptr;
    if (!banner) return;
    const std::string id(cafe::kFoods[index].id);
    // Builds the title and text for one language; the banner receives both languages, and the
    // food's id with them.
    auto words = [&](int language) -> ui::BannerWords {
        return {banner->phrase("food_level_title", language),
                upper(state::foodName(phrases_, id, language)) +
                    banner->phrase("food_level_content", language) + std::to_string(level)};
    };
    banner->announce(words(state::kEnglish), words(state::kIndonesian), id);
}

int KitchenScript::checkLevelofFood(const std::string& food) const {
    const auto index = cafe::foodIndex(food);
    return index ? levelOfFood(*index) : 0;
}

// A food the kitchen list lacks has no level to offer.
int KitchenScript::levelOfFood(int index) const {
    if (index < 0 || index >= cafe::kFoodCount || !ObjFoodName[index]) return 0;
    return foodExperience().of(index).level;
}

void KitchenScript::writeLevelLabels(int index) {
    const cafe::FoodProgress& food = foodExperience().of(index);
    const kitchen::LevelWords words = levelWords();
    if (ObjTxtExp[index]) ObjTxtExp[index]->text = kitchen::progressLabel(food.exp, words);
    if (ObjTxtLevel[index]) ObjTxtLevel[index]->text = kitchen::levelLabel(food.level, words);
}

void KitchenScript::LoadFoodExp() {
    // Finds the label objects first; without them the loop below would have nothing to write to.
    initializeFoodList();
    for (int i = 0; i < cafe::kFoodCount; ++i)
        writeLevelLabels(i);
}

// Fills two views of the panel: foodName and ObjFood hold every child in panel order, while the
// arrays below follow the catalogue's index. The two orders can differ, so an index from one must
// not be used in the other.
void KitchenScript::initializeFoodList() {
    foodName.clear();
    ObjFood.clear();
    if (!thepanel) return;
    for (engine::GameObject* entry : thepanel->children()) {
        foodName.push_back(entry->name());
        ObjFood.push_back(entry);
    }
    for (int i = 0; i < cafe::kFoodCount; ++i) {
        engine::GameObject* entry = nullptr;
        // The entry's object name must equal the food's id exactly. Without a match the food has
        // no labels and levelOfFood() gives 0.
        for (engine::GameObject* child : thepanel->children())
            if (child->name() == cafe::kFoods[i].id) {
                entry = child;
                break;
            }
        ObjFoodName[i] = entry;
        ObjTxtLevel[i] = labelAt(entry, kLevelLabel);
        ObjTxtExp[i] = labelAt(entry, kProgressLabel);
    }
}

nrbf::SaveFoodExp KitchenScript::CreateFoodExpObject() const {
    return foodExperience().record();
}
