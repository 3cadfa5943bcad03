#include "kitchen/kitchen_words.h"

#include <string>

#include "engine/widgets.h"
#include "kitchen/food_catalogue.h"
#include "state/settings.h"

namespace kitchen {

namespace {

struct Words {
    const char* label;
    const char* english;
    const char* indonesian;
};

constexpr Words kPanelWords[] = {
    {"kitchen_title_label", "Kitchen", "Dapur"},
    {"kitchenall_a_label", "All", "Semua"},
    {"kitchencoffee_a_label", "Coffee", "Kopi"},
    {"kitchencake_a_label", "Cake", "Kue"},
    {"kitchendessert_a_label", "Dessert", "Dessert"},
    {"kitchenfood_a_label", "Food", "Makanan"},
    {"kitchennoncoffee_a_label", "Drinks", "Minuman"},
    {"cannot_make_text", "The counter is full: serve what is ready first!",
     "Meja saji penuh: sajikan dulu yang sudah siap!"},
    {"unlock_tag", "NEW!", "BARU!"},
};

constexpr Words kCook = {"", "Cook", "Masak"};
constexpr Words kShop = {"", "Shop", "Toko"};

void write(engine::Scene& scene, const std::string& label, const Words& words, int lang) {
    engine::GameObject* o = scene.findAny(label);
    engine::Text* text = o ? o->get<engine::Text>() : nullptr;
    if (text) text->text = lang == state::kEnglish ? words.english : words.indonesian;
}

}  // namespace

void translatePanelWords(engine::Scene& scene, int lang) {
    for (const Words& w : kPanelWords)
        write(scene, w.label, w, lang);
    for (const FoodInfo& food : kFoods) {
        const std::string id(food.id);
        write(scene, "btn_make_" + id + "_label", kCook, lang);
        write(scene, id + "_waiting_label", kCook, lang);
        if (food.unlock == UnlockRule::Recipe) write(scene, id + "_lock_need_text", kShop, lang);
    }
}

}  // namespace kitchen
