#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;

/// What the headless output heard: every play, one-shot, stop and natural end, every snapshot
/// transition, and the exposed parameters as they stand. Cleared at engine shutdown.
class AudioRecorder {
public:
    enum class Kind { Play, OneShot, Stop, End };

    struct Entry {
        Kind kind = Kind::Play;
        double time = 0.0;  // real seconds at which it happened
        Ref<AudioSource> source;
        std::string sourceName;
        Ref<AudioClip> clip;
        std::string clipName;
        float volume = 1.0f;  // one-shots: source volume x volume scale
        float pitch = 1.0f;
        Ref<AudioMixerGroup> group;
        bool mute = false;
    };

    struct SnapshotTransition {
        double time = 0.0;
        Ref<AudioMixer> mixer;
        std::string mixerName;
        std::string snapshot;
        float seconds = 0.0f;
    };

    struct ParameterValue {
        Ref<AudioMixer> mixer;
        std::string mixerName;
        std::string parameter;
        float dB = 0.0f;
        bool overridden = false;  // set by hand, out of snapshot control
    };

    // Each list keeps at most this many of the latest; past it the older half drops off.
    static constexpr std::size_t MaxEntries = 4096;

    static const std::vector<Entry>& entries();
    // The entries of one kind, in order.
    static std::vector<Entry> EntriesOf(Kind kind);
    static const std::vector<SnapshotTransition>& snapshotTransitions();
    // Every live mixer's exposed parameters, now.
    static std::vector<ParameterValue> parameters();
    static void Clear();
};

}  // namespace engine
