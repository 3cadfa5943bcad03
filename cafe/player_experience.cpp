#include "cafe/player_experience.h"

#include <algorithm>
#include <cmath>

#include "cafe/exp_table.h"
#include "cafe/held_count.h"
#include "state/save_defaults.h"

namespace cafe {

PlayerExperience::PlayerExperience(Saves& saves, engine::Log& log) : saves_(saves), log_(log) {
    load();
}

int PlayerExperience::remaining() const {
    return levelForTotal(total_, level_).remaining;
}

bool PlayerExperience::addPoint() {
    const int before = level_;
    total_ = addToCount(total_, 1);
    const LevelProgress p = levelForTotal(total_, level_);
    level_ = p.level;
    fill_ = static_cast<float>(p.remaining) / kPointsToPass[level_ - 1];
    save();
    return level_ > before;
}

// A point per food cooked and per bill: within a second, or with the transaction it is part of.
void PlayerExperience::save() {
    saves_.saveBehind(nrbf::ExpSave{.level = level_, .exp = total_, .maxExp = 0, .cvalue = fill_});
    log_.line("ExpSaved");
}

// The saved fraction is shown as it is; a damaged one (not a number) is made from the total.
void PlayerExperience::load() {
    auto saved = saves_.load<nrbf::ExpSave>();
    if (!saved) {
        log_.line(state::defaults::kNoExpLine);
        return;
    }
    total_ = holdLoaded(saved->exp, "Player experience", log_);
    level_ = std::clamp(saved->level, 1, kMaxPlayerLevel);
    const LevelProgress p = levelForTotal(total_, level_);
    level_ = p.level;
    fill_ = std::isfinite(saved->cvalue)
                ? saved->cvalue
                : static_cast<float>(p.remaining) / kPointsToPass[level_ - 1];
    log_.line("Exp Loaded");
}

}  // namespace cafe
