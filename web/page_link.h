// What the game tells the page around it, and what the page tells the game: the page's
// script (web/page/loader.js) takes the first drawn frame as the end of loading, keeps the
// player's language for the next loading page and offers to play again once the game ended; it
// passes on the browser's back gesture and the page being hidden or shown.
#pragma once

#include <string>

namespace web {

enum class PageEvent { FirstFrame, Language, Ended };

void tellPage(PageEvent event, const std::string& value = "");

}  // namespace web
