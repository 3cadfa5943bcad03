// The three settings (language, effects step, music step) as every reader loads them from
// "/settingsave.save". Each reader calls loadSettings at its own moment and keeps the values it
// needs in fields of its own; nothing is cached here.
#pragma once

#include <string_view>

#include "engine/component.h"
#include "state/save_defaults.h"

namespace state {

inline constexpr int kEnglish = 1;
inline constexpr int kIndonesian = 0;
inline constexpr int kMinStep = 0;
inline constexpr int kMaxStep = 4;

struct Settings {
    int lang = defaults::kLang;        // 1 English, 0 Indonesian
    int sound = defaults::kSoundStep;  // effects step, 0 to 4
    int bgm = defaults::kMusicStep;    // music step, 0 to 4
    bool operator==(const Settings&) const = default;
};

// The value a reader names in its "Setting Loaded" line.
enum class SettingShown { Lang, Sound, Music };

// How a reader reports its load. Most say "No Setting Data" without the file and
// "Setting Loaded " followed by the value they took when it is there; a few leave out the blank.
struct SettingsLog {
    bool quiet = false;
    SettingShown shown = SettingShown::Lang;
    std::string_view loadedLabel = "Setting Loaded ";
};
inline constexpr SettingsLog kQuietLoad{.quiet = true};

// Reads the settings record, or gives the defaults when the file is missing (or damaged: the
// save store then sets it aside and logs it). Values are brought into range on the way in,
// since a damaged file can still decode: any language other than 1 counts as Indonesian, as
// the language buttons do, and steps are held between 0 and 4.
Settings loadSettings(const engine::Component& reader, const SettingsLog& how = {});

// Volume of a step, and the slider position that shows it: 0, 0.25, 0.5, 0.75, else 1.
float volumeForStep(int step);
float sliderPositionForStep(int step);

}  // namespace state
