// Local calendar date-time with a lossless 64-bit form, and the span between two of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The difference of two date-times, in ticks of 100 ns.
struct TimeSpan {
    int64_t ticks = 0;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    double totalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    // Components as a clock face shows them: whole days, then hours (0-23), minutes, seconds,
    // all carrying the sign of the span.
    int64_t days() const { return ticks / (kTicksPerSecond * 86400); }
    int hours() const { return static_cast<int>((ticks / (kTicksPerSecond * 3600)) % 24); }
    int minutes() const { return static_cast<int>((ticks / (kTicksPerSecond * 60)) % 60); }
    int seconds() const { return static_cast<int>((ticks / kTicksPerSecond) % 60); }
};

// A local civil date-time. Its binary form counts ticks of 100 ns since 0001-01-01 00:00:00 of
// the local calendar; converting there and back loses nothing.
class DateTime {
  public:
    DateTime() = default;
    static DateTime fromTicks(int64_t ticks) { return DateTime(ticks); }
    static DateTime fromCivil(int year, int month, int day, int hour, int minute, int second,
                              int64_t subSecondTicks = 0);
    // The 64-bit form, and its decimal text as stored in the preference store.
    int64_t toBinary() const { return ticks_; }
    static std::optional<DateTime> fromBinary(int64_t value);
    std::string toBinaryText() const { return std::to_string(ticks_); }
    static std::optional<DateTime> parseBinaryText(std::string_view text);

    int64_t ticks() const { return ticks_; }
    // True for a moment within years 1 to 9999. A clock offset far out of range gives a moment
    // outside them, which no saved moment is compared with.
    bool inCalendar() const;
    // Saturates just outside the calendar (one tick before year 1 or after 9999) on a sum that
    // leaves it, so that any two results subtract without overflow.
    DateTime plusSeconds(double seconds) const;
    TimeSpan operator-(const DateTime& other) const { return {ticks_ - other.ticks_}; }
    friend bool operator==(const DateTime&, const DateTime&) = default;

    // "2026-12-23 06:45:12", for log lines; "outside years 1-9999" for a moment beyond them.
    std::string toString() const;

  private:
    explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    int64_t ticks_ = 0;
};

}  // namespace engine
