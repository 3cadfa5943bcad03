// The 31 availability component types, one per food in catalogue order, each named after its
// food without blanks as the kitchen list's entries name them.
#include "engine/registry.h"
#include "kitchen/food_availability.h"

// Each type adds just a constructor that passes its catalogue index to the base, where food() uses
// it to pick the row in kFoods. The compiler does not compare Name with that row, so name and
// number have to be kept in step by hand: kuecubit with 9 reads the "kue cubit" row, while 10
// would give it pancake's limits and unlock rule.
#define MARUBEL_FOOD_AVAILABILITY(Name, index)      \
    class Name : public kitchen::FoodAvailability { \
      public:                                       \
        Name() : FoodAvailability(index) {}         \
    };                                              \
    MARUBEL_COMPONENT(Name)

namespace {

MARUBEL_FOOD_AVAILABILITY(espresso, 0);
MARUBEL_FOOD_AVAILABILITY(icedtea, 1);
MARUBEL_FOOD_AVAILABILITY(americano, 2);
MARUBEL_FOOD_AVAILABILITY(cappucino, 3);
MARUBEL_FOOD_AVAILABILITY(coffeelatte, 4);
MARUBEL_FOOD_AVAILABILITY(v60, 5);
MARUBEL_FOOD_AVAILABILITY(vietnamdrip, 6);
MARUBEL_FOOD_AVAILABILITY(cupcake, 7);
MARUBEL_FOOD_AVAILABILITY(donut, 8);
MARUBEL_FOOD_AVAILABILITY(kuecubit, 9);
MARUBEL_FOOD_AVAILABILITY(pancake, 10);
MARUBEL_FOOD_AVAILABILITY(taiyaki, 11);
MARUBEL_FOOD_AVAILABILITY(croissant, 12);
MARUBEL_FOOD_AVAILABILITY(bananasplit, 13);
MARUBEL_FOOD_AVAILABILITY(waffleicecream, 14);
MARUBEL_FOOD_AVAILABILITY(frenchfries, 15);
MARUBEL_FOOD_AVAILABILITY(hotdog, 16);
MARUBEL_FOOD_AVAILABILITY(sandwich, 17);
MARUBEL_FOOD_AVAILABILITY(brownsugartea, 18);
MARUBEL_FOOD_AVAILABILITY(estehtarik, 19);
// Row 20 is spelled "hot cocholate" in the catalogue; the index, not the text, ties this type to
// it.
MARUBEL_FOOD_AVAILABILITY(hotchocolate, 20);
MARUBEL_FOOD_AVAILABILITY(lycheetea, 21);
MARUBEL_FOOD_AVAILABILITY(matchalatte, 22);
MARUBEL_FOOD_AVAILABILITY(donatindomie, 23);
MARUBEL_FOOD_AVAILABILITY(infusedwater, 24);
MARUBEL_FOOD_AVAILABILITY(samosa, 25);
MARUBEL_FOOD_AVAILABILITY(hojichalatte, 26);
MARUBEL_FOOD_AVAILABILITY(cheesecake, 27);
MARUBEL_FOOD_AVAILABILITY(goldencheesecake, 28);
MARUBEL_FOOD_AVAILABILITY(chamomiletea, 29);
MARUBEL_FOOD_AVAILABILITY(peachtea, 30);

}  // namespace
