#pragma once

#include "framework/core/IGameData.h"
#include "framework/core/IGameDataStorage.h"

#include "engine/core/Result.h"

#include <string>
#include <string_view>

namespace PlexaTools {

/// Keeps each record as one compact JSON text in the preferences, under its identifier.
class PreferencesGameDataStorage final : public IGameDataStorage {
public:
    // An unreadable entry's text is copied to its key plus this suffix before a fresh record
    // takes its place, so the next save never destroys the only copy of the player's progress.
    static constexpr std::string_view UnreadableSuffix = ".unreadable";

    engine::Result<bool> Load(const std::string& identifier, IGameData& record) override;
    engine::Result<void> Save(const std::string& identifier, const IGameData& data) override;
};

}  // namespace PlexaTools
