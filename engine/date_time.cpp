/*
 * Turns civil dates into a count of ticks and back, by way of a day number that is 0 on
 * 0001-01-01. Inside the two day helpers the year starts in March, so a leap day falls at the end
 * of a year and needs no special case. Stored values pass the calendar's range check before they
 * become a date, while plusSeconds may give a moment one tick beyond it, which toString reports in
 * words.
 */
#include "engine/date_time.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;
// Years 1 to 9999, the range of the calendar this form covers.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999LL;

// Days from 0001-01-01 to the given proleptic Gregorian date.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as months 10 and 11 of the year before: 0001-01-01 becomes day
    // 306 of year 0, and the offsets in the return, 306 in all, bring it to 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468 + 719162;
}

void civilFromDays(int64_t z, int& y, unsigned& m, unsigned& d) {
    z += 719468 - 719162;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of doe before dividing by 365. The last term keeps day 146096, the
    // end of a 400-year era, in year 399 instead of 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

}  // namespace

DateTime DateTime::fromCivil(int year, int month, int day, int hour, int minute, int second,
                             int64_t subSecondTicks) {
    int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    int64_t secs = static_cast<int64_t>(hour) * 3600 + minute * 60 + second;
    return DateTime(days * kTicksPerDay + secs * TimeSpan::kTicksPerSecond + subSecondTicks);
}

std::optional<DateTime> DateTime::fromBinary(int64_t value) {
    if (value < 0 || value > kMaxTicks) return std::nullopt;
    return DateTime(value);
}

std::optional<DateTime> DateTime::parseBinaryText(std::string_view text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" is no date rather than tick 12.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return fromBinary(value);
}

bool DateTime::inCalendar() const {
    return ticks_ >= 0 && ticks_ <= kMaxTicks;
}

DateTime DateTime::plusSeconds(double seconds) const {
    // Both ends of the sum are held one tick outside the calendar, so every value here fits in
    // 64 bits; a NaN offset counts as the low end.
    constexpr int64_t kLow = -1, kHigh = kMaxTicks + 1;
    const double span = static_cast<double>(kHigh - kLow);
    const double delta = seconds * TimeSpan::kTicksPerSecond;
    // Both tests come before the cast below, because converting a double beyond 64 bits to an
    // integer is undefined.
    if (!(delta > -span)) return DateTime(kLow);
    if (!(delta < span)) return DateTime(kHigh);
    const int64_t start = std::clamp(ticks_, kLow, kHigh);
    return DateTime(std::clamp(start + static_cast<int64_t>(delta), kLow, kHigh));
}

std::string DateTime::toString() const {
    if (!inCalendar()) return "outside years 1-9999";
    int y;
    unsigned m, d;
    civilFromDays(ticks_ / kTicksPerDay, y, m, d);
    int64_t secOfDay = (ticks_ % kTicksPerDay) / TimeSpan::kTicksPerSecond;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", y, m, d,
                  static_cast<int>(secOfDay / 3600), static_cast<int>(secOfDay / 60 % 60),
                  static_cast<int>(secOfDay % 60));
    return buf;
}

}  // namespace engine
