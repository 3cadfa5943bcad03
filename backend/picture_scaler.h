// Pictures scaled once, with a good filter, to the size they are drawn at: an area average
// where the picture shrinks (every source pixel counts by how much of it falls in the new
// pixel) and bilinear where it grows, in premultiplied alpha so transparent edges keep their
// colour. A nine-sliced picture is made whole at its drawn size: corners scaled evenly, edges
// along their length, the middle both ways.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace backend {

// A new ARGB8888 surface of `w` x `h` from `source` (null when it cannot be made), mirrored
// left to right when `flipX`. `slice` is the border of a nine-sliced picture in source pixels
// and `border` its width in the new surface (0: not sliced). At the source's own size the
// pixels are copied as they are. The source may be in any format; ARGB8888, ABGR8888 and RGB24
// (what PNGs decode to) are read without a copy.
SDL_Surface* scalePicture(SDL_Surface* source, int w, int h, int slice = 0, int border = 0,
                          bool flipX = false);

// The same from a PNG file's bytes, read a few rows at a time, so that its pixels are never held
// whole (the same pixels as decoding it first). Null when it cannot be read so (interlaced, no
// row decoder in this build, damaged) or is asked at its own size: then decode it whole.
SDL_Surface* scalePng(const std::vector<uint8_t>& file, int w, int h, int slice = 0, int border = 0,
                      bool flipX = false);

}  // namespace backend
