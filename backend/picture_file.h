// Reading one of the game's pictures from its folder, with the care an outside file deserves:
// only a plain name (never a path), only a regular file of bounded size, only a PNG whose
// stated width and height are within bounds, read before it is decoded. A name that comes from
// a save or a preference can therefore never open a pipe, a device or a file outside the
// pictures, nor fill the memory with one huge image.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace backend {

inline constexpr size_t kMaxPictureFileBytes = 8u << 20;
inline constexpr int kMaxPictureSide = 4096;

struct PictureFile {
    SDL_Surface* surface = nullptr;  // owned by the caller; null when refused
    std::string problem;             // why it was refused
};

// Decodes FOLDER/NAME.png, or says why not. The surface is in the format the PNG decodes to.
PictureFile loadPictureFile(const std::string& folder, const std::string& name);

struct PictureBytes {
    std::vector<uint8_t> bytes;  // the file, empty when refused
    int w = 0, h = 0;            // the size its header states, 0 when refused
    std::string problem;         // why it was refused
};

// FOLDER/NAME.png's bytes and stated size, after the same checks as loading it, without
// decoding it: where a picture is drawn is known before its pixels are needed, and a scaler
// that reads it row by row never holds them all.
PictureBytes readPictureBytes(const std::string& folder, const std::string& name);

}  // namespace backend
