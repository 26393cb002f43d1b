#pragma once

#include "game/items/ItemsLibraryLink.h"
#include "game/shared/LevelEnums.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <optional>
#include <vector>

class Insect;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tovik {
class Area;
}

/// The table part that picks the level's kind of insect and spawns insects into the table's
/// zones, optionally entering from the nearest spawn point.
class InsectsTableModule : public engine::Behaviour {
public:
    using InsectType = ::InsectType;

    // Authored
    void SetAreaObjects(std::vector<engine::Ref<engine::GameObject>> objects) {
        _areaObjects = std::move(objects);
    }
    void SetTemplates(TemplateLink<Insect> cockroach, TemplateLink<Insect> spider);
    void SetSpawnPoints(std::vector<engine::Ref<engine::Transform>> points) {
        _spawnPoints = std::move(points);
    }

    // Chosen on waking.
    Insect* SelectedInsect() const { return _selectedInsect; }
    const std::vector<Tovik::Area*>& Areas() const { return _areas; }

    // None for a zone index outside the list.
    Insect* SpawnOn(int zone);
    // In the zone: at the given position, else at a random point of it.
    Insect* Spawn(int area, std::optional<engine::Vector3> position);
    // At a random point of the zone when spawnInZone or without spawn points, else at the
    // spawn point nearest to such a point, from where it crawls in.
    Insect* SpawnTo(Tovik::Area& area, bool spawnInZone);
    Insect* SpawnTo(int area);
    // `count` insects in each zone, zone by zone.
    void MassSpawn(int count);
    // The earlier of equally near points wins.
    engine::Vector3 GetNearestSpawnPositionTo(engine::Vector3 targetPosition) const;

    void Awake() override;

private:
    Insect* MakeInsect(Tovik::Area& area, engine::Vector3 position);
    bool IsValidZone(int zone) const;

    // Authored
    std::vector<engine::Ref<engine::GameObject>> _areaObjects;
    TemplateLink<Insect> _cockroach;
    TemplateLink<Insect> _spider;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;

    // Run-time state
    Insect* _selectedInsect = nullptr;
    std::vector<Tovik::Area*> _areas;
};
