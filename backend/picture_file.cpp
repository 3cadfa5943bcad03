#include "backend/picture_file.h"

#include <SDL_image.h>

#include <array>
#include <cstdint>

#include "engine/file_io.h"
#include "engine/picture_catalog.h"

namespace backend {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t bigEndian32(const uint8_t* p) {
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// The width and height a PNG's header states, or false when it does not start as a PNG does.
bool pngSize(const std::vector<uint8_t>& bytes, uint32_t* w, uint32_t* h) {
    // signature, then the IHDR chunk: length, "IHDR", width, height
    if (bytes.size() < 24 || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()))
        return false;
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') return false;
    *w = bigEndian32(&bytes[16]);
    *h = bigEndian32(&bytes[20]);
    return true;
}

PictureFile refused(std::string problem) {
    return PictureFile{nullptr, std::move(problem)};
}

// The file's bytes and stated size when it passes the checks before decoding; else why not.
std::string checkedPicture(const std::string& folder, const std::string& name,
                           engine::FileRead* file, uint32_t* w, uint32_t* h) {
    if (!engine::isPictureName(name)) return "not a picture name";
    *file = engine::readRegularFile(folder + "/" + name + ".png", kMaxPictureFileBytes);
    if (file->status == engine::ReadStatus::missing) return "no such file";
    if (file->status != engine::ReadStatus::ok) return file->problem;
    if (!pngSize(file->bytes, w, h)) return "not a PNG";
    if (*w == 0 || *h == 0 || *w > kMaxPictureSide || *h > kMaxPictureSide)
        return std::to_string(*w) + "x" + std::to_string(*h) + " pixels, more than " +
               std::to_string(kMaxPictureSide) + " a side";
    return "";
}

}  // namespace

PictureBytes readPictureBytes(const std::string& folder, const std::string& name) {
    engine::FileRead file;
    uint32_t w = 0, h = 0;
    std::string problem = checkedPicture(folder, name, &file, &w, &h);
    if (!problem.empty()) return PictureBytes{{}, 0, 0, std::move(problem)};
    return PictureBytes{std::move(file.bytes), static_cast<int>(w), static_cast<int>(h), ""};
}

PictureFile loadPictureFile(const std::string& folder, const std::string& name) {
    engine::FileRead file;
    uint32_t w = 0, h = 0;
    if (std::string problem = checkedPicture(folder, name, &file, &w, &h); !problem.empty())
        return refused(std::move(problem));
    SDL_RWops* in = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    SDL_Surface* surface = in ? IMG_LoadPNG_RW(in) : nullptr;
    if (in) SDL_RWclose(in);
    if (!surface) return refused(std::string("cannot be decoded: ") + IMG_GetError());
    // The header may lie about what the data holds; the decoded size is what counts.
    if (surface->w > kMaxPictureSide || surface->h > kMaxPictureSide) {
        SDL_FreeSurface(surface);
        return refused("larger than its header says");
    }
    return PictureFile{surface, ""};
}

}  // namespace backend
