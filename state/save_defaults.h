// What each owner of a save file starts with when its file is missing (or was set aside as
// damaged), and the line it logs then. The owners apply these themselves; missing files are
// normal and never an error.
#pragma once

#include <string_view>

namespace state::defaults {

// "/settingsave.save", every reader: English, effects and music at step 1 (volume 0.25).
inline constexpr int kLang = 1;
inline constexpr int kSoundStep = 1;
inline constexpr int kMusicStep = 1;
inline constexpr std::string_view kNoSettingLine = "No Setting Data";

// "/coinsave.save", read by the café model's wallet.
inline constexpr int kCoins = 200;
inline constexpr std::string_view kNoCoinLine = "No Coin Data";

// "/expsave.save": level 1, no experience.
inline constexpr int kPlayerLevel = 1;
inline constexpr int kPlayerExp = 0;
inline constexpr std::string_view kNoExpLine = "No Exp Data";

// "/staminasave.save": energy at 0.8 of the maximum.
inline constexpr float kStamina = 0.8f;
inline constexpr std::string_view kNoStaminaLine = "No Stamina Data";

// "/foodqueuesave.save": an empty production queue.
inline constexpr std::string_view kNoFoodQueueLine = "No Food Queue Data";

// "/coinpremsave.save": the premium coins a new game starts with.
inline constexpr int kPremium = 33;

// "/upgradessave.save": nothing bought.
inline constexpr std::string_view kNoUpgradeLine = "No Upgrade Item Data Loaded";

// "/charasave.save", read by the customer panel: bars and marks stay as the scene set them.
inline constexpr std::string_view kNoCharaLine = "No Chara Data";

// "/itembought.save": the first costume is owned from the start.
inline constexpr std::string_view kOwnedItem = "costume1_buy";

// "/deliverysave.save": the courier is not waiting.
inline constexpr int kDeliveryStatus = 0;

// Without their files the roster keeps its built-in table, the counter is empty, every food
// keeps its built-in level, no red dot is lit and no gallery picture is unlocked; those owners
// log nothing.

}  // namespace state::defaults
