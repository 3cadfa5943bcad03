#pragma once

#include <cstdint>
#include <vector>

#include "instruments.h"
#include "sound.h"

namespace soundgen {

// One note of a part, placed on the beat grid.
struct NoteEvent {
    double beat;
    double beats;
    int midiNote;
    double velocity;
};

// One instrument's line in a song.
struct Part {
    Voice voice = nullptr;
    double gain = 1.0;
    double pan = 0.0;       // -1 is left, +1 is right
    double roomSend = 0.0;  // share of the part fed to the shared room reverb
    std::vector<NoteEvent> notes;

    void play(double beat, double beats, int midiNote, double velocity);
    // A chord, its notes spread upwards by `strumBeats` each, as a hand rolls it.
    void chord(double beat, double beats, const std::vector<int>& midiNotes, double velocity,
               double strumBeats = 0.0);
};

struct Song {
    double bpm = 90.0;
    int beatsPerBar = 4;
    int bars = 8;
    double swing = 0.0;      // beats by which each off-beat eighth is pushed late
    double looseness = 0.0;  // seconds of random timing spread, so it sounds played, not typed
    std::uint64_t seed = 1;
    std::vector<Part> parts;
};

// Loop length in frames. Songs use tempos whose beat is a whole number of frames, so the loop
// length is exact.
std::size_t loopFrames(const Song& song);

// Renders the song as a stereo loop. Notes ringing past the end wrap round into the start, and the
// room reverb runs as a loop too, so the last frame runs straight on into the first.
Sound renderLoop(const Song& song);

}  // namespace soundgen
