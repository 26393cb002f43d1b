#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/services/Impact.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class WaveForm;

/// The haptics stand-in: records what the device is asked to do. With the switch off every call
/// is dropped unrecorded; the tuning is kept either way.
class Haptics {
public:
    // On at the start of each engine run. Turning it off stops a running continuous effect.
    static void SetEnabled(bool enabled);
    static bool enabled();

    // A preset, with the amplitude and duration of the last rebuild.
    static void Play(Impact impact);
    // One continuous effect at a time: a start while one runs stops that one first. It ends by
    // itself `durationSeconds` real seconds later, or when its owner (if given) is destroyed.
    static void StartContinuous(float intensity, float sharpness, float durationSeconds,
                                Impact fallback, Ref<Object> owner = {});
    // Ignored while none runs.
    static void UpdateContinuous(float intensity, float sharpness);
    static void StopContinuous();
    static bool IsContinuousPlaying();
    // Amplitudes are empty or one per duration; `repeat` is -1 (play once) or an index into
    // the durations. Anything else is refused with an error.
    static void PlayPattern(std::string_view patternText, Impact fallback,
                            std::span<const std::int64_t> durationsMs,
                            std::span<const int> amplitudes, int repeat = -1);
    // Its pattern once, with no device timings.
    static void Play(const WaveForm& waveForm);

    // Tuning per preset, applied by RebuildPatterns. Amplitudes are 1..255 and durations at least
    // 1 ms; a value outside is refused with a warning.
    static void SetAmplitude(Impact impact, int amplitude);
    static void SetDuration(Impact impact, int milliseconds);
    static void RebuildPatterns();
    // As applied by the last rebuild.
    static int amplitude(Impact impact);
    static int duration(Impact impact);
};

}  // namespace engine
