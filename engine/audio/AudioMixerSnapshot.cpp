/*
 * Stores target dB values by parameter name and leaves the blending to the owning mixer.
 */
#include "engine/audio/AudioMixerSnapshot.h"

#include <utility>

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer& mixer, std::string name)
    : Object(std::move(name)), mixer_(&mixer) {}

AudioMixerSnapshot& AudioMixerSnapshot::SetValue(std::string parameter, float dB) {
    // The name isn't checked against the mixer; BeginTransition looks up exposed parameters only,
    // so a value under any other name has no effect.
    values_[std::move(parameter)] = dB;
    return *this;
}

std::optional<float> AudioMixerSnapshot::GetValue(std::string_view parameter) const {
    const auto it = values_.find(parameter);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

void AudioMixerSnapshot::TransitionTo(float seconds) {
    mixer_->BeginTransition(*this, seconds);
}

}  // namespace engine
