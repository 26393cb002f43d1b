#pragma once

#include "engine/json/Members.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

/// A recorded haptic pattern in the two forms devices take: AHAP text, and an Android timing
/// pattern (milliseconds) with one amplitude per step.
class HapticWaveForm {
public:
    HapticWaveForm() = default;
    HapticWaveForm(std::string pattern, std::vector<std::int64_t> androidPattern,
                   std::vector<int> androidAmplitudes)
        : _pattern(std::move(pattern)),
          _androidPattern(std::move(androidPattern)),
          _androidAmplitudes(std::move(androidAmplitudes)) {}

    const std::string& Pattern() const { return _pattern; }
    const std::vector<std::int64_t>& AndroidPattern() const { return _androidPattern; }
    const std::vector<int>& AndroidAmplitudes() const { return _androidAmplitudes; }

    VENDEL_MEMBERS(HapticWaveForm, VENDEL_MEMBER(_pattern), VENDEL_MEMBER(_androidPattern),
                   VENDEL_MEMBER(_androidAmplitudes));

private:
    std::string _pattern;
    std::vector<std::int64_t> _androidPattern;
    std::vector<int> _androidAmplitudes;
};
