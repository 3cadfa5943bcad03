/*
 * Works through a list of laid-out items over several calls, with next_ marking the place reached.
 * The list is laid out afresh only when it is finished and the interval since the last look has
 * passed.
 */
#include "backend/ahead_preparer.h"

#include "backend/play_loop.h"
#include "engine/scene.h"

namespace backend {

void AheadPreparer::prepare(Renderer& renderer, const engine::Scene& scene, engine::Viewport device,
                            const OutputMap& out, double until) {
    const double now = steadySeconds();
    if (done()) {
        // An empty list counts as done too, so a scene with nothing to prepare is not laid out on
        // each call.
        if (lookedAt_ >= 0 && now - lookedAt_ < kSecondsBetweenLooks) return;
        ahead_ = engine::layoutAhead(scene, device);
        next_ = 0;
        lookedAt_ = now;
    }
    while (!done()) {
        renderer.prepare(ahead_.items[next_++], device, out);
        if (steadySeconds() >= until) break;
    }
}

void AheadPreparer::forget() {
    ahead_ = engine::ScreenFrame{};
    next_ = 0;
    lookedAt_ = -1;
}

}  // namespace backend
