// Starting a chapter from the café: the conversation scene of a chapter key in the current
// language loads in the background while, every frame, the advert banner is taken away (when the
// café has one) and the loading picture is kept in front.
#pragma once

#include <string>

#include "engine/component.h"

namespace story {

// "momo_w_f" in English gives "momo_w_fConvEN"; "ara" in Indonesian gives "araConvID".
std::string chapterScene(const std::string& key, int lang);

// The language the café's menu controller holds (it re-reads the settings record), or English
// when the scene has no controller.
int currentLanguage(engine::Component& asker);

void startChapterLoading(engine::Component& owner, const std::string& scene);

}  // namespace story
