// Makes the pictures and texts of the panels a scene keeps hidden until they open (its objects
// marked "preparedAhead", engine::layoutAhead), a few at a time in the time frames leave over,
// so that the frame that opens one copies textures already made instead of making them all.
// Once everything is made it is looked at again every few seconds, as the panel stands then,
// which also keeps it in the caches (they let go of what is not drawn for a while).
#pragma once

#include <cstddef>

#include "backend/renderer.h"
#include "engine/layout.h"

namespace engine {
class Scene;
}

namespace backend {

class AheadPreparer {
  public:
    static constexpr double kSecondsBetweenLooks = 2;
    // The loop prepares only when this long is left before the next frame is due, and only
    // until this much is left (a picture made takes a few milliseconds).
    static constexpr int kSpareMs = 10;
    static constexpr int kKeptFreeMs = 7;

    // Makes what is not made yet until the steady clock reaches `until` (at least one item when
    // anything is left, so that a short spare time still moves on).
    void prepare(Renderer& renderer, const engine::Scene& scene, engine::Viewport device,
                 const OutputMap& out, double until);
    // Whether everything laid out at the last look is made.
    bool done() const { return next_ >= ahead_.items.size(); }
    // A new scene: nothing of the old one is made any more.
    void forget();

  private:
    engine::ScreenFrame ahead_;
    size_t next_ = 0;
    double lookedAt_ = -1;  // steady seconds of the last look; below 0: not yet
};

}  // namespace backend
