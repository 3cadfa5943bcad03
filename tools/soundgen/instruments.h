#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

// What a voice needs to play one note. Struck voices ring on by themselves and are damped once
// `holdSeconds` is over; percussion ignores the pitch.
struct NoteToPlay {
    double frequency = 440.0;
    double holdSeconds = 0.5;
    double velocity = 1.0;
    std::uint64_t seed = 1;
};

// A voice renders one note, tail included, as mono samples starting at the note's onset.
using Voice = std::vector<float> (*)(const NoteToPlay&);

std::vector<float> electricPiano(const NoteToPlay& note);
std::vector<float> marimba(const NoteToPlay& note);
std::vector<float> bell(const NoteToPlay& note);
std::vector<float> softBass(const NoteToPlay& note);
std::vector<float> warmPad(const NoteToPlay& note);

std::vector<float> softKick(const NoteToPlay& note);
std::vector<float> brushSnare(const NoteToPlay& note);
std::vector<float> brushTick(const NoteToPlay& note);

}  // namespace soundgen
