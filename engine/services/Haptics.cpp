/*
 * Turns haptic requests into records on the haptics channel and keeps just enough state to say
 * whether a continuous effect is running. The public functions validate their arguments, drop
 * calls while the switch is off, and otherwise record what was asked. FrameStep ends the
 * continuous effect when its time is up or its owner is gone. Tuning is held twice: setters write
 * the pending table, RebuildPatterns copies it to the applied one, and Play and the tuning getters
 * read only the applied one.
 */
#include "engine/services/Haptics.h"

#include "engine/services/WaveForm.h"
#include "engine/services/detail/CallChannel.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/ErrorMacros.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace engine {
namespace {

// Real-clock sums of frame deltas drift by far less than this.
constexpr double TimeSlack = 1e-9;

struct Tuning {
    int amplitude = 0;
    int durationMs = 0;
};

// Relies on Selection being the last enumerator: its value 7 gives 8 rows. A preset added after it
// would index past the tuning tables.
constexpr int ImpactCount = static_cast<int>(Impact::Selection) + 1;
using TuningTable = std::array<Tuning, ImpactCount>;

// In Impact order: Soft, Light, Medium, Heavy, Rigid, Success, Failure, Selection.
constexpr TuningTable DefaultTuning{{
    {60, 20},
    {40, 20},
    {120, 30},
    {255, 40},
    {255, 15},
    {150, 50},
    {200, 70},
    {30, 10},
}};

struct Continuous {
    bool playing = false;
    double endTime = 0.0;  // real seconds
    // Tells an effect started without an owner from one whose owner has died; the reference alone
    // tests false in both cases.
    bool hasOwner = false;
    Ref<Object> owner;
};

struct HapticsState {
    bool enabled = true;
    // Edits wait here until RebuildPatterns, so a changed amplitude has no effect on Play before
    // then.
    TuningTable pending = DefaultTuning;
    TuningTable applied = DefaultTuning;
    Continuous continuous;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

// Only the address matters: it is the key under which the frame step is registered.
const char FrameKey = 0;

std::string Name(Impact impact) {
    return std::string(EnumTraits<Impact>::name(impact));
}

// Gives "10,20,30" for three values and an empty text for an empty span, so absent timings still
// fill their argument position in the record.
template <class T>
std::string Join(std::span<const T> values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ",") + std::to_string(values[i]);
    }
    return text;
}

void Record(std::string call, std::vector<std::string> arguments = {}) {
    detail::HapticsCalls().Record(std::move(call), std::move(arguments));
}

// Records the stop even when nothing is playing, and does not look at the switch; callers decide
// whether either matters. Resetting the whole struct also releases the owner reference.
void Stop() {
    Record("StopContinuous");
    State().continuous = Continuous{};
}

// Ends the continuous effect on real time, at a frame boundary.
void FrameStep() {
    Continuous& continuous = State().continuous;
    if (!continuous.playing) {
        return;
    }
    // Checked before the clock, so an effect whose owner is gone is recorded as stopped even if
    // its time also ran out in this frame.
    if (continuous.hasOwner && !continuous.owner) {
        // The owner took its effect with it, as a device stops when its driver goes.
        Stop();
        return;
    }
    // A natural end is not recorded, unlike a stop. The slack covers rounding: with an end at 1.0
    // and a clock at 0.9999999999, the effect ends now instead of one frame late.
    if (Time::unscaledTimeAsDouble() + TimeSlack >= continuous.endTime) {
        continuous = Continuous{};
    }
}

// Entry point for functions that play or change something: it hands the frame step and a full
// reset to the engine before giving out the state. The plain getters use State and register
// nothing.
HapticsState& Live() {
    detail::EnsureSystem(&FrameKey, detail::Phase::FrameStart, FrameStep,
                         [] { State() = HapticsState{}; });
    return State();
}

bool IsKnown(Impact impact) {
    return EnumTraits<Impact>::contains(impact);
}

// The index is not checked here, so callers must have passed IsKnown first.
Tuning& PendingOf(Impact impact) {
    return Live().pending[static_cast<std::size_t>(impact)];
}

}  // namespace

void Haptics::SetEnabled(bool enabled) {
    HapticsState& state = Live();
    if (state.enabled == enabled) {
        return;
    }
    // The effect has to end here, because StopContinuous returns early once the switch is off and
    // the effect would otherwise count as playing until FrameStep ended it.
    if (!enabled && state.continuous.playing) {
        Stop();
    }
    state.enabled = enabled;
}

bool Haptics::enabled() {
    return State().enabled;
}

void Haptics::Play(Impact impact) {
    VENDEL_FAIL_COND(!IsKnown(impact), "Haptics: unknown impact");
    const HapticsState& state = Live();
    if (!state.enabled) {
        return;
    }
    const Tuning& tuning = state.applied[static_cast<std::size_t>(impact)];
    Record("Play",
           {Name(impact), std::to_string(tuning.amplitude), std::to_string(tuning.durationMs)});
}

void Haptics::StartContinuous(float intensity, float sharpness, float durationSeconds,
                              Impact fallback, Ref<Object> owner) {
    VENDEL_FAIL_COND(!IsKnown(fallback), "Haptics: unknown fallback impact");
    HapticsState& state = Live();
    if (!state.enabled) {
        return;
    }
    // The old effect's stop is recorded before the new start, so a restart reads as
    // StopContinuous, StartContinuous.
    if (state.continuous.playing) {
        Stop();
    }
    Record("StartContinuous",
           {ToString(intensity), ToString(sharpness), ToString(durationSeconds), Name(fallback)});
    Continuous& continuous = state.continuous;
    continuous.playing = true;
    // A negative duration counts as 0, so the effect still starts and then ends at the next frame
    // step. The record above keeps the duration as it was passed.
    continuous.endTime = Time::unscaledTimeAsDouble() + std::max(0.0f, durationSeconds);
    continuous.hasOwner = static_cast<bool>(owner);
    continuous.owner = owner;
}

// Changes neither the end time nor the owner; an update does not prolong the effect.
void Haptics::UpdateContinuous(float intensity, float sharpness) {
    const HapticsState& state = Live();
    if (!state.enabled || !state.continuous.playing) {
        return;
    }
    Record("UpdateContinuous", {ToString(intensity), ToString(sharpness)});
}

void Haptics::StopContinuous() {
    const HapticsState& state = Live();
    if (!state.enabled) {
        return;
    }
    Stop();
}

bool Haptics::IsContinuousPlaying() {
    return State().continuous.playing;
}

void Haptics::PlayPattern(std::string_view patternText, Impact fallback,
                          std::span<const std::int64_t> durationsMs,
                          std::span<const int> amplitudes, int repeat) {
    // The arguments are checked before the switch, so a bad pattern is reported even while haptics
    // are off.
    VENDEL_FAIL_COND(!IsKnown(fallback), "Haptics: unknown fallback impact");
    VENDEL_FAIL_COND(!amplitudes.empty() && amplitudes.size() != durationsMs.size(),
                     "Haptics: one amplitude per duration, or none");
    // With three durations, repeat may be -1, 0, 1 or 2; with none, only -1 passes. The sign is
    // tested before the cast, which would turn a negative index into a huge one.
    VENDEL_FAIL_COND(
        repeat < -1 || (repeat >= 0 && static_cast<std::size_t>(repeat) >= durationsMs.size()),
        "Haptics: repeat is -1 or an index into the durations");
    VENDEL_FAIL_COND(
        std::any_of(durationsMs.begin(), durationsMs.end(), [](std::int64_t ms) { return ms < 0; }),
        "Haptics: negative pattern duration");
    if (!Live().enabled) {
        return;
    }
    Record("PlayPattern", {std::string(patternText), Name(fallback), Join(durationsMs),
                           Join(amplitudes), std::to_string(repeat)});
}

void Haptics::Play(const WaveForm& waveForm) {
    // Empty spans with repeat -1 pass each check in PlayPattern, and both timing arguments are
    // recorded as empty texts.
    PlayPattern(waveForm.patternText(), waveForm.fallback(), {}, {}, -1);
}

void Haptics::SetAmplitude(Impact impact, int amplitude) {
    VENDEL_FAIL_COND(!IsKnown(impact), "Haptics: unknown impact");
    // Out-of-range values are refused, not clamped: 0 and 256 both leave the pending amplitude as
    // it was.
    if (amplitude < 1 || amplitude > 255) {
        Log::Warning(Format("Haptics: amplitude {0} for {1} is outside 1..255; keeping {2}",
                            amplitude, Name(impact), PendingOf(impact).amplitude));
        return;
    }
    PendingOf(impact).amplitude = amplitude;
}

void Haptics::SetDuration(Impact impact, int milliseconds) {
    VENDEL_FAIL_COND(!IsKnown(impact), "Haptics: unknown impact");
    if (milliseconds < 1) {
        Log::Warning(Format("Haptics: duration {0} ms for {1} is below 1 ms; keeping {2}",
                            milliseconds, Name(impact), PendingOf(impact).durationMs));
        return;
    }
    PendingOf(impact).durationMs = milliseconds;
}

void Haptics::RebuildPatterns() {
    HapticsState& state = Live();
    // Copies the whole table, so edits to several presets take effect together.
    state.applied = state.pending;
}

int Haptics::amplitude(Impact impact) {
    // An unknown preset gives 0, a value SetAmplitude never accepts.
    return IsKnown(impact) ? State().applied[static_cast<std::size_t>(impact)].amplitude : 0;
}

int Haptics::duration(Impact impact) {
    return IsKnown(impact) ? State().applied[static_cast<std::size_t>(impact)].durationMs : 0;
}

}  // namespace engine
