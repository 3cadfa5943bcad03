// The kitchen controller on "Main Camera": the kitchen panel with its list of the 31 foods
// (filters, order, labels, make buttons), the serving counter with its six slots and the
// placement queue, and the food levels. Its parts live in files of their own that share
// this class:
//   kitchen_script.cpp    creation, names and settings, the panel and its filters
//   kitchen_counter.cpp   the serving counter and its save "/foodsave.save"
//   kitchen_levels.cpp    food experience and levels and their save "/foodexpsave.save"
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cafe/counter.h"
#include "cafe/food_catalogue.h"
#include "cafe/food_experience.h"
#include "engine/component.h"
#include "engine/widgets.h"
#include "kitchen/food_filters.h"
#include "kitchen/food_level.h"
#include "state/nrbf/records.h"

class PhraseBook;

class KitchenScript : public engine::Component {
  public:
    static constexpr int kSlots = cafe::kCounterSlots;
    static constexpr float kReadyScale = 0.11f;

    void onCreate() override;
    void onUpdate() override;

    // The panel.
    void EnterKtichen();
    void ExitKitchen();
    void selectedFilter(std::string filter);
    void checkallorder();
    void enableMakeButton();
    void disableMakeButton() {}
    void playSound();
    void LoadSetting();
    std::string getnameoffood(int item);
    void translateFood();

    // The serving counter: the café model's, drawn on the slots after every change.
    cafe::Counter& counter() const;
    int checkActiveServe(const std::string& food) const;
    int checkActiveTable() const;  // the slots the café's tables give: 2, 4 or 6
    void receiveOrder(std::string order);
    void establisihOrder(const std::string& food);
    std::vector<std::string> checkavailableFood() const;
    bool GetFood(const std::string& food);
    std::vector<int> getIndexFood() const;
    std::vector<int> getTypeFood() const;
    const std::vector<std::string>& activeFoods() const;
    void showCounter();
    void SaveFood();
    nrbf::SaveFood CreateFoodObject() const;

    // Food levels: the café model's, on the kitchen list's labels.
    cafe::FoodExperience& foodExperience() const;
    void updateFoodExp(std::string food);
    int checkLevelofFood(const std::string& food) const;
    int levelOfFood(int index) const;  // the same by the food's place in the catalogue
    void LoadFoodExp();
    nrbf::SaveFoodExp CreateFoodExpObject() const;

    // The panel's objects.
    engine::GameObject* thepanel = nullptr;  // "FoodPanel"
    engine::GameObject* canvasnotif = nullptr;
    std::array<engine::GameObject*, kitchen::kFilterButtons.size()> ObjectsFilter{};
    std::vector<std::string> foodName;  // the children of "FoodPanel" at creation
    std::vector<engine::GameObject*> ObjFood;
    // Per catalogue index: the entry, its level label (child 4) and progress label (child 5).
    std::array<engine::GameObject*, cafe::kFoodCount> ObjFoodName{};
    std::array<engine::Text*, cafe::kFoodCount> ObjTxtLevel{};
    std::array<engine::Text*, cafe::kFoodCount> ObjTxtExp{};
    std::vector<engine::AudioSource*> audioSources;
    int lang = 1;
    int sound = 1;

    // The counter: slots "foodserve1".."foodserve6" and their count labels.
    std::array<engine::GameObject*, kSlots> ObjFoodServe{};
    std::array<engine::Text*, kSlots> ObjTxtFoodServe{};

  private:
    const PhraseBook* phrases_ = nullptr;        // the food names and level words
    std::array<std::string, kSlots> drawnFood_;  // the food each slot was last drawn with
    kitchen::LevelWords levelWords() const;

    void findCounter();
    void applyFilter(const std::string& filter);
    void initializeFoodList();
    void writeLevelLabels(int index);
    void announceLevel(int index, int level);
    void setStoryFlag(const std::string& food);
};
