#include "backend/frame_finisher.h"

#include <cstring>
#include <string_view>

namespace backend {

FrameFinisher::FrameFinisher(SDL_Renderer* renderer) {
    const char* driver = SDL_GetCurrentVideoDriver();
    SDL_RendererInfo info{};
    if (!driver || std::string_view(driver) != "offscreen" ||
        SDL_GetRendererInfo(renderer, &info) != 0 ||
        !std::string_view(info.name).starts_with("opengl"))
        return;
    // The GL renderers keep their context current; glFinish waits for all it was given.
    void* finish = SDL_GL_GetProcAddress("glFinish");
    if (finish) std::memcpy(&finish_, &finish, sizeof finish);
}

void FrameFinisher::afterPresent() const {
    if (finish_) finish_();
}

}  // namespace backend
