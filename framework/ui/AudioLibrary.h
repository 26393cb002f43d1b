#pragma once

#include "framework/core/ScriptableSingleton.h"

#include "engine/core/TypeName.h"
#include "engine/scene/SettingsAsset.h"
#include "engine/json/Members.h"

#include <string>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace PlexaTools {

/// The default click sounds of buttons and toggles, loaded from the resource "AudioLibrary".
/// The clips are authored as resource paths.
class AudioLibrary : public ScriptableSingleton<AudioLibrary> {
public:
    // Null when the path is empty or names no clip.
    engine::AudioClip* DefaultButtonClick() const;
    engine::AudioClip* DefaultToggleClick() const;

    void SetDefaultButtonClick(std::string path) { _defaultButtonClick = std::move(path); }
    void SetDefaultToggleClick(std::string path) { _defaultToggleClick = std::move(path); }

    VENDEL_MEMBERS(AudioLibrary, VENDEL_MEMBER(_defaultButtonClick),
                   VENDEL_MEMBER(_defaultToggleClick));

private:
    std::string _defaultButtonClick;
    std::string _defaultToggleClick;
};

}  // namespace PlexaTools

template <>
struct engine::TypeName<PlexaTools::AudioLibrary> {
    static constexpr std::string_view Short = "AudioLibrary";
    static constexpr std::string_view Full = "PlexaTools.AudioLibrary";
};
