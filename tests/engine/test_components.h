// Small components that the engine tests drive through scenes.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game.h"

namespace enginetest {

// Records what happens to it: bound presses, and the frames at which its sequences ran.
class Probe : public engine::Component {
  public:
    void onCreate() override { created = true; }
    void onQuit() override { quitCount++; }
    void hit(std::string what) { hits.push_back(what); }
    void switchScene(std::string name) { game().loadScene(name); }
    bool created = false;
    int quitCount = 0;
    std::vector<std::string> hits;
};

// Keeps a timed sequence running, as game components do.
class Ticker : public engine::Component {
  public:
    void onCreate() override { tick(); }
    void onUpdate() override { work += gameObject().position().x + 1; }
    void tick() {
        after(0.5, [this] {
            ++ticks;
            tick();
        });
    }
    int ticks = 0;
    float work = 0;
};

}  // namespace enginetest
