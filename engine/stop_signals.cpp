#include "engine/stop_signals.h"

#include <signal.h>

#include <csignal>

namespace engine {
namespace {

// A signal handler can only leave a mark; the loops that wait look at it.
volatile std::sig_atomic_t stopMark = 0;

void markStop(int) {
    stopMark = 1;
}

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = markStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocked read returns instead of waiting on
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool stopSignalled() {
    return stopMark != 0;
}

}  // namespace engine
