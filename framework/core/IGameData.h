#pragma once

#include "engine/core/Result.h"

#include <string>
#include <string_view>

namespace PlexaTools {

/// A saved record as the storage sees it: the three storage hooks and the record's JSON form.
class IGameData {
public:
    virtual ~IGameData() = default;

    virtual void OnAfterLoad() = 0;
    virtual void OnBeforeSave() = 0;
    virtual void OnApplicationClose() = 0;

    // The full name of the record's run-time type: its storage key when none is given.
    virtual std::string_view TypeFullName() const = 0;
    // One compact JSON object of the record's listed members.
    virtual std::string WriteJson() const = 0;
    // Fills this record from stored text; on a failure the record may be partly filled.
    virtual engine::Result<void> ReadJson(std::string_view text) = 0;
};

}  // namespace PlexaTools
