#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

namespace Tovik::Extensions {

/// Clock-style texts of time spans: "HH:MM:SS", "HH:MM" and "MM:SS".
class TimeSpanExtensions {
public:
    // Ticks of 100 ns; whole seconds, minutes and hours convert to it exactly.
    using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    // Whole total hours, then the minutes and seconds parts, two digits at least;
    // "00:00:00" for a span of zero or less.
    static std::string ToHHMMSS(TimeSpan ts);
    // Whole total hours and the minutes part; "00:00" for zero or less.
    static std::string ToHHMM(TimeSpan ts);
    // Whole total minutes and the seconds part; "00:00" for zero or less.
    static std::string ToMMSS(TimeSpan ts);
};

}  // namespace Tovik::Extensions
