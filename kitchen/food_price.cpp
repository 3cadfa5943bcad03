/*
 * Looks foods up by name in the catalogue on each call and keeps no copy of their values.
 */
#include "kitchen/food_price.h"

#include "cafe/food_catalogue.h"
#include "engine/registry.h"

int foodprice::getPrice(const std::string& name) const {
    const cafe::FoodInfo* f = cafe::findFood(name);
    return f ? f->price : 0;
}

int foodprice::getSatisfactory(const std::string& name) const {
    const cafe::FoodInfo* f = cafe::findFood(name);
    return f ? f->satisfaction : 0;
}

MARUBEL_COMPONENT(foodprice);
