// The game's three music loops, each built from an eight-bar song on the sequencer's beat grid;
// the tempos are chosen so that a beat is a whole number of frames, which makes the loop exact.

#include <vector>

#include "instruments.h"
#include "loop_effects.h"
#include "recipes.h"
#include "sequencer.h"

namespace soundgen {

namespace {

// A melody note within its bar: where it starts, how long it is held, which key.
struct Tune {
    double beat;
    double beats;
    int midiNote;
};

// One bar of harmony: the chord as the keys play it, and the bass notes under it.
struct Harmony {
    std::vector<int> voicing;
    std::vector<int> bass;
};

Part makePart(Voice voice, double gain, double pan, double roomSend) {
    Part part;
    part.voice = voice;
    part.gain = gain;
    part.pan = pan;
    part.roomSend = roomSend;
    return part;
}

void addMelody(Part& part, const std::vector<std::vector<Tune>>& bars, int beatsPerBar,
               double velocity) {
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const double barStart = static_cast<double>(bar) * beatsPerBar;
        for (const Tune& note : bars[bar]) {
            part.play(barStart + note.beat, note.beats, note.midiNote, velocity);
        }
    }
}

// Soft kick, brushed snare on the back beats and brush ticks on every eighth: the kit of the two
// livelier loops.
void addBrushKit(Song& song, const std::vector<double>& kickBeats) {
    Part kick = makePart(softKick, 0.55, 0.0, 0.0);
    Part snare = makePart(brushSnare, 0.42, 0.1, 0.15);
    Part ticks = makePart(brushTick, 0.3, 0.3, 0.1);
    for (int bar = 0; bar < song.bars; ++bar) {
        const double start = bar * song.beatsPerBar;
        for (std::size_t k = 0; k < kickBeats.size(); ++k) {
            kick.play(start + kickBeats[k], 0.5, 36, k == 0 ? 0.9 : 0.6);
        }
        snare.play(start + 1.0, 0.5, 38, 0.8);
        snare.play(start + 3.0, 0.5, 38, bar % 2 == 0 ? 0.8 : 0.9);
        for (int eighth = 0; eighth < song.beatsPerBar * 2; ++eighth) {
            ticks.play(start + eighth * 0.5, 0.25, 42, eighth % 2 == 0 ? 0.7 : 0.45);
        }
    }
    song.parts.push_back(std::move(kick));
    song.parts.push_back(std::move(snare));
    song.parts.push_back(std::move(ticks));
}

// Plays the song's eight bars `passes` times over, so a loop lasts a minute or more. In every
// second pass the tune (the part at `tuneIndex`) drops an octave and plays softer, and the kit
// and harmony carry on as before, so the repeat is heard as a new verse rather than a seam.
void lengthen(Song& song, int passes, std::size_t tuneIndex) {
    const double passBeats = static_cast<double>(song.bars) * song.beatsPerBar;
    for (std::size_t i = 0; i < song.parts.size(); ++i) {
        Part& part = song.parts[i];
        const std::vector<NoteEvent> verse = part.notes;
        for (int pass = 1; pass < passes; ++pass)
            for (NoteEvent note : verse) {
                note.beat += pass * passBeats;
                if (i == tuneIndex && pass % 2 == 1) {
                    note.midiNote -= 12;
                    note.velocity *= 0.8;
                }
                part.notes.push_back(note);
            }
    }
    song.bars *= passes;
}

// Shared mastering: rumble and DC out, the top end softened, brought to the music's level.
Sound finishMusic(Sound loop, double softenHz) {
    loopBand(loop, 25.0, softenHz);
    removeDcOffset(loop);
    normalisePeak(loop, kMusicPeakDecibels);
    return loop;
}

}  // namespace

Sound renderMenuMusic() {
    // Lo-fi in D major at 90 bpm with a lazy swing: electric-piano chords, a marimba tune, a
    // plucked bass and brushes. Gmaj9 F#m11 Em9 A13 | Gmaj9 F#m11 Bm9 Em9-A13.
    Song song;
    song.bpm = 90.0;
    song.swing = 0.1;
    song.looseness = 0.004;
    song.seed = 101;
    const std::vector<int> gmaj9{59, 62, 66, 69}, fsm11{57, 61, 64, 71}, em9{55, 59, 62, 66},
        a13{55, 59, 61, 66}, bm9{57, 61, 62, 66};
    const std::vector<Harmony> harmony{{gmaj9, {43, 50}}, {fsm11, {42, 49}}, {em9, {40, 47}},
                                       {a13, {45, 52}},   {gmaj9, {43, 50}}, {fsm11, {42, 49}},
                                       {bm9, {47, 42}}};
    Part keys = makePart(electricPiano, 0.6, -0.2, 0.35);
    Part bass = makePart(softBass, 0.45, 0.0, 0.05);
    for (std::size_t bar = 0; bar < harmony.size(); ++bar) {
        const double start = static_cast<double>(bar) * 4.0;
        keys.chord(start, 2.4, harmony[bar].voicing, 0.7, 0.03);
        keys.chord(start + 2.5, 1.3, harmony[bar].voicing, 0.5, 0.02);
        bass.play(start, 1.4, harmony[bar].bass[0], 0.9);
        bass.play(start + 2.5, 0.9, harmony[bar].bass[1], 0.7);
        bass.play(start + 3.5, 0.45, harmony[bar].bass[0], 0.55);
    }
    keys.chord(28.0, 1.9, em9, 0.7, 0.03);
    keys.chord(30.0, 1.9, a13, 0.6, 0.03);
    bass.play(28.0, 1.4, 40, 0.9);
    bass.play(30.0, 1.4, 45, 0.8);
    bass.play(31.5, 0.45, 45, 0.55);

    Part tune = makePart(marimba, 0.45, 0.25, 0.3);
    addMelody(tune,
              {{{0.5, 0.5, 78}, {1, 1, 81}, {2.5, 0.5, 83}, {3, 1, 81}},
               {{0, 1.5, 78}, {2, 0.5, 76}, {2.5, 0.5, 73}, {3, 1, 76}},
               {{0.5, 0.5, 74}, {1, 0.5, 76}, {1.5, 1, 78}, {3, 1, 71}},
               {{0, 2, 69}, {2.5, 0.5, 73}, {3, 1, 76}},
               {{0.5, 0.5, 78}, {1, 0.5, 81}, {1.5, 0.5, 83}, {2, 1.5, 86}, {3.5, 0.5, 83}},
               {{0, 1, 81}, {1, 1, 78}, {2, 0.5, 76}, {2.5, 0.5, 78}, {3, 1, 73}},
               {{0, 1.5, 74}, {1.5, 0.5, 78}, {2, 1, 76}, {3, 0.5, 74}, {3.5, 0.5, 73}},
               {{0, 1, 71}, {1, 1, 74}, {2, 2, 76}}},
              4, 0.8);

    song.parts = {std::move(keys), std::move(bass), std::move(tune)};
    addBrushKit(song, {0.0, 2.5});
    lengthen(song, 3, 2);  // 24 bars at 90 bpm: 64 s
    return finishMusic(renderLoop(song), 7500.0);
}

Sound renderCafeMusic() {
    // A brighter café tune in F major at 100 bpm: marimba broken chords, an electric-piano
    // melody and a walking bass over brushes. Fmaj9 Dm7 Gm9 C13 | Am7 Dm7 Gm9 C7sus-C9.
    Song song;
    song.bpm = 100.0;
    song.swing = 0.12;
    song.looseness = 0.004;
    song.seed = 202;
    const std::vector<int> fmaj9{57, 60, 64, 67}, dm7{57, 60, 62, 65}, gm9{58, 62, 65, 69},
        c13{58, 62, 64, 69}, am7{57, 60, 64, 67}, c7sus{58, 62, 65, 67}, c9{58, 62, 64, 67};
    const std::vector<Harmony> harmony{{fmaj9, {41, 45, 48, 40}}, {dm7, {38, 41, 45, 42}},
                                       {gm9, {43, 46, 50, 47}},   {c13, {36, 40, 43, 44}},
                                       {am7, {45, 48, 52, 49}},   {dm7, {38, 41, 45, 42}},
                                       {gm9, {43, 46, 50, 47}},   {c7sus, {36, 43, 46, 40}}};
    // Which chord tone each eighth of the broken chord plays.
    constexpr int kArpeggio[8] = {0, 1, 2, 3, 1, 2, 3, 2};
    Part arpeggio = makePart(marimba, 0.3, -0.3, 0.25);
    Part bass = makePart(softBass, 0.45, 0.0, 0.05);
    for (std::size_t bar = 0; bar < harmony.size(); ++bar) {
        const double start = static_cast<double>(bar) * 4.0;
        for (int eighth = 0; eighth < 8; ++eighth) {
            const std::vector<int>& chord = bar == 7 && eighth >= 4 ? c9 : harmony[bar].voicing;
            const auto tone = static_cast<std::size_t>(kArpeggio[eighth]);
            arpeggio.play(start + eighth * 0.5, 0.5, chord[tone], eighth % 2 == 0 ? 0.75 : 0.55);
        }
        for (std::size_t beat = 0; beat < 4; ++beat) {
            bass.play(start + static_cast<double>(beat), 0.85, harmony[bar].bass[beat],
                      beat == 0 ? 0.9 : 0.72);
        }
    }

    Part lead = makePart(electricPiano, 0.8, 0.1, 0.4);
    addMelody(lead,
              {{{1, 0.5, 81}, {1.5, 0.5, 79}, {2, 1, 77}, {3, 1, 72}},
               {{0, 1.5, 74}, {2, 0.5, 77}, {2.5, 1.5, 81}},
               {{0.5, 0.5, 82}, {1, 0.5, 81}, {1.5, 1, 79}, {3, 1, 74}},
               {{0, 2, 76}, {2.5, 0.5, 79}, {3, 1, 81}},
               {{0, 1, 84}, {1, 0.5, 81}, {1.5, 0.5, 79}, {2, 1.5, 76}},
               {{0, 1, 77}, {1, 1, 81}, {2, 1.5, 86}, {3.5, 0.5, 84}},
               {{0, 1, 82}, {1, 0.5, 81}, {1.5, 0.5, 79}, {2, 1, 77}, {3, 1, 74}},
               {{0, 1.5, 72}, {2, 2, 76}}},
              4, 0.75);

    song.parts = {std::move(arpeggio), std::move(bass), std::move(lead)};
    addBrushKit(song, {0.0, 2.0});
    lengthen(song, 4, 2);  // 32 bars at 100 bpm: 76.8 s
    return finishMusic(renderLoop(song), 9000.0);
}

Sound renderStoryMusic() {
    // A calm waltz in A minor at 72 bpm for conversations, long enough (28 bars, 70 s) that a
    // chapter read at leisure does not hear it turn round too often: a slow pad, a bass note per
    // bar, a music-box bell on the second and third beats and a sparse electric-piano line.
    // A: Am9 Fmaj7 Cadd9 G6 | Am7 Fmaj7 Dm7 Esus4; B: Fmaj7 G6 Em7 Am7 | Dm9 G6 Cmaj7 E7sus4;
    // A again with the line an octave lower and answered; a coda of Fmaj7 G6 Esus4 E. No drums.
    Song song;
    song.bpm = 72.0;
    song.beatsPerBar = 3;
    song.bars = 28;
    song.looseness = 0.003;
    song.seed = 303;
    const std::vector<Harmony> a{{{57, 60, 64, 71}, {45}}, {{53, 57, 60, 64}, {41}},
                                 {{55, 60, 62, 64}, {48}}, {{55, 59, 62, 64}, {43}},
                                 {{57, 60, 64, 67}, {45}}, {{53, 57, 60, 64}, {41}},
                                 {{53, 57, 60, 62}, {38}}, {{52, 57, 59, 64}, {40}}};
    const std::vector<Harmony> b{{{53, 57, 60, 64}, {41}}, {{55, 59, 62, 64}, {43}},
                                 {{55, 59, 62, 64}, {40}}, {{55, 60, 64, 67}, {45}},
                                 {{53, 57, 60, 64}, {38}}, {{55, 59, 62, 64}, {43}},
                                 {{55, 59, 60, 64}, {48}}, {{52, 56, 59, 62}, {40}}};
    const std::vector<Harmony> coda{{{53, 57, 60, 64}, {41}},
                                    {{55, 59, 62, 64}, {43}},
                                    {{52, 57, 59, 64}, {40}},
                                    {{52, 56, 59, 64}, {40}}};
    std::vector<Harmony> harmony = a;
    harmony.insert(harmony.end(), b.begin(), b.end());
    harmony.insert(harmony.end(), a.begin(), a.end());
    harmony.insert(harmony.end(), coda.begin(), coda.end());
    Part pad = makePart(warmPad, 0.32, -0.1, 0.5);
    Part bass = makePart(softBass, 0.35, 0.0, 0.1);
    Part musicBox = makePart(bell, 0.28, 0.3, 0.5);
    for (std::size_t bar = 0; bar < harmony.size(); ++bar) {
        const double start = static_cast<double>(bar) * 3.0;
        const std::vector<int>& voicing = harmony[bar].voicing;
        pad.chord(start, 3.0, voicing, 0.8);
        bass.play(start, 2.8, harmony[bar].bass[0], 0.7);
        musicBox.play(start + 1.0, 1.0, voicing[1] + 12, 0.5);
        musicBox.play(start + 2.0, 1.0, voicing[3] + 12, bar % 4 == 3 ? 0.3 : 0.42);
    }

    Part line = makePart(electricPiano, 0.6, 0.1, 0.45);
    addMelody(line,
              {// A
               {{0, 2, 76}, {2, 1, 72}},
               {{0, 3, 69}},
               {{0, 1.5, 74}, {1.5, 1.5, 76}},
               {{0, 3, 71}},
               {{0, 2, 76}, {2, 1, 79}},
               {{0, 1.5, 77}, {1.5, 1.5, 76}},
               {{0, 2, 74}, {2, 1, 72}},
               {{0, 3, 71}},
               // B
               {{0, 1, 72}, {1, 2, 69}},
               {{0, 1, 71}, {1, 2, 74}},
               {{0, 3, 71}},
               {{0, 2, 72}, {2, 1, 76}},
               {{0, 1.5, 77}, {1.5, 1.5, 74}},
               {{0, 2, 71}, {2, 1, 74}},
               {{0, 3, 72}},
               {{0, 2, 71}, {2, 1, 68}},
               // A, lower and answered
               {{0, 2, 64}, {2, 1, 60}},
               {{0, 2, 57}, {2, 1, 72}},
               {{0, 1.5, 62}, {1.5, 1.5, 64}},
               {{0, 2, 59}, {2, 1, 67}},
               {{0, 2, 64}, {2, 1, 67}},
               {{0, 1.5, 65}, {1.5, 1.5, 64}},
               {{0, 2, 62}, {2, 1, 60}},
               {{0, 3, 59}},
               // coda
               {{0, 3, 69}},
               {{0, 1.5, 71}, {1.5, 1.5, 74}},
               {{0, 3, 71}},
               {{0, 3, 68}}},
              3, 0.6);

    song.parts = {std::move(pad), std::move(bass), std::move(musicBox), std::move(line)};
    return finishMusic(renderLoop(song), 8000.0);
}

}  // namespace soundgen
