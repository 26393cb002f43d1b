#pragma once

#include "framework/core/IGameData.h"

#include "engine/core/Result.h"

#include <string>

namespace PlexaTools {

/// Where saved records are kept between runs.
class IGameDataStorage {
public:
    virtual ~IGameDataStorage() = default;

    // Fills `record` from the entry under `identifier`: false when nothing is stored there, a
    // failure when the entry cannot be read as the record.
    virtual engine::Result<bool> Load(const std::string& identifier, IGameData& record) = 0;
    // Replaces the entry with the record; on a failure the entry keeps its previous text.
    virtual engine::Result<void> Save(const std::string& identifier, const IGameData& data) = 0;
};

}  // namespace PlexaTools
