/*
 * Turns float vectors into integer ones by rounding each component on its own, and takes lengths
 * in float from integer squares.
 */
#include "engine/core/Vector3Int.h"

#include "engine/core/Mathf.h"

namespace engine {

float Vector3Int::magnitude() const {
    // The squares are summed in int before the cast, so the sum has to fit there first.
    return std::sqrt(static_cast<float>(sqrMagnitude()));
}

float Vector3Int::Distance(Vector3Int a, Vector3Int b) {
    return (a - b).magnitude();
}

Vector3Int Vector3Int::RoundToInt(Vector3 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
}

Vector3Int Vector3Int::FloorToInt(Vector3 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
}

Vector3Int Vector3Int::CeilToInt(Vector3 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
}

}  // namespace engine
