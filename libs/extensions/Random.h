#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Tovik {

/// Dice, coins and ranges on the engine's global generator: one draw per scalar, axes in the
/// order x, y, z.
class Random {
public:
    // 0 .. d - 1, and d only for a draw of exactly 1.
    static int ThrowDice(int d);
    static bool FlipCoin();
    // Both ends possible.
    static float Range01();

    // x from [min, max]; the other axes equal x or are drawn anew.
    static engine::Vector2 Vector2(float min, float max, bool sameForAllAxes);
    static engine::Vector3 Vector3(float min, float max, bool sameForAllAxes);
    // Each axis from its own [from, to].
    static engine::Vector2 Vector2(engine::Vector2 from, engine::Vector2 to);
    static engine::Vector3 Vector3(engine::Vector3 from, engine::Vector3 to);
};

}  // namespace Tovik
