// Food experience and levels: a point for every accepted cooking, the level and progress
// labels of the kitchen list, a banner for each new level, the save "/foodexpsave.save".
#include <algorithm>
#include <cctype>

#include "cafe/held_count.h"
#include "cafe/model_of.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/food_level.h"
#include "kitchen/kitchen_script.h"
#include "state/save_store.h"
#include "state/settings.h"
#include "ui/notif_script.h"

namespace {

constexpr size_t kLevelLabel = 4, kProgressLabel = 5;
constexpr double kReorderDelay = 0.5;

int number(const std::string& text) {
    return engine::parseInt(text).value_or(0);
}

engine::Text* labelAt(engine::GameObject* entry, size_t index) {
    engine::GameObject* child = entry ? entry->child(index) : nullptr;
    return child ? child->get<engine::Text>() : nullptr;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string textAt(const nrbf::Texts& list, size_t i, const std::string& fallback) {
    if (!list || i >= list->size() || !(*list)[i]) return fallback;
    return *(*list)[i];
}

std::optional<std::vector<std::optional<std::string>>> column(
    const std::array<KitchenScript::FoodRow, cafe::kFoodCount>& rows,
    std::string KitchenScript::FoodRow::*field) {
    std::vector<std::optional<std::string>> out;
    for (const auto& row : rows)
        out.emplace_back(row.*field);
    return out;
}

}  // namespace

void KitchenScript::updateFoodExp(std::string food) {
    for (int i = 0; i < cafe::kFoodCount; ++i) {
        FoodRow& row = foodindex[i];
        if (row.name != food) continue;
        const int exp = cafe::addToCount(number(row.exp), 1);
        const int level = kitchen::foodLevelForExp(exp);
        row.exp = std::to_string(exp);
        row.level = std::to_string(level);
        if (level >= 2 && number(row.notif) < level) {
            announceLevel(i, level);
            row.notif = std::to_string(level);
        }
        writeLevelLabels(i);
    }
    SaveFoodExp();
    after(kReorderDelay, [this] { checkallorder(); });
}

void KitchenScript::announceLevel(int index, int level) {
    NotifScript* banner = canvasnotif ? canvasnotif->get<NotifScript>() : nullptr;
    const std::string name = getnameoffood(index);
    if (!banner) return;
    banner->receiveNotification(
        banner->phrase("food_level_title", lang),
        upper(name) + banner->phrase("food_level_content", lang) + std::to_string(level),
        std::string(cafe::kFoods[index].id));
}

int KitchenScript::checkLevelofFood(const std::string& food) const {
    const auto index = cafe::foodIndex(food);
    return index ? levelOfFood(*index) : 0;
}

int KitchenScript::levelOfFood(int index) const {
    if (index < 0 || index >= cafe::kFoodCount || !ObjFoodName[index]) return 0;
    return number(foodindex[index].level);
}

void KitchenScript::writeLevelLabels(int index) {
    const int exp = number(foodindex[index].exp);
    const kitchen::LevelWords words = levelWords();
    if (ObjTxtExp[index]) ObjTxtExp[index]->text = kitchen::progressLabel(exp, words);
    if (ObjTxtLevel[index])
        ObjTxtLevel[index]->text = kitchen::levelLabel(number(foodindex[index].level), words);
}

// Saved lists are matched by position; foods past their end keep the initial values, so a save
// written with fewer foods loads without loss.
void KitchenScript::LoadFoodExp() {
    if (auto record = cafe::modelOf(*this).saves().load<nrbf::SaveFoodExp>()) {
        for (size_t i = 0; i < foodindex.size(); ++i) {
            FoodRow& row = foodindex[i];
            row.level = textAt(record->foodLvl, i, row.level);
            row.exp = textAt(record->foodExp, i, row.exp);
            row.notif = textAt(record->foodNotif, i, row.notif);
        }
    }
    initializeFoodList();
    for (int i = 0; i < cafe::kFoodCount; ++i) {
        foodindex[i].exp = std::to_string(cafe::holdLoaded(
            number(foodindex[i].exp), "Experience of " + foodindex[i].name, log()));
        foodindex[i].level = std::to_string(kitchen::foodLevelForExp(number(foodindex[i].exp)));
        writeLevelLabels(i);
    }
}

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
    return {.foodName = column(foodindex, &FoodRow::name),
            .foodLvl = column(foodindex, &FoodRow::level),
            .foodExp = column(foodindex, &FoodRow::exp),
            .foodNotif = column(foodindex, &FoodRow::notif)};
}

void KitchenScript::SaveFoodExp() {
    cafe::modelOf(*this).saves().save(CreateFoodExpObject());
}
