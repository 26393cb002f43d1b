#pragma once

#include "framework/core/IGameData.h"
#include "framework/core/IGameDataStorage.h"

#include "engine/core/Result.h"

#include <span>
#include <string>
#include <string_view>

namespace PlexaTools {

/// Keeps each record as one compact JSON text in the preferences, under its identifier.
class PreferencesGameDataStorage final : public IGameDataStorage {
public:
    // An unreadable entry's text is copied to its key plus this suffix (then "-2", "-3"... for
    // later texts) before a fresh record takes its place, so no save destroys a stored text.
    static constexpr std::string_view UnreadableSuffix = ".unreadable";
    // Guards the search for a free copy key.
    static constexpr int MaxUnreadableCopies = 1000;

    LoadOutcome Load(const std::string& identifier, IGameData& record) override;
    engine::Result<void> Save(const std::string& identifier, const IGameData& data) override;
    engine::Result<void> SaveTogether(std::span<const Entry> records) override;

    // The key of the n-th copy (from 1) of an unreadable entry.
    static std::string UnreadableKey(const std::string& identifier, int n);
};

}  // namespace PlexaTools
