#pragma once

#include "game/metagame/data/MapObjectData.h"
#include "game/metagame/data/MapObjectStageData.h"

#include "engine/json/Json.h"

#include <map>
#include <string>

namespace Quorvi::MetaGame::V2 {

/// The saved state of the map: the progression step reached, each object's chosen stage and
/// each stage's purchase. Kept inside the saved progress; the map changes it in memory.
class MetaGameData {
public:
    int ProgressionStep() const { return _progressionStep; }
    void SetProgressionStep(int step) { _progressionStep = step; }

    // The entry of that object, made empty when asked to; null when absent and not made. The
    // pointer stays valid until `Clear` or the next read of the record.
    MapObjectData* GetObjectData(const std::string& objectId, bool createIfNotExists);
    MapObjectStageData* GetObjectStageData(const std::string& stageId, bool createIfNotExists);

    // Computed, never saved.
    bool HasPurchasedStages() const;

    void Clear();

    const std::map<std::string, MapObjectData>& ObjectsData() const { return _objectsData; }
    const std::map<std::string, MapObjectStageData>& StagesData() const { return _stagesData; }

private:
    int _progressionStep = 0;
    std::map<std::string, MapObjectData> _objectsData;
    std::map<std::string, MapObjectStageData> _stagesData;

    VENDEL_MEMBERS(MetaGameData, VENDEL_KEYED_MEMBER("ProgressionStep", _progressionStep),
                   VENDEL_MEMBER(_objectsData), VENDEL_MEMBER(_stagesData));
};

}  // namespace Quorvi::MetaGame::V2
