/*
 * Measures integer vectors as float lengths and turns a Vector2 into whole coordinates, each axis
 * on its own through Mathf.
 */
#include "engine/core/Vector2Int.h"

#include "engine/core/Mathf.h"

namespace engine {

float Vector2Int::magnitude() const {
    return std::sqrt(static_cast<float>(sqrMagnitude()));
}

float Vector2Int::Distance(Vector2Int a, Vector2Int b) {
    // From (1, 2) to (4, 6) the difference is (-3, -4), whose length is 5.
    return (a - b).magnitude();
}

Vector2Int Vector2Int::RoundToInt(Vector2 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
}

Vector2Int Vector2Int::FloorToInt(Vector2 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
}

Vector2Int Vector2Int::CeilToInt(Vector2 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
}

}  // namespace engine
