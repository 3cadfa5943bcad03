/*
 * Leaves mounting and copying to the page's script, which reports back through the two exported
 * functions; readable_ keeps whether opening worked and gates the copies asked for here, while
 * refuses_ follows the latest result.
 */
#include "web/browser_store.h"

#include <emscripten.h>

#include "backend/play_loop.h"

extern "C" {
// web/browser_store.js
void marubel_store_mount(const char* folder, web::BrowserStore* store);
void marubel_store_sync(web::BrowserStore* store);

EMSCRIPTEN_KEEPALIVE void marubel_store_opened(web::BrowserStore* store, int ok) {
    store->opened(ok != 0);
}
EMSCRIPTEN_KEEPALIVE void marubel_store_synced(web::BrowserStore* store, int ok) {
    store->synced(ok != 0);
}
}

namespace web {

void BrowserStore::open(std::function<void()> ready) {
    ready_ = std::move(ready);
    marubel_store_mount(folder_.c_str(), this);
}

void BrowserStore::opened(bool ok) {
    readable_ = ok;
    refuses_ = !ok;
    if (!ok)
        log_.line(
            "This browser's storage cannot be opened: the progress of this visit cannot "
            "be kept");
    // Runs after a failed opening too, once both flags are set.
    if (auto ready = std::move(ready_)) ready();
}

void BrowserStore::syncNow() {
    if (!readable_) return;
    // Stamped before the result is known, so poll counts its three seconds from the last attempt,
    // not from its answer.
    lastTry_ = backend::steadySeconds();
    marubel_store_sync(this);
}

void BrowserStore::poll(double now) {
    if (readable_ && refuses_ && now - lastTry_ >= kRetrySeconds) syncNow();
}

void BrowserStore::synced(bool ok) {
    if (ok && afterSync) afterSync();
    // Nothing changed since the last report: repeated failures log one line, not one per retry.
    if (ok == !refuses_) return;
    refuses_ = !ok;
    log_.line(ok ? "This browser's storage takes the progress again"
                 : "This browser's storage refused the progress; it is kept in memory and tried "
                   "again");
}

}  // namespace web
