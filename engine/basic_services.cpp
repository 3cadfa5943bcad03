/*
 * Implements the clock, random, log and recording audio services without a platform layer. Both
 * recorders keep memory bounded by trimming in batches once they reach twice their limit. Voice
 * lookup relies on the ids staying in ascending order, which appending and trimming both preserve.
 */
#include "engine/basic_services.h"

#include <algorithm>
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
    // Keeps only the microseconds within the second; times 10 they become 100-nanosecond units, so
    // 250,000 turns into 2,500,000.
    auto sub = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
    if (sub < 0) sub += 1'000'000;
    return DateTime::fromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec, sub * 10);
}

DateTime SystemClock::now() const {
    return localNow().plusSeconds(offset_);
}

int SeededRandom::range(int minInclusive, int maxExclusive) {
    // An empty or reversed range yields its lower bound, since the distribution requires its
    // minimum not to exceed its maximum.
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
    // Compares whole lines: "Saved" does not count "Items Saved".
    for (const auto& l : lines)
        n += (l == text);
    return n;
}

void CaptureLog::line(std::string_view text) {
    // With the default limit, the line arriving at 8192 first drops the oldest 4096, leaving 4097
    // once it is added.
    if (lines.size() >= 2 * limit_) {
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(limit_));
        dropped_ += limit_;
    }
    lines.emplace_back(text);
}

int RecordingAudio::play(const std::string& clip, float volume, bool loop) {
    if (voices.size() >= 2 * kKeptVoices) {
        size_t let = voices.size() - kKeptVoices;
        std::erase_if(voices, [&let](const Voice& v) {
            // Voices still looping are passed over without using up the quota, so later ones go
            // instead. If too few can go, the list stays longer than kKeptVoices.
            if (let == 0 || (v.playing && v.loop)) return false;
            --let;
            return true;
        });
    }
    voices.push_back({clip, volume, loop, true, nextId_});
    return nextId_++;
}

RecordingAudio::Voice* RecordingAudio::find(int voice) {
    // Ids may have gaps after trimming, so the position found must still be checked for an exact
    // match.
    auto it = std::lower_bound(voices.begin(), voices.end(), voice,
                               [](const Voice& v, int id) { return v.id < id; });
    return it != voices.end() && it->id == voice ? &*it : nullptr;
}

const RecordingAudio::Voice* RecordingAudio::find(int voice) const {
    return const_cast<RecordingAudio*>(this)->find(voice);
}

void RecordingAudio::stop(int voice) {
    if (Voice* v = find(voice)) v->playing = false;
}

void RecordingAudio::setVolume(int voice, float volume) {
    if (Voice* v = find(voice)) v->volume = volume;
}

bool RecordingAudio::isPlaying(int voice) const {
    // Looping clips play until stopped; one-shots count as finished once started.
    const Voice* v = find(voice);
    return v && v->playing && v->loop;
}

}  // namespace engine
