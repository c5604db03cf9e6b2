#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace hamcam::test {

// Puts the process in the time zone `tz` (a POSIX TZ text such as "UTC0" or "JST-9") while it
// lives, so that local dates in a test mean the same seconds on every machine.
class TimeZoneScope {
public:
    explicit TimeZoneScope(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            saved_ = old;
        }
        setenv("TZ", tz, 1);
        tzset();
    }
    ~TimeZoneScope() {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    std::optional<std::string> saved_;
};

} // namespace hamcam::test
