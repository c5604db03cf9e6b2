#pragma once

#include <ctime>
#include <string_view>

// The one wall clock of the engine. Game code asks it instead of calling time() so tests and
// the desktop runner can set the date and move it forward without waiting.
namespace engine::clock {

// Current time in whole seconds since the epoch (fake or system).
std::time_t now();
// Current time in seconds since the epoch with the fraction kept.
double nowPrecise();

// Broken-down local time in the device's time zone.
std::tm localTime(std::time_t t);
std::tm localNow();

// Switches to the fake clock, standing at t.
void setFakeNow(std::time_t t);
// Moves the fake clock forward (or back, for a negative step); fractions accumulate. Ignored,
// with a log line, while the system clock is in use.
void advanceFake(double seconds);
void useSystemClock();
bool isFake();

// Reads a local date and time written exactly "YYYY-MM-DDTHH:MM:SS" (seconds 00-59). Returns the
// time in seconds and sets *ok (when given) to true; on a malformed or impossible date returns
// -1 and sets *ok to false. Years run from 1900 to 9999; -1 is also a date (the second before
// 1970 in UTC), which *ok tells apart.
std::time_t parseLocalDateTime(std::string_view text, bool* ok = nullptr);

} // namespace engine::clock
