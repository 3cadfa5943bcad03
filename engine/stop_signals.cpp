#include "engine/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <system_error>
#include <thread>

namespace engine {
namespace {

// A signal handler can only leave a mark (and write to a pipe); the loops that wait look at it.
volatile std::sig_atomic_t stopMark = 0;
// The pipe's end the handler writes to, once the waking thread runs; -1 before. The pipe lives
// as long as the process, so the handler never writes to a closed (or reused) descriptor.
volatile std::sig_atomic_t wakeFd = -1;

std::mutex wakeLock;
std::function<void()> wakeCall;  // guarded by wakeLock

void markStop(int) {
    stopMark = 1;
    if (wakeFd >= 0) {
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = ::write(wakeFd, &byte, 1);
        errno = saved;
    }
}

// Blocks on the pipe for the life of the process, calling the wake at every byte.
void wakeAtEverySignal(int readFd) {
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);  // the handler runs on the game's threads
    char byte = 0;
    while (true) {
        const ssize_t n = ::read(readFd, &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        std::lock_guard<std::mutex> hold(wakeLock);
        if (wakeCall) wakeCall();
    }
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

void wakeOnStopSignal(std::function<void()> wake) {
    std::lock_guard<std::mutex> hold(wakeLock);
    wakeCall = std::move(wake);
    if (wakeFd >= 0 || !wakeCall) return;
    int ends[2];
    if (::pipe(ends) != 0) return;  // no pipe: the loop still sees the mark when its wait ends
    try {
        std::thread(wakeAtEverySignal, ends[0]).detach();
    } catch (const std::system_error&) {  // no thread either: the same
        ::close(ends[0]);
        ::close(ends[1]);
        return;
    }
    wakeFd = ends[1];
}

}  // namespace engine
