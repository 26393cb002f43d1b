#pragma once

#include "framework/core/IGameData.h"

#include "engine/core/Result.h"

#include <span>
#include <string>
#include <utility>

namespace PlexaTools {

/// What a storage found under a record's identifier.
struct LoadOutcome {
    enum class Kind {
        NothingStored,  // the record was never stored: its first launch
        Read,           // the record was filled from the stored text
        Unreadable,     // the stored text is not the record; a copy of it was kept aside
        Untouchable,    // the text could not be read, or not kept aside: never write over it
    };

    Kind kind = Kind::NothingStored;
    std::string problem;  // what went wrong, for the last two kinds
};

/// Where saved records are kept between runs.
class IGameDataStorage {
public:
    using Entry = std::pair<std::string, const IGameData*>;

    virtual ~IGameDataStorage() = default;

    // Fills `record` from the entry under `identifier`.
    virtual LoadOutcome Load(const std::string& identifier, IGameData& record) = 0;
    // Replaces the entry with the record; on a failure the entry keeps its previous text.
    virtual engine::Result<void> Save(const std::string& identifier, const IGameData& data) = 0;
    // Replaces every entry in one transaction: all of them are written, or none is.
    virtual engine::Result<void> SaveTogether(std::span<const Entry> records) = 0;
};

}  // namespace PlexaTools
