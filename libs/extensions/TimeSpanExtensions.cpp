/*
 * Splits a tick count into clock fields by casting to a whole unit and taking the remainder by 60.
 * The leading field is a total that does not wrap: 25 h 3 min 7.9 s reads 25:03:07, 25:03 or
 * 1503:07. Fractions are cut off, not rounded.
 */
#include "libs/extensions/TimeSpanExtensions.h"

#include "engine/core/Format.h"

namespace Tovik::Extensions {
namespace {

using std::chrono::duration_cast;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

std::int64_t MinutesPart(TimeSpanExtensions::TimeSpan ts) {
    return duration_cast<minutes>(ts).count() % 60;
}

std::int64_t SecondsPart(TimeSpanExtensions::TimeSpan ts) {
    return duration_cast<seconds>(ts).count() % 60;
}

}  // namespace

std::string TimeSpanExtensions::ToHHMMSS(TimeSpan ts) {
    // The remainder keeps its sign, so without this exit -90 s would yield -1 minutes and -30
    // seconds.
    if (ts <= TimeSpan::zero()) {
        return "00:00:00";
    }
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", duration_cast<hours>(ts).count(), MinutesPart(ts),
                          SecondsPart(ts));
}

std::string TimeSpanExtensions::ToHHMM(TimeSpan ts) {
    if (ts <= TimeSpan::zero()) {
        return "00:00";
    }
    return engine::Format("{0:D2}:{1:D2}", duration_cast<hours>(ts).count(), MinutesPart(ts));
}

std::string TimeSpanExtensions::ToMMSS(TimeSpan ts) {
    if (ts <= TimeSpan::zero()) {
        return "00:00";
    }
    return engine::Format("{0:D2}:{1:D2}", duration_cast<minutes>(ts).count(), SecondsPart(ts));
}

}  // namespace Tovik::Extensions
