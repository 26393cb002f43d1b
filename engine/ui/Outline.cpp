/*
 * Asks for four copies behind the graphic, offset by effectDistance() in each sign combination.
 */
#include "engine/ui/Outline.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& vh) {
    const Vector2 d = effectDistance();
    const Vector2 offsets[] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    AddCopiesBehind(vh, offsets, 4);
}

}  // namespace engine
