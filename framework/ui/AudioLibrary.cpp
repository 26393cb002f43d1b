/*
 * Turns the two stored resource paths into audio clips on request; both getters go through one
 * helper, which answers null for an empty path without asking the resource system.
 */
#include "framework/ui/AudioLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Resources.h"

namespace PlexaTools {

namespace {

engine::AudioClip* LoadClip(const std::string& path) {
    return path.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(path);
}

}  // namespace

engine::AudioClip* AudioLibrary::DefaultButtonClick() const {
    return LoadClip(_defaultButtonClick);
}

engine::AudioClip* AudioLibrary::DefaultToggleClick() const {
    return LoadClip(_defaultToggleClick);
}

}  // namespace PlexaTools
