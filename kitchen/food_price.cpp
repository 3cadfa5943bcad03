/*
 * Answers price and satisfaction lookups straight from the catalogue row that findFood returns, so
 * no second copy of the numbers exists.
 */
#include "kitchen/food_price.h"

#include "engine/registry.h"
#include "kitchen/food_catalogue.h"

int foodprice::getPrice(const std::string& name) const {
    const kitchen::FoodInfo* f = kitchen::findFood(name);
    return f ? f->price : 0;
}

int foodprice::getSatisfactory(const std::string& name) const {
    const kitchen::FoodInfo* f = kitchen::findFood(name);
    return f ? f->satisfaction : 0;
}

MARUBEL_COMPONENT(foodprice);
