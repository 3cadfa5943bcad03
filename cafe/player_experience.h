// The player's experience: one point per food the kitchen completes and per customer who pays,
// twenty levels. The only keeper and the only writer of "/expsave.save"; the experience bar, the
// level label and everything that goes by the player's level (the energy maximum, the offers)
// read it here.
#pragma once

#include "cafe/saves.h"

namespace cafe {

class PlayerExperience {
  public:
    PlayerExperience(Saves& saves, engine::Log& log);

    int level() const { return level_; }  // 1 to 20
    int total() const { return total_; }  // every point earned
    int remaining() const;                // the points within the level
    float fill() const { return fill_; }  // how full the bar is, 0 to 1

    // One point, saved; true when it raised the level.
    bool addPoint();

  private:
    void load();
    void save();
    Saves& saves_;
    engine::Log& log_;
    int total_ = 0;
    int level_ = 1;
    float fill_ = 0;
};

}  // namespace cafe
