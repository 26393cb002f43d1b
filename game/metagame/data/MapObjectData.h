#pragma once

#include "engine/json/Json.h"

#include <optional>
#include <string>

namespace Quorvi::MetaGame::V2 {

/// The saved choice of one map object: which bought stage it shows, none until the player picks.
class MapObjectData {
public:
    const std::optional<std::string>& SelectedStateId() const { return selectedStateId_; }
    void SetSelectedStateId(std::optional<std::string> id) { selectedStateId_ = std::move(id); }

private:
    std::optional<std::string> selectedStateId_;

    VENDEL_MEMBERS(MapObjectData, VENDEL_KEYED_MEMBER("SelectedStateId", selectedStateId_));
};

}  // namespace Quorvi::MetaGame::V2
