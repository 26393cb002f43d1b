#include "engine/audio/AudioMixerGroup.h"

#include <utility>

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
    : Object(std::move(name)),
      mixer_(&mixer),
      parent_(parent),
      path_(parent != nullptr ? parent->path() + "/" + this->name() : this->name()) {}

}  // namespace engine
