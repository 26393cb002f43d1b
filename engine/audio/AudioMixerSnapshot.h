#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

/// A set of values for a mixer's exposed parameters; a parameter it does not set keeps the
/// parameter's default. Owned by its mixer.
class AudioMixerSnapshot : public Object {
public:
    AudioMixerSnapshot(AudioMixer& mixer, std::string name);

    AudioMixer& audioMixer() const { return *mixer_; }

    // Authoring, in dB as given.
    AudioMixerSnapshot& SetValue(std::string parameter, float dB);
    std::optional<float> GetValue(std::string_view parameter) const;

    // Moves every exposed parameter linearly to this snapshot's values over real seconds; 0 or
    // less applies them at once.
    void TransitionTo(float seconds);

private:
    AudioMixer* mixer_;  // the owner outlives its snapshots
    std::map<std::string, float, std::less<>> values_;
};

}  // namespace engine
