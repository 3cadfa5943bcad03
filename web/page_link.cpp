/*
 * Translates game events into the words the page's script receives.
 */
#include "web/page_link.h"

extern "C" {
// web/page_link.js
void marubel_page_event(const char* kind, const char* value);
}

namespace web {

void tellPage(PageEvent event, const std::string& value) {
    // A new enumerator without its own case would go out as "ended".
    const char* kind = event == PageEvent::FirstFrame ? "firstFrame"
                       : event == PageEvent::Language ? "language"
                                                      : "ended";
    marubel_page_event(kind, value.c_str());
}

}  // namespace web
