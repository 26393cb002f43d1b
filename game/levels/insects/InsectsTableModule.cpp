/*
 * Chooses one insect template for the table and creates insects from it in the table's zones.
 * Awake settles the template and gathers the areas into a list whose index is the zone number, so
 * it has to run before the spawning methods that take an index. Those methods differ in how they
 * find the starting position, and each route ends in MakeInsect, which hands the new insect its
 * zone and sets it walking.
 */
#include "game/levels/insects/InsectsTableModule.h"

#include "game/levels/insects/Insect.h"

#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"

#include "libs/components/Area.h"
#include "libs/extensions/Random.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <limits>

void InsectsTableModule::SetTemplates(TemplateLink<Insect> cockroach, TemplateLink<Insect> spider) {
    _cockroach = std::move(cockroach);
    _spider = std::move(spider);
}

void InsectsTableModule::Awake() {
    const InsectType forced = GameSaveData::Instance().ForcedInsectsType();
    // A forced value other than Random or Cockroaches selects spiders.
    bool spiders = forced != InsectType::Random && forced != InsectType::Cockroaches;
    if (forced == InsectType::Random) {
        const GameSettings* settings = GameSettings::Instance();
        // Under Random, spiders need settings, their switch on and a won coin toss; otherwise it
        // is cockroaches.
        spiders = settings != nullptr && settings->IsSpidersEnabled() && Tovik::Random::FlipCoin();
    }
    _selectedInsect = spiders ? _spider.get() : _cockroach.get();
    for (const engine::Ref<engine::GameObject>& entry : _areaObjects) {
        if (const engine::GameObject* object = entry.get()) {
            // An object may carry several areas, and each gets its own index. Empty entries take
            // no index, so a zone number can differ from the position in _areaObjects.
            for (Tovik::Area* area : object->GetComponents<Tovik::Area>()) {
                _areas.push_back(area);
            }
        }
    }
}

bool InsectsTableModule::IsValidZone(int zone) const {
    return zone >= 0 && zone < static_cast<int>(_areas.size()) &&
           _areas[static_cast<std::size_t>(zone)] != nullptr;
}

Insect* InsectsTableModule::SpawnOn(int zone) {
    return IsValidZone(zone) ? Spawn(zone, std::nullopt) : nullptr;
}

Insect* InsectsTableModule::Spawn(int area, std::optional<engine::Vector3> position) {
    if (!IsValidZone(area)) {
        return nullptr;
    }
    Tovik::Area& zone = *_areas[static_cast<std::size_t>(area)];
    // The argument of value_or is evaluated either way, so a zone point is drawn even when a
    // position is given.
    return MakeInsect(zone, position.value_or(zone.GetGlobalPosition()));
}

Insect* InsectsTableModule::SpawnTo(Tovik::Area& area, bool spawnInZone) {
    const engine::Vector3 inZone = area.GetGlobalPosition();
    // The drawn point is either the position itself or just the reference for picking a spawn
    // point. The insect's first walk draws a fresh target of its own.
    const engine::Vector3 position =
        spawnInZone || _spawnPoints.empty() ? inZone : GetNearestSpawnPositionTo(inZone);
    return MakeInsect(area, position);
}

Insect* InsectsTableModule::SpawnTo(int area) {
    if (!IsValidZone(area)) {
        return nullptr;
    }
    if (_spawnPoints.empty()) {
        return Spawn(area, std::nullopt);
    }
    const engine::Vector3 inZone = _areas[static_cast<std::size_t>(area)]->GetGlobalPosition();
    return Spawn(area, GetNearestSpawnPositionTo(inZone));
}

void InsectsTableModule::MassSpawn(int count) {
    for (int zone = 0; zone < static_cast<int>(_areas.size()); ++zone) {
        // A count of zero or less spawns nothing; 2 with three zones asks for six insects.
        for (int i = 0; i < count; ++i) {
            SpawnOn(zone);
        }
    }
}

engine::Vector3 InsectsTableModule::GetNearestSpawnPositionTo(
    engine::Vector3 targetPosition) const {
    // Returned unchanged when there are no usable spawn points, so the caller still gets a
    // position.
    engine::Vector3 nearest = targetPosition;
    float best = std::numeric_limits<float>::max();
    for (const engine::Ref<engine::Transform>& entry : _spawnPoints) {
        const engine::Transform* point = entry.get();
        if (point == nullptr) {
            continue;
        }
        // Squared distances rank the points in the same order as real ones, without a square root.
        const float distance = engine::Vector3::SqrDistance(point->position(), targetPosition);
        if (distance < best) {
            best = distance;
            nearest = point->position();
        }
    }
    return nearest;
}

Insect* InsectsTableModule::MakeInsect(Tovik::Area& area, engine::Vector3 position) {
    const Insect* source = _selectedInsect;
    if (source == nullptr) {
        engine::Log::Warning(gameObject().name() + ": no insect template to spawn");
        return nullptr;
    }
    Insect* insect = engine::Instantiate(*source, &transform());
    if (insect == nullptr) {
        return nullptr;
    }
    // The zone comes before StartMoving because the walk asks it for targets. SetZone also records
    // the parent, which here is this module's transform.
    insect->SetZone(area);
    insect->transform().SetPosition(position);
    insect->StartMoving();
    return insect;
}
