/*
 * Looks up, creates and clears the map's saved records. Both getters share one find-or-make
 * helper, and the purchase check scans the stage records they hand out.
 */
#include "game/metagame/data/MetaGameData.h"

#include <algorithm>

namespace Quorvi::MetaGame::V2 {
namespace {

// Without create, a miss returns null and leaves the map unchanged. Map nodes do not move, so
// adding other keys keeps earlier pointers valid.
template <class Value>
Value* FindOrMake(std::map<std::string, Value>& map, const std::string& key, bool create) {
    if (const auto it = map.find(key); it != map.end()) {
        return &it->second;
    }
    return create ? &map.emplace(key, Value{}).first->second : nullptr;
}

}  // namespace

MapObjectData* MetaGameData::GetObjectData(const std::string& objectId, bool createIfNotExists) {
    return FindOrMake(_objectsData, objectId, createIfNotExists);
}

MapObjectStageData* MetaGameData::GetObjectStageData(const std::string& stageId,
                                                     bool createIfNotExists) {
    return FindOrMake(_stagesData, stageId, createIfNotExists);
}

bool MetaGameData::HasPurchasedStages() const {
    return std::any_of(_stagesData.begin(), _stagesData.end(),
                       [](const auto& entry) { return entry.second.IsPurchased(); });
}

void MetaGameData::Clear() {
    _progressionStep = 0;
    _objectsData.clear();
    _stagesData.clear();
}

}  // namespace Quorvi::MetaGame::V2
