// Waiting until a presented frame is drawn, where no display waits for it. Under a video driver
// without a display (SDL's offscreen driver), the GL renderer draws with Mesa's software
// rasteriser, whose drawing threads keep the work of every presented frame until something
// waits for it: about 10 KB a frame, and tens of KB for each texture made and dropped, so a
// café played for an hour grew by hundreds of MB. Finishing each frame after presenting it
// keeps memory flat. With a display the swap itself waits, and nothing is done here.
#pragma once

#include <SDL.h>

namespace backend {

class FrameFinisher {
  public:
    explicit FrameFinisher(SDL_Renderer* renderer);
    // Waits for the frame just presented when this window has nothing else that waits.
    void afterPresent() const;
    bool waits() const { return finish_ != nullptr; }

  private:
    void (*finish_)() = nullptr;
};

}  // namespace backend
