// Which items of a frame need not be drawn at all: those wholly under the opaque pixels of an
// item drawn after them (the café under an open panel's card). Drawing them would put pixels
// that the later item then replaces.
#pragma once

#include <SDL.h>

#include <vector>

namespace backend {

// For each item, whether a later item's opaque part (`covers`, empty for most) holds all of
// where it draws (`bounds`).
std::vector<bool> hiddenByLaterItems(const std::vector<SDL_Rect>& bounds,
                                     const std::vector<SDL_Rect>& covers);

}  // namespace backend
