/*
 * Adds a triangle explosion to the item and splits its mesh once the base accepts the break.
 */
#include "game/items/BreakTrianglesAction.h"

#include "libs/math/TriangleExplosion.h"

#include "engine/core/GameObject.h"

bool BreakTrianglesAction::Break() {
    if (!BreakBaseAction::Break()) {
        return false;
    }
    gameObject().AddComponent<Tovik::TriangleExplosion>().SplitMesh(true);
    return true;
}
