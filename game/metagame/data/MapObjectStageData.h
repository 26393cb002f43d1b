#pragma once

#include "engine/json/Json.h"

namespace Quorvi::MetaGame::V2 {

/// The saved purchase of one stage of a map object.
class MapObjectStageData {
public:
    bool IsPurchased() const { return isPurchased_; }
    void SetIsPurchased(bool purchased) { isPurchased_ = purchased; }

private:
    bool isPurchased_ = false;

    VENDEL_MEMBERS(MapObjectStageData, VENDEL_KEYED_MEMBER("IsPurchased", isPurchased_));
};

}  // namespace Quorvi::MetaGame::V2
