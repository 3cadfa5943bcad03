#include "engine/basic_services.h"

#include <chrono>
#include <ctime>
#include <ostream>

namespace engine {

DateTime SystemClock::localNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    auto sub = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    if (sub < 0) sub += 1'000'000;
    return DateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec, sub * 10);
}

DateTime SystemClock::now() const {
    return localNow().plusSeconds(offset_);
}

int SeededRandom::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(engine_);
}

void StreamLog::line(std::string_view text) {
    out_ << text << '\n';
    out_.flush();
}

bool CaptureLog::contains(std::string_view text) const {
    return count(text) > 0;
}

size_t CaptureLog::count(std::string_view text) const {
    size_t n = 0;
    for (const auto& l : lines)
        n += (l == text);
    return n;
}

int RecordingAudio::play(const std::string& clip, float volume, bool loop) {
    voices.push_back({clip, volume, loop, true});
    return static_cast<int>(voices.size()) - 1;
}

void RecordingAudio::stop(int voice) {
    if (voice >= 0 && voice < static_cast<int>(voices.size())) voices[voice].playing = false;
}

void RecordingAudio::setVolume(int voice, float volume) {
    if (voice >= 0 && voice < static_cast<int>(voices.size())) voices[voice].volume = volume;
}

bool RecordingAudio::isPlaying(int voice) const {
    if (voice < 0 || voice >= static_cast<int>(voices.size())) return false;
    // Looping clips play until stopped; one-shots count as finished once started.
    return voices[voice].playing && voices[voice].loop;
}

}  // namespace engine
