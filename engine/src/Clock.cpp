#include "engine/Clock.h"

#include "engine/Log.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace engine::clock {

namespace {

// The fake time is kept as whole seconds plus a fraction in [0, 1): a double of about 1.7e9
// seconds would lose the sub-microsecond steps that many small frame steps add up to.
bool fakeMode = false;
std::int64_t fakeWhole = 0;
double fakeFraction = 0.0;
// Sums of frame steps such as 60 x 1/60 land a hair below the whole second; they count as there.
constexpr double kRoundingSlack = 1e-9;
// The fake clock keeps within +-2^62 seconds, so a carried second never overflows it.
constexpr std::int64_t kClockEnd = std::int64_t{1} << 62;
constexpr double kClockRange = 4611686018427387904.0; // 2^62

double systemSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Reads exactly `width` decimal digits starting at pos.
bool readNumber(std::string_view text, size_t pos, size_t width, int& out) {
    out = 0;
    for (size_t i = pos; i < pos + width; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        out = out * 10 + (c - '0');
    }
    return true;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

std::time_t now() {
    if (fakeMode) {
        return static_cast<std::time_t>(fakeWhole + (fakeFraction + kRoundingSlack >= 1.0 ? 1 : 0));
    }
    return static_cast<std::time_t>(std::floor(systemSeconds()));
}

double nowPrecise() {
    return fakeMode ? static_cast<double>(fakeWhole) + fakeFraction : systemSeconds();
}

std::tm localTime(std::time_t t) {
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::tm localNow() {
    return localTime(now());
}

void setFakeNow(std::time_t t) {
    fakeMode = true;
    fakeWhole = static_cast<std::int64_t>(t);
    fakeFraction = 0.0;
}

void advanceFake(double seconds) {
    if (!fakeMode) {
        engine::log("clock: advanceFake(%g) ignored, the system clock is in use", seconds);
        return;
    }
    if (!std::isfinite(seconds)) {
        engine::log("clock: advanceFake(%g) ignored, not a finite step", seconds);
        return;
    }
    const double whole = std::floor(seconds);
    // Seconds are kept in 64 bits; a step that would carry the clock out of its range (a hundred
    // billion years either way) is refused whole rather than wrapped.
    std::int64_t moved = 0;
    if (!(std::fabs(whole) < kClockRange) ||
        __builtin_add_overflow(fakeWhole, static_cast<std::int64_t>(whole), &moved) ||
        moved > kClockEnd || moved < -kClockEnd) {
        engine::log("clock: advanceFake(%g) ignored, beyond the clock's range", seconds);
        return;
    }
    fakeWhole = moved;
    fakeFraction += seconds - whole;
    const double carry = std::floor(fakeFraction);
    fakeWhole += static_cast<std::int64_t>(carry);
    fakeFraction -= carry;
}

void useSystemClock() {
    fakeMode = false;
}

bool isFake() {
    return fakeMode;
}

std::time_t parseLocalDateTime(std::string_view text, bool* ok) {
    if (ok != nullptr) {
        *ok = false;
    }
    // YYYY-MM-DDTHH:MM:SS
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return -1;
    }
    int year, month, day, hour, minute, second;
    if (!readNumber(text, 0, 4, year) || !readNumber(text, 5, 2, month) ||
        !readNumber(text, 8, 2, day) || !readNumber(text, 11, 2, hour) ||
        !readNumber(text, 14, 2, minute) || !readNumber(text, 17, 2, second)) {
        return -1;
    }
    if (year < 1900 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
        hour > 23 || minute > 59 || second > 59) {
        return -1;
    }
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1; // let the zone decide whether summer time applies
    // mktime answers -1 both on failure and for the second before the epoch; only a success
    // fills in the weekday.
    fields.tm_wday = -1;
    const std::time_t t = std::mktime(&fields);
    if (t == static_cast<std::time_t>(-1) && fields.tm_wday == -1) {
        return -1;
    }
    if (ok != nullptr) {
        *ok = true;
    }
    return t;
}

} // namespace engine::clock
