/*
 * Maps resource paths to the functions that fill a new mixer, in one table shared by the whole
 * process.
 */
#include "engine/audio/AudioMixerRegistry.h"

#include <map>

namespace engine::AudioMixerRegistry {
namespace {

std::map<std::string, AudioMixerBuilder>& Builders() {
    static std::map<std::string, AudioMixerBuilder> builders;
    return builders;
}

}  // namespace

void Register(const std::string& path, AudioMixerBuilder builder) {
    // A later registration for the same path replaces the earlier builder.
    Builders()[path] = builder;
}

bool Has(const std::string& path) {
    return Builders().contains(path);
}

// The mixer loader turns a null result into a failed load.
AudioMixerBuilder Find(const std::string& path) {
    const auto it = Builders().find(path);
    return it == Builders().end() ? nullptr : it->second;
}

void Clear() {
    Builders().clear();
}

}  // namespace engine::AudioMixerRegistry
