// The serving counter as the kitchen shows it: the café model's six slots drawn on "foodserve1"
// .. "foodserve6" with their count labels, after every change. The rules of the counter and its
// placement queue are the model's (cafe/counter.h).
#include "cafe/model_of.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "kitchen/kitchen_script.h"

namespace {

constexpr const char* kEmptySprite = "baloon";
constexpr const char* kNoFood = "plate";  // for a saved food name that no picture has
constexpr engine::Vec3 kReadySize{KitchenScript::kReadyScale, KitchenScript::kReadyScale, 1};
constexpr engine::Vec3 kCookingSize{0, 0, 1};

}  // namespace

cafe::Counter& KitchenScript::counter() const {
    return cafe::modelOf(*this).counter();
}

void KitchenScript::findCounter() {
    for (int i = 0; i < kSlots; ++i) {
        const std::string n = std::to_string(i + 1);
        ObjFoodServe[i] = named("foodserve" + n);
        engine::GameObject* label = named("countFoodServe" + n);
        ObjTxtFoodServe[i] = label ? label->get<engine::Text>() : nullptr;
    }
}

// A slot on show holds its food, drawn at full size once its first cooking has landed; an empty
// one keeps the empty balloon. A food name can come from a save, so its picture is checked (a
// name no picture has shows an empty plate) each time the slot's food changes.
void KitchenScript::showCounter() {
    for (int s = 0; s < kSlots; ++s) {
        const cafe::CounterSlot& slot = counter().slot(s);
        if (engine::GameObject* o = ObjFoodServe[s]) {
            o->setActive(slot.shown);
            if (slot.food.empty())
                engine::setPicture(*o, kEmptySprite);
            else if (slot.food != drawnFood_[s])
                engine::setPictureFrom(*this, *o, slot.food, kNoFood, "the counter save");
            drawnFood_[s] = slot.food;
            o->setLocalScale(slot.ready ? kReadySize : kCookingSize);
        }
        if (engine::Text* label = ObjTxtFoodServe[s]) {
            const std::string count = std::to_string(slot.portions);
            if (label->text != count) label->text = count;
        }
    }
}

int KitchenScript::checkActiveTable() const {
    const cafe::RoomUpgrades& room = cafe::modelOf(*this).roomUpgrades();
    if (room.has(cafe::kSecondBarTable)) return 6;
    if (room.has(cafe::kBarTable)) return 4;
    return 2;
}

int KitchenScript::checkActiveServe(const std::string& food) const {
    counter().setUsableSlots(checkActiveTable());
    return counter().hasRoomFor(food) ? 1 : 0;
}

void KitchenScript::receiveOrder(std::string order) {
    playSound();
    counter().place(order);
}

void KitchenScript::establisihOrder(const std::string& food) {
    counter().land(food);
    setStoryFlag(food);
}

void KitchenScript::setStoryFlag(const std::string& food) {
    const cafe::FoodInfo* f = cafe::findFood(food);
    if (!f || f->storyFlag == 0) return;
    if (food == "brown sugar tea") log().line("BROWN SUGAR TEA LOCK");
    const std::string call =
        f->storyFlag == 1 ? "CharacterScript.setUnlock1" : "CharacterScript.setUnlock2";
    engine::callOperation(named("Main Camera"), call, std::string(f->storyCharacter));
}

std::vector<std::string> KitchenScript::checkavailableFood() const {
    return cafe::modelOf(*this).foodsOnOffer();
}

bool KitchenScript::GetFood(const std::string& food) {
    return counter().take(food);
}

std::vector<int> KitchenScript::getIndexFood() const {
    return counter().placementSlots();
}

std::vector<int> KitchenScript::getTypeFood() const {
    return counter().placementTypes();
}

const std::vector<std::string>& KitchenScript::activeFoods() const {
    return counter().activeFoods();
}

void KitchenScript::SaveFood() {
    counter().save();
}

nrbf::SaveFood KitchenScript::CreateFoodObject() const {
    return counter().record();
}
