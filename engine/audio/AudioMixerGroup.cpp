/*
 * Records a group's place in the mixer's tree along with its parameter names and ducking rules; no
 * sound is processed here.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <utility>

#include "engine/core/UsageError.h"

namespace engine {

// The base class takes `name` by move first, so the path reads this->name() instead of the emptied
// argument.
AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : Object(std::move(name)),
      mixer_(&mixer),
      parent_(parent),
      path_(parent != nullptr ? parent->path() + "/" + this->name() : this->name()) {}

AudioMixerGroup& AudioMixerGroup::SetVolumeParameter(std::string name) {
    volumeParameter_ = std::move(name);
    return *this;
}

AudioMixerGroup& AudioMixerGroup::SetLowpassParameter(std::string name) {
    lowpassParameter_ = std::move(name);
    return *this;
}

AudioMixerGroup& AudioMixerGroup::DuckWhile(AudioMixerGroup& trigger, float dB) {
    if (&trigger.audioMixer() != mixer_) {
        throw UsageError("AudioMixerGroup '" + path_ + "': ducked by '" + trigger.path() +
                         "' of another mixer");
    }
    // Calls accumulate: naming the same trigger twice keeps two entries.
    ducks_.push_back({&trigger, dB});
    return *this;
}

}  // namespace engine
