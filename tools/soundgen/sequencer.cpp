/*
 * Turns a song's parts into a stereo loop. Parts are filled through play and chord; renderLoop
 * then walks them in order, places each note with swing and random spread, fetches its mono
 * samples from a cache and adds them, wrapped, to a dry mix and, if wanted, a reverb feed. The
 * feed passes through the room once at the end and is summed in. Random draws and note seeds
 * follow the order of parts and notes, so reordering them changes the result.
 */
#include "sequencer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "loop_effects.h"
#include "noise.h"
#include "oscillators.h"

namespace soundgen {

void Part::play(double beat, double beats, int midiNote, double velocity) {
    notes.push_back({beat, beats, midiNote, velocity});
}

void Part::chord(double beat, double beats, const std::vector<int>& midiNotes, double velocity,
                 double strumBeats) {
    double offset = 0.0;
    for (int midiNote : midiNotes) {
        // Later notes start later but last less, so all end together: 2 beats with a strum of 0.1
        // give lengths 2, 1.9 and 1.8.
        play(beat + offset, beats - offset, midiNote, velocity);
        offset += strumBeats;
    }
}

namespace {

double secondsPerBeat(const Song& song) {
    return 60.0 / song.bpm;
}

// Pushes notes that fall exactly on an off-beat eighth late by the song's swing.
double swungBeat(double beat, double swing) {
    const double eighths = beat * 2.0;
    const double nearest = std::round(eighths);
    // Beat 1.5 is 3 eighths, odd, so it moves; beat 2 (4) and beat 1.25 (2.5) stay. The tolerance
    // absorbs rounding in computed beats.
    const bool onOffBeat =
        std::abs(eighths - nearest) < 1e-6 && static_cast<long long>(nearest) % 2 != 0;
    return onOffBeat ? beat + swing : beat;
}

struct PanGains {
    double left, right;
};

// Equal-power panning, so a part keeps its loudness wherever it sits.
PanGains panGains(double pan) {
    // Pan -1 gives angle 0, all left; pan 0 gives 45 degrees, about 0.707 on each side. The
    // squared gains sum to 1.
    const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
    return {std::cos(angle), std::sin(angle)};
}

// Adds a mono note into a stereo loop, wrapping past the end back to the start.
void addWrapped(Sound& loop, const std::vector<float>& note, long long startFrame, PanGains gains) {
    const auto frames = static_cast<long long>(loop.frames());
    // Random timing can put a start before frame 0, and % keeps the sign, hence the added length:
    // -5 in a loop of 100 lands on 95.
    auto frame = static_cast<std::size_t>(((startFrame % frames) + frames) % frames);
    const auto left = static_cast<float>(gains.left), right = static_cast<float>(gains.right);
    const float* source = note.data();
    std::size_t remaining = note.size();
    while (remaining > 0) {
        // Runs up to the loop's end, then resumes at frame 0; a note longer than the loop overlaps
        // itself.
        const std::size_t span = std::min(remaining, static_cast<std::size_t>(frames) - frame);
        float* target = loop.samples.data() + 2 * frame;
        for (std::size_t i = 0; i < span; ++i) {
            target[2 * i] += source[i] * left;
            target[2 * i + 1] += source[i] * right;
        }
        source += span;
        remaining -= span;
        frame = 0;
    }
}

// Notes that repeat exactly (same part, key, length and strength) are rendered once and reused,
// as a drum machine replays its samples; the humanised loudness is applied on top of the copy.
class NoteCache {
  public:
    explicit NoteCache(const Song& song) : song_(song), nextSeed_(song.seed * 7919) {}

    const std::vector<float>& note(std::size_t partIndex, const NoteEvent& event) {
        const Key key{partIndex, event.midiNote, event.beats, event.velocity};
        auto found = notes_.find(key);
        if (found != notes_.end()) return found->second;
        const NoteToPlay toPlay{midiToHz(event.midiNote), event.beats * secondsPerBeat(song_),
                                event.velocity, ++nextSeed_};
        // Only a miss takes a new seed. Map entries stay put when others are added, so the
        // returned reference remains valid.
        return notes_.emplace(key, song_.parts[partIndex].voice(toPlay)).first->second;
    }

  private:
    using Key = std::tuple<std::size_t, int, double, double>;
    // A reference, so the song must outlive the cache.
    const Song& song_;
    std::uint64_t nextSeed_;
    std::map<Key, std::vector<float>> notes_;
};

}  // namespace

std::size_t loopFrames(const Song& song) {
    // At 90 bpm a beat is 29400 frames, so 8 bars of 4 give 940800.
    return secondsToFrames(secondsPerBeat(song) * song.beatsPerBar * song.bars);
}

Sound renderLoop(const Song& song) {
    const std::size_t frames = loopFrames(song);
    Sound mix{2, std::vector<float>(frames * 2)};
    Sound roomFeed{2, std::vector<float>(frames * 2)};
    Noise feel(song.seed);
    NoteCache cache(song);
    for (std::size_t p = 0; p < song.parts.size(); ++p) {
        const Part& part = song.parts[p];
        const PanGains pan = panGains(part.pan);
        for (const NoteEvent& event : part.notes) {
            const double start = swungBeat(event.beat, song.swing) * secondsPerBeat(song) +
                                 feel.range(-song.looseness, song.looseness);
            const double gain = part.gain * feel.range(0.94, 1.06);
            const std::vector<float>& note = cache.note(p, event);
            const long long startFrame = std::llround(start * kSampleRate);
            addWrapped(mix, note, startFrame, {pan.left * gain, pan.right * gain});
            if (part.roomSend > 0.0) {
                const double send = gain * part.roomSend;
                addWrapped(roomFeed, note, startFrame, {pan.left * send, pan.right * send});
            }
        }
    }
    const Sound room = loopRoom(roomFeed);
    for (std::size_t i = 0; i < mix.samples.size(); ++i)
        mix.samples[i] += room.samples[i];
    return mix;
}

}  // namespace soundgen
