/*
 * Turns the stored settings record into values within range and maps a step to a volume or slider
 * position. loadSettings reads the file anew on each call, passes the record through fromRecord
 * and logs the adjusted value, not the stored one.
 */
#include "state/settings.h"

#include <algorithm>
#include <string>

#include "state/save_store.h"

namespace state {

namespace {

// A stored language 7 becomes 0, a sound step 9 becomes 4 and a step -2 becomes 0.
Settings fromRecord(const nrbf::MainSettingSave& r) {
    return {.lang = r.langSetting == kEnglish ? kEnglish : kIndonesian,
            .sound = std::clamp(r.soundSetting, kMinStep, kMaxStep),
            .bgm = std::clamp(r.bgmSetting, kMinStep, kMaxStep)};
}

int shownValue(const Settings& s, SettingShown shown) {
    switch (shown) {
        case SettingShown::Sound:
            return s.sound;
        case SettingShown::Music:
            return s.bgm;
        case SettingShown::Lang:
            break;
    }
    return s.lang;
}

}  // namespace

Settings loadSettings(const engine::Component& reader, const SettingsLog& how) {
    SaveStore store(reader);
    const auto record = store.load<nrbf::MainSettingSave>();
    if (!record) {
        if (!how.quiet) reader.log().line(defaults::kNoSettingLine);
        return {};
    }
    const Settings settings = fromRecord(*record);
    if (!how.quiet)
        reader.log().line(std::string(how.loadedLabel) +
                          std::to_string(shownValue(settings, how.shown)));
    return settings;
}

// Linear and not clamped: step 3 gives 0.75, but 5 would give 1.25, so the step must already lie
// in 0 to 4.
float volumeForStep(int step) {
    return static_cast<float>(step) * 0.25f;
}

// Unlike volumeForStep, this gives 1 for any step outside 0 to 3, negative ones included.
float sliderPositionForStep(int step) {
    switch (step) {
        case 0:
            return 0.0f;
        case 1:
            return 0.25f;
        case 2:
            return 0.5f;
        case 3:
            return 0.75f;
        default:
            return 1.0f;
    }
}

}  // namespace state
