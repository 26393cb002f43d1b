/*
 * Gives access to the audio record kept in the detail lists, holding nothing itself: entries and
 * snapshot transitions come straight from those lists, while parameter values are read from the
 * live mixers at the time of the call.
 */
#include "engine/audio/AudioRecorder.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/detail/AudioSystem.h"

namespace engine {

const std::vector<AudioRecorder::Entry>& AudioRecorder::entries() {
    return detail::AudioEntries();
}

// Copies the matches, so the result stays as it is when later sounds are recorded or Clear runs.
std::vector<AudioRecorder::Entry> AudioRecorder::EntriesOf(Kind kind) {
    std::vector<Entry> result;
    for (const Entry& entry : detail::AudioEntries()) {
        if (entry.kind == kind) {
            result.push_back(entry);
        }
    }
    return result;
}

const std::vector<AudioRecorder::SnapshotTransition>& AudioRecorder::snapshotTransitions() {
    return detail::AudioSnapshotTransitions();
}

std::vector<AudioRecorder::ParameterValue> AudioRecorder::parameters() {
    std::vector<ParameterValue> result;
    for (AudioMixer* mixer : detail::LiveAudioMixers()) {
        for (const std::string& name : mixer->exposedParameters()) {
            // The name goes in beside the Ref, so a row can still be labelled once its mixer is
            // gone.
            ParameterValue value{Ref<AudioMixer>(mixer), mixer->name(), name, 0.0f, false};
            mixer->GetFloat(name, value.dB);
            value.overridden = mixer->IsOverridden(name);
            result.push_back(std::move(value));
        }
    }
    return result;
}

void AudioRecorder::Clear() {
    detail::AudioEntries().clear();
    detail::AudioSnapshotTransitions().clear();
}

}  // namespace engine
