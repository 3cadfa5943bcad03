/*
 * Renders each recipe and measures the encoded result, so that a sound is judged by its files and
 * not by the floats it came from. runChecks passes the recipes one at a time to checkRecipe, which
 * compares two renders byte for byte as WAV, hands the samples to checkOgg for both destinations,
 * then decodes the WAV and takes its measurements per channel. One Report is shared by the whole
 * run: a failed expectation is printed and counted, and checking goes on. Music and effects part
 * ways on peak target, allowed channels and how their ends are tested.
 */
#include "checks.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <string>
#include <vector>

#include "filters.h"
#include "ogg_writer.h"
#include "recipes.h"
#include "wav_writer.h"

namespace soundgen {

namespace {

// Dividing by 32768 maps the 16-bit range to -1.0 up to 32767/32768, so positive samples never
// quite reach 1.0.
constexpr double kFullScale = 32768.0;
constexpr std::size_t kHeaderBytes = 44;
constexpr double kPeakToleranceDecibels = 0.3;
constexpr double kMaxDcOffset = 0.001;
constexpr double kMaxEdgeLevel = 0.002;  // about -54 dBFS
constexpr double kHarshFromHz = 8000.0;
constexpr double kMaxHarshShare = 0.05;  // energy above 8 kHz, as a share of the whole
// Frames looked at on each side of the loop join, about 23 ms at 44100 Hz.
constexpr std::size_t kJoinNeighbourhood = 1024;
constexpr double kMaxOggLoudnessChange = 0.5;  // dB, the encoded file against the samples

// The file as it would be written, read back.
struct Decoded {
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::vector<double>> tracks;  // one per channel, in full-scale units

    std::size_t frames() const { return tracks.empty() ? 0 : tracks[0].size(); }
};

// Lowest byte first: the bytes 44 AC 00 00 (hex) give 0x44 + 0xAC * 256 = 44100.
std::uint32_t readLittle(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

// Reads the header at fixed offsets without searching for chunks, so it fits only the plain
// 44-byte layout with the samples straight after it, and two bytes per sample.
Decoded decode(const std::vector<std::uint8_t>& bytes) {
    Decoded decoded;
    decoded.channels = static_cast<int>(readLittle(bytes, 22, 2));
    decoded.sampleRate = readLittle(bytes, 24, 4);
    decoded.bitsPerSample = static_cast<int>(readLittle(bytes, 34, 2));
    const std::uint32_t dataBytes = readLittle(bytes, 40, 4);
    // At least one track, so that a header with zero channels cannot make the modulo below divide
    // by zero.
    decoded.tracks.resize(static_cast<std::size_t>(std::max(decoded.channels, 1)));
    const std::size_t sampleCount = dataBytes / 2;
    for (std::size_t i = 0; i < sampleCount; ++i) {
        // The cast to 16 bits brings the sign back: 0xFFFF becomes -1, not 65535.
        const auto raw = static_cast<std::int16_t>(readLittle(bytes, kHeaderBytes + 2 * i, 2));
        // Samples are interleaved by frame: in stereo, sample 5 lands in track 1 as its frame 2.
        decoded.tracks[i % decoded.tracks.size()].push_back(raw / kFullScale);
    }
    return decoded;
}

// The floor keeps the logarithm finite: silence reads as -240 dB.
double decibels(double level) {
    return 20.0 * std::log10(std::max(level, 1e-12));
}

// The decoded file's loudness against the samples it was made from, in dB (the codec replaces
// noise by noise of the same energy, so a sample-by-sample error says nothing about hiss).
double loudnessChange(const Sound& made, const Sound& decoded) {
    double before = 0.0, after = 0.0;
    for (float sample : made.samples)
        before += static_cast<double>(sample) * sample;
    for (float sample : decoded.samples)
        after += static_cast<double>(sample) * sample;
    // A factor of 10, not 20, since these are energies. The sums are not divided by length, and
    // the floors make two silent sounds compare as 0 dB.
    return 10.0 * std::log10(std::max(after, 1e-12) / std::max(before, 1e-12));
}

double peakOf(const std::vector<double>& track) {
    double peak = 0.0;
    for (double sample : track)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Either end of the 16-bit range counts as clipped, even for a single sample.
bool clips(const std::vector<double>& track) {
    return std::any_of(track.begin(), track.end(),
                       [](double s) { return s >= 32767.0 / kFullScale || s <= -1.0; });
}

double meanOf(const std::vector<double>& track) {
    double sum = 0.0;
    for (double sample : track)
        sum += sample;
    return track.empty() ? 0.0 : sum / static_cast<double>(track.size());
}

// Two second-order high-passes in series fall off more steeply than one, so less energy from below
// 8 kHz leaks into the share. A silent track gives 0 instead of dividing by zero.
double harshShare(const std::vector<double>& track) {
    Biquad first(Biquad::Shape::Highpass, kHarshFromHz, 0.7071);
    Biquad second(Biquad::Shape::Highpass, kHarshFromHz, 0.7071);
    double all = 0.0, harsh = 0.0;
    for (double sample : track) {
        const double high = second.process(first.process(sample));
        all += sample * sample;
        harsh += high * high;
    }
    return all > 0.0 ? harsh / all : 0.0;
}

// How sharply the waveform bends where the loop wraps (its second difference there), against how
// sharply it bends in the music close by (the 95th percentile over the frames around the join).
// A click or a missing reverb tail shows as a bend far above the local run of the music; a
// seamless join bends like any other frame.
double joinRatio(const std::vector<double>& track) {
    // Needs a track of at least kJoinNeighbourhood frames, as n - i below is unsigned.
    const std::size_t n = track.size();
    const auto bend = [&](std::size_t i) {
        // Indices wrap, so bend(0) reaches back to the last frame and bend(n - 1) forward to the
        // first.
        return std::abs(track[(i + n - 1) % n] - 2.0 * track[i % n] + track[(i + 1) % n]);
    };
    std::vector<double> nearby;
    // Starting at 2 keeps the two bends that span the join out of the sample they are measured
    // against.
    for (std::size_t i = 2; i < kJoinNeighbourhood; ++i) {
        nearby.push_back(bend(i));
        nearby.push_back(bend(n - i));
    }
    // With 2044 bends gathered, this is index 1941; nth_element puts the right value there without
    // a full sort.
    const auto rank = nearby.begin() + static_cast<std::ptrdiff_t>(nearby.size() * 95 / 100);
    std::nth_element(nearby.begin(), rank, nearby.end());
    // The floor also avoids dividing by zero when the music around the join is silent.
    const double typical = std::max(*rank, 1.0 / kFullScale);  // at least one 16-bit step
    return std::max(bend(0), bend(n - 1)) / typical;
}

class Report {
  public:
    explicit Report(std::ostream& out) : out_(out) {}

    // Failure lines come out before the table row of their sound, which checkRecipe prints last.
    void expect(bool ok, const std::string& name, const std::string& what) {
        if (ok) return;
        ++failures_;
        out_ << "  FAIL " << name << ": " << what << "\n";
    }
    int failures() const { return failures_; }

  private:
    std::ostream& out_;
    int failures_ = 0;
};

// The files the game plays, the desktop's and the browser's: deterministic, exactly as long as
// the sound (so music loops without a gap) and as loud.
void checkOgg(const Recipe& recipe, const Sound& made, Destination destination, Report& report) {
    const std::string name =
        std::string(recipe.name) + (destination == Destination::Browser ? " (browser)" : "");
    const float quality = oggQuality(recipe.kind, destination);
    const std::vector<std::uint8_t> ogg = encodeOgg(made, quality);
    report.expect(!ogg.empty() && encodeOgg(made, quality) == ogg, name,
                  "two Ogg encodings differ");
    const Sound decoded = decodeOgg(ogg);
    report.expect(decoded.channels == made.channels && decoded.frames() == made.frames(), name,
                  "the Ogg file's length or channels differ from the sound's");
    // 0.5 dB allows the energy to grow or shrink by roughly 12 percent.
    report.expect(std::abs(loudnessChange(made, decoded)) <= kMaxOggLoudnessChange, name,
                  "the Ogg file is louder or softer than the sound");
}

void checkRecipe(const Recipe& recipe, Report& report, std::ostream& out) {
    const std::string name(recipe.name);
    const auto begin = std::chrono::steady_clock::now();
    const Sound made = recipe.render();
    const auto end = std::chrono::steady_clock::now();
    const std::vector<std::uint8_t> bytes = encodeWav(made);
    // The second render happens here, outside the timed span, so the milliseconds shown cover one
    // render.
    report.expect(encodeWav(recipe.render()) == bytes, name, "two renders differ");
    checkOgg(recipe, made, Destination::Desktop, report);
    checkOgg(recipe, made, Destination::Browser, report);

    const Decoded sound = decode(bytes);
    const bool music = recipe.kind == SoundKind::Music;
    const double seconds = static_cast<double>(sound.frames()) / kSampleRate;
    const double target = music ? kMusicPeakDecibels : kEffectPeakDecibels;
    report.expect(sound.sampleRate == kSampleRate && sound.bitsPerSample == 16, name,
                  "not 16-bit 44100 Hz");
    report.expect(music ? sound.channels == 1 || sound.channels == 2 : sound.channels == 1, name,
                  "wrong channel count");
    report.expect(seconds >= recipe.minSeconds && seconds <= recipe.maxSeconds, name,
                  "length out of range");

    // The worst channel decides each measurement, so the peak target applies to the louder side of
    // a stereo sound.
    double peak = 0.0, worstDc = 0.0, worstHarsh = 0.0, worstEdge = 0.0, worstJoin = 0.0;
    for (const std::vector<double>& track : sound.tracks) {
        peak = std::max(peak, peakOf(track));
        worstDc = std::max(worstDc, std::abs(meanOf(track)));
        worstHarsh = std::max(worstHarsh, harshShare(track));
        worstEdge = std::max({worstEdge, std::abs(track.front()), std::abs(track.back())});
        if (music) worstJoin = std::max(worstJoin, joinRatio(track));
        // Runs per channel, so a stereo sound clipped on both sides counts as two failures.
        report.expect(!clips(track), name, "clipped samples");
    }
    report.expect(std::abs(decibels(peak) - target) <= kPeakToleranceDecibels, name,
                  "peak level off target");
    report.expect(worstDc <= kMaxDcOffset, name, "DC offset");
    report.expect(worstHarsh <= kMaxHarshShare, name, "too much energy above 8 kHz");
    if (music) {
        // At 1.0 the join bends just as sharply as the 95th percentile of the frames around it.
        report.expect(worstJoin <= 1.0, name, "click at the loop join");
    } else {
        report.expect(worstEdge <= kMaxEdgeLevel, name, "does not start and end at silence");
    }

    const auto milliseconds = std::chrono::duration<double, std::milli>(end - begin).count();
    // Stream formatting persists between rows, so each row sets its alignment and precision again.
    out << std::left << std::setw(12) << name << std::right << std::fixed << std::setprecision(3)
        << std::setw(8) << seconds << " s" << std::setw(3) << sound.channels << " ch"
        << std::setprecision(2) << std::setw(8) << decibels(peak) << " dBFS" << std::setw(10)
        << worstDc << " dc" << std::setw(7) << 100.0 * worstHarsh << " %>8k";
    if (music) {
        out << std::setw(7) << worstJoin << " join bend";
    } else {
        out << std::setw(9) << std::setprecision(5) << worstEdge << " edge";
    }
    out << std::setprecision(0) << std::setw(7) << milliseconds << " ms\n";
}

}  // namespace

int runChecks(std::ostream& out) {
    Report report(out);
    for (const Recipe& recipe : allRecipes())
        checkRecipe(recipe, report, out);
    // One sound can fail several checks, so the number returned may exceed the number of failing
    // sounds.
    out << (report.failures() == 0 ? "all sounds pass\n" : "some sounds fail\n");
    return report.failures();
}

}  // namespace soundgen
