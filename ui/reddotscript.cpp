/*
 * Keeps a lit or dark state for each customer and food row, and shows the dot objects from those
 * states. activate and deactivate change only rows and counts, then save; onUpdate carries the
 * result to the screen. The two main dots follow charcount and foodcount rather than the rows, so
 * code that changes a row must look after its count too.
 */
#include "ui/reddotscript.h"

#include "cafe/food_catalogue.h"
#include "cafe/model_of.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "state/save_store.h"

namespace {

// The save holds states by position, without keys, so the order here decides which customer a
// saved state belongs to; moving a name would hand its state to another.
constexpr std::array<std::string_view, reddotscript::kCustomers> kCustomerKeys = {
    "dot_cust_evan", "dot_cust_momo",   "dot_cust_yuko",  "dot_cust_udin",
    "dot_cust_dona", "dot_cust_stefan", "dot_cust_tania", "dot_cust_alan"};

// Fills dots in row order, with a null where the scene has no such object, so that an index means
// the same row in both lists.
template <size_t N>
void findDots(engine::Scene& scene, std::array<reddotscript::Row, N>& rows,
              std::vector<engine::GameObject*>& dots, int& count) {
    dots.clear();
    for (auto& row : rows) {
        engine::GameObject* dot = scene.findAny(row.key);
        dots.push_back(dot);
        if (row.state == "0") {
            if (dot) dot->setActive(false);
        } else {
            ++count;
        }
    }
}

// Reads as many states as both sides have: a shorter save leaves the later rows as they are, and a
// missing value counts as dark.
template <size_t N>
void loadStates(const nrbf::Texts& saved, std::array<reddotscript::Row, N>& rows, int& count) {
    if (!saved) return;
    for (size_t i = 0; i < N && i < saved->size(); ++i) {
        rows[i].state = (*saved)[i].value_or("0");
        if (rows[i].state == "1") ++count;
    }
}

template <size_t N>
nrbf::Texts statesOf(const std::array<reddotscript::Row, N>& rows) {
    std::vector<std::optional<std::string>> out;
    for (const auto& row : rows)
        out.emplace_back(row.state);
    return out;
}

}  // namespace

reddotscript::reddotscript() {
    for (size_t i = 0; i < kCustomers; ++i)
        notifchar[i].key = kCustomerKeys[i];
    for (size_t i = 0; i < kFoods; ++i)
        notiffood[i].key = "dot_" + std::string(cafe::kFoods[i].id);
}

void reddotscript::onCreate() {
    // Dots may sit on hidden panels, so they are looked up shown or hidden.
    CharNotifMain = named("dot_btnCustomer");
    findDots(scene(), notifchar, notifCharList, charcount);
    engine::setShown(CharNotifMain, charcount != 0);
    FoodNotifMain = named("dot_btnFood");
    findDots(scene(), notiffood, notifFoodList, foodcount);
    engine::setShown(FoodNotifMain, foodcount != 0);
    // Comes after findDots, which counts the rows as they stand; loadStates then adds the lit rows
    // of the save.
    LoadDot();
}

void reddotscript::onUpdate() {
    engine::setShown(CharNotifMain, charcount != 0);
    engine::setShown(FoodNotifMain, foodcount != 0);
    for (size_t i = 0; i < notifCharList.size(); ++i)
        engine::setShown(notifCharList[i], notifchar[i].state != "0");
    for (size_t i = 0; i < notifFoodList.size(); ++i)
        engine::setShown(notifFoodList[i], notiffood[i].state != "0");
}

void reddotscript::activate(std::string item) {
    for (auto& row : notifchar) {
        if (row.key == item && row.state == "0") {
            row.state = "1";
            ++charcount;
        }
    }
    for (auto& row : notiffood) {
        // Unlike a customer, a food already lit counts again: "food" zeroes foodcount while the
        // rows stay lit, and this brings the main dot back.
        if (row.key == item) {
            row.state = "1";
            ++foodcount;
        }
    }
    SaveDot();
}

void reddotscript::deactivate(std::string item) {
    if (item == "food") {
        foodcount = 0;
    } else if (item == "foodopen") {
        for (auto& row : notiffood)
            row.state = "0";
    } else {
        for (auto& row : notifchar) {
            // Only a lit row lowers the count, so clearing the same customer twice takes off one,
            // not two.
            if (row.key == item && row.state == "1") {
                row.state = "0";
                --charcount;
            }
        }
    }
    SaveDot();
}

nrbf::SaveDot reddotscript::CreateSaveDotObject() const {
    return {.foodDot = statesOf(notiffood), .charaDot = statesOf(notifchar)};
}

void reddotscript::SaveDot() {
    cafe::modelOf(*this).saves().save(CreateSaveDotObject());
}

void reddotscript::LoadDot() {
    auto record = cafe::modelOf(*this).saves().load<nrbf::SaveDot>();
    if (!record) return;
    loadStates(record->charaDot, notifchar, charcount);
    loadStates(record->foodDot, notiffood, foodcount);
}

MARUBEL_COMPONENT(reddotscript, t.op("activate", &reddotscript::activate);
                  t.op("deactivate", &reddotscript::deactivate);
                  t.op("SaveDot", &reddotscript::SaveDot);
                  t.op("LoadDot", &reddotscript::LoadDot););
