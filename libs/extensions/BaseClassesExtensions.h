#pragma once

#include "engine/core/Result.h"

#include <compare>
#include <string>
#include <string_view>

namespace Tovik::Extensions {

/// Version numbers read from text.
class BaseClassesExtensions {
public:
    /// major.minor[.build[.revision]]; a missing part is -1 and orders before any given one.
    struct Version {
        int major = 0;
        int minor = 0;
        int build = -1;
        int revision = -1;

        // The parts that were given, joined by dots.
        std::string ToString() const;

        friend constexpr auto operator<=>(const Version&, const Version&) = default;
    };

    // Two to four dot-separated non-negative numbers. Version texts may come from outside, so a
    // malformed one is a failure naming the text, never an exception.
    static engine::Result<Version> ToVersion(std::string_view text);
};

}  // namespace Tovik::Extensions
