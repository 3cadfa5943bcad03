// The serving counter: six slots, each showing one food and its portions; the placement queue
// says where each cooking in the production queue will land.
//
// A slot counts as taken while it is shown or while a cooking in the placement queue is still
// to land on it. So a slot emptied by customers while another cooking of its food is on the
// way stays that food's slot (hidden until the cooking lands) and is never handed to another
// food, and every accepted request adds exactly one placement, which keeps the placement
// queue and the production queue the same length.
#include <algorithm>

#include "cafe/held_count.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/kitchen_script.h"
#include "state/save_store.h"

namespace {

constexpr const char* kEmptySprite = "baloon";
constexpr const char* kNoFood = "plate";  // for a saved food name that no picture has
constexpr int kSeatBalloons = 12;
constexpr engine::Vec3 kReadySize{KitchenScript::kReadyScale, KitchenScript::kReadyScale, 1};
constexpr engine::Vec3 kCookingSize{0, 0, 1};

int portionsOf(const std::string& food) {
    const cafe::FoodInfo* f = cafe::findFood(food);
    return f ? f->portions : 2;
}

}  // namespace

void KitchenScript::findCounter() {
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i + 1);
        ObjFoodServe[i] = scene().findAny("foodserve" + n);
        engine::GameObject* label = scene().findAny("countFoodServe" + n);
        ObjTxtFoodServe[i] = label ? label->get<engine::Text>() : nullptr;
    }
    for (engine::GameObject* slot : ObjFoodServe)
        if (slot) slot->setActive(false);
}

bool KitchenScript::shown(int slot) const {
    return ObjFoodServe[slot] && ObjFoodServe[slot]->activeSelf();
}

bool KitchenScript::awaited(int slot) const {
    return std::find(queueIndexFood.begin(), queueIndexFood.end(), slot) != queueIndexFood.end();
}

bool KitchenScript::ready(int slot) const {
    return ObjFoodServe[slot] && ObjFoodServe[slot]->localScale().x == kReadyScale;
}

std::string KitchenScript::spriteOf(int slot) const {
    return ObjFoodServe[slot] ? engine::pictureOf(*ObjFoodServe[slot]) : "";
}

int KitchenScript::countOf(int slot) const {
    const engine::Text* t = ObjTxtFoodServe[slot];
    return t ? engine::parseInt(t->text).value_or(0) : 0;
}

void KitchenScript::setCount(int slot, int count) {
    if (ObjTxtFoodServe[slot]) ObjTxtFoodServe[slot]->text = std::to_string(count);
}

void KitchenScript::noteActive(const std::string& food) {
    if (std::find(activateFood.begin(), activateFood.end(), food) == activateFood.end())
        activateFood.push_back(food);
}

void KitchenScript::forgetActive(const std::string& food) {
    auto it = std::find(activateFood.begin(), activateFood.end(), food);
    if (it != activateFood.end()) activateFood.erase(it);
}

int KitchenScript::checkActiveTable() const {
    if (find("table update 1")) return 6;
    if (find("table update")) return 4;
    return 2;
}

int KitchenScript::checkActiveServe(const std::string& food) const {
    int taken = 0;
    for (int s = 0; s < kSlots; ++s)
        if (reserved(s)) ++taken;
    if (taken < checkActiveTable()) return 1;
    for (int s = 0; s < kSlots; ++s)
        if (reserved(s) && spriteOf(s) == food) return 1;
    return 0;
}

void KitchenScript::receiveOrder(std::string order) {
    playSound();
    for (int s = 0; s < kSlots; ++s) {
        if (reserved(s) && spriteOf(s) == order) {
            queueTypeFood.push_back(AddToSlot);
            queueIndexFood.push_back(s);
            noteActive(order);
            return;
        }
    }
    for (int s = 0; s < kSlots; ++s) {
        if (reserved(s) || !ObjFoodServe[s]) continue;
        ObjFoodServe[s]->setActive(true);
        engine::setPicture(*ObjFoodServe[s], order);
        setCount(s, 1);
        noteActive(order);
        queueTypeFood.push_back(NewSlot);
        queueIndexFood.push_back(s);
        ObjFoodServe[s]->setLocalScale(kCookingSize);
        SaveFood();  // the reserved slot's first portion must survive a restart
        return;
    }
}

// After a restart, with `foods` the production queue the placements belong to: slots whose
// first cooking has not landed yet are invisible again, and a slot emptied while more of its
// food was on the way (not in the counter save, which keeps shown slots only) is that food's
// slot again, so a new cooking of the food still joins it.
void KitchenScript::restoreCookingSlots(const std::vector<std::string>& foods) {
    for (size_t i = 0; i < queueTypeFood.size() && i < queueIndexFood.size(); ++i) {
        const int s = queueIndexFood[i];
        if (s < 0 || s >= kSlots || !ObjFoodServe[s]) continue;
        if (queueTypeFood[i] == NewSlot) ObjFoodServe[s]->setLocalScale(kCookingSize);
        if (queueTypeFood[i] == AddToSlot && !shown(s) && i < foods.size()) {
            engine::setPictureFrom(*this, *ObjFoodServe[s], foods[i], kNoFood, "the food queue");
            setCount(s, 0);
            noteActive(foods[i]);
        }
    }
}

void KitchenScript::establisihOrder(const std::string& food) {
    log().line("QUEUETYPEFOOD " + std::to_string(queueTypeFood.size()));
    log().line("FOOD " + food);
    if (queueTypeFood.empty() || queueIndexFood.empty()) return;
    const int type = queueTypeFood.front();
    const int s = queueIndexFood.front();
    queueTypeFood.erase(queueTypeFood.begin());
    queueIndexFood.erase(queueIndexFood.begin());
    if (s >= 0 && s < kSlots && ObjFoodServe[s]) {
        ObjFoodServe[s]->setActive(true);
        engine::setPictureFrom(*this, *ObjFoodServe[s], food, kNoFood, "the food queue");
        if (type == NewSlot) {
            ObjFoodServe[s]->setLocalScale(kReadySize);
            setCount(s, cafe::addToCount(countOf(s), portionsOf(food) - 1));
        } else {
            setCount(s, cafe::addToCount(countOf(s), portionsOf(food)));
        }
        noteActive(food);
    }
    setStoryFlag(food);
    detectduplicate();
    SaveFood();
}

void KitchenScript::setStoryFlag(const std::string& food) {
    const cafe::FoodInfo* f = cafe::findFood(food);
    if (!f || f->storyFlag == 0) return;
    if (food == "brown sugar tea") log().line("BROWN SUGAR TEA LOCK");
    const std::string call =
        f->storyFlag == 1 ? "CharacterScript.setUnlock1" : "CharacterScript.setUnlock2";
    engine::callOperation(scene().findAny("Main Camera"), call, std::string(f->storyCharacter));
}

void KitchenScript::detectduplicate() {
    for (int i = 0; i < kSlots - 1; ++i) {
        if (!shown(i) || !ready(i)) continue;
        for (int j = i + 1; j < kSlots; ++j) {
            if (!shown(j) || !ready(j) || spriteOf(j) != spriteOf(i)) continue;
            log().line("DUPLICATE AT " + std::to_string(i) + " WITH " + std::to_string(j) +
                       "food " + spriteOf(i) + " and " + spriteOf(j));
            setCount(i, cafe::addToCount(countOf(i), countOf(j)));
            engine::setPicture(*ObjFoodServe[j], kEmptySprite);
            setCount(j, 0);
            ObjFoodServe[j]->setActive(false);
        }
    }
}

// The twelve seat balloons "baloon1".."baloon12", shown or hidden: the list the café floor's
// getActiveBaloon gives. A balloon's first child shows what its customer asks for.
std::vector<engine::GameObject*> KitchenScript::seatBalloons() const {
    std::vector<engine::GameObject*> balloons;
    for (int k = 1; k <= kSeatBalloons; ++k)
        if (engine::GameObject* b = scene().findAny("baloon" + std::to_string(k)))
            balloons.push_back(b);
    return balloons;
}

// The foods a new order may name: those on the counter with more portions than seat balloons
// already asking for them.
std::vector<std::string> KitchenScript::checkavailableFood() const {
    std::vector<std::pair<std::string, int>> offered;
    for (int s = 0; s < kSlots; ++s)
        if (shown(s) && ObjFoodServe[s]->localScale().x > 0.1f)
            offered.emplace_back(spriteOf(s), countOf(s));
    for (engine::GameObject* balloon : seatBalloons()) {
        engine::GameObject* request = balloon ? balloon->child(0) : nullptr;
        if (!request) continue;
        const std::string asked = engine::pictureOf(*request);
        for (auto& [food, count] : offered)
            if (food == asked) --count;
    }
    std::vector<std::string> out;
    for (const auto& [food, count] : offered)
        if (count > 0) out.push_back(food);
    return out;
}

bool KitchenScript::GetFood(const std::string& food) {
    for (int s = 0; s < kSlots; ++s) {
        if (!shown(s) || spriteOf(s) != food || !ready(s)) continue;
        const int left = countOf(s) - 1;
        setCount(s, left);
        if (left <= 0) {
            ObjFoodServe[s]->setActive(false);
            if (!awaited(s)) {
                engine::setPicture(*ObjFoodServe[s], kEmptySprite);
                forgetActive(food);
            }
        }
        SaveFood();
        return true;
    }
    return false;
}

nrbf::SaveFood KitchenScript::CreateFoodObject() const {
    std::vector<std::optional<std::string>> names, counts;
    std::vector<std::int32_t> indexes;
    for (int s = 0; s < kSlots; ++s) {
        if (!shown(s)) continue;
        names.emplace_back(spriteOf(s));
        counts.emplace_back(std::to_string(countOf(s)));
        indexes.push_back(s);
    }
    return {.foodName = names, .foodCount = counts, .indexFood = indexes};
}

void KitchenScript::SaveFood() {
    state::SaveStore(*this).save(CreateFoodObject());
}

void KitchenScript::LoadFood() {
    auto record = state::SaveStore(*this).load<nrbf::SaveFood>();
    if (!record || !record->foodName || !record->foodCount || !record->indexFood) return;
    const size_t n =
        std::min({record->foodName->size(), record->foodCount->size(), record->indexFood->size()});
    for (size_t i = 0; i < n; ++i) {
        const int s = (*record->indexFood)[i];
        if (s < 0 || s >= kSlots || !ObjFoodServe[s]) continue;
        const std::string food = (*record->foodName)[i].value_or("");
        ObjFoodServe[s]->setActive(true);
        engine::setPictureFrom(*this, *ObjFoodServe[s], food, kNoFood, "the counter save");
        const int count = engine::parseInt((*record->foodCount)[i].value_or("0")).value_or(0);
        setCount(s, cafe::holdLoaded(count, "Counter portions of " + food, log()));
        noteActive(food);
    }
}
