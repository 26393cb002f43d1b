#pragma once

#include <string>

namespace engine {

class AudioMixer;

using AudioMixerBuilder = void (*)(AudioMixer&);

/// Mixer builders by resource path; content registers them, `Resources::Load` builds one on
/// first request.
namespace AudioMixerRegistry {
void Register(const std::string& path, AudioMixerBuilder builder);
bool Has(const std::string& path);
AudioMixerBuilder Find(const std::string& path);  // nullptr when unknown
void Clear();
}  // namespace AudioMixerRegistry

}  // namespace engine
