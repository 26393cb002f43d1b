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
    // Something is stored under the record's identifier but the record could not be filled from
    // it, so the record starts fresh without being new: runs before OnAfterLoad.
    virtual void OnStoredTextUnusable() = 0;

    // The full name of the record's run-time type: its storage key when none is given.
    virtual std::string_view TypeFullName() const = 0;
    // One compact JSON object of the record's listed members.
    virtual std::string WriteJson() const = 0;
    // Fills this record from stored text, member by member: a member the text lacks or cannot
    // give keeps its default, with one warning. A failure (text that is no record at all) may
    // leave the record partly filled.
    virtual engine::Result<void> ReadJson(std::string_view text) = 0;
};

}  // namespace PlexaTools
