#pragma once

#include "game/items/SeparatedGeneratorsTable.h"

#include "engine/core/Vector3.h"

#include <vector>

class BottlesTableModule;
class Table;

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

// The surface and the gameplay camera pose of a level table, laid out as the classic one.
void BuildTableBase(engine::GameObject& root, Table& table);
// One draggable generator at each local position, in order.
SeparatedGeneratorsTable::GeneratorList BuildGenerators(engine::GameObject& root,
                                                        const std::vector<engine::Vector3>& at);
// Bottle slots at those local positions and the point the bottles pour at.
BottlesTableModule& BuildBottleSlots(engine::GameObject& root, engine::Vector3 pourPoint,
                                     const std::vector<engine::Vector3>& slots);

}  // namespace content
