/*
 * Turns draws from the engine's shared generator into dice rolls, coin flips, single floats and
 * vectors. The methods keep no state of their own, so adding, dropping or reordering a draw here
 * shifts what later callers of that generator get.
 */
#include "libs/extensions/Random.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

namespace Tovik {

int Random::ThrowDice(int d) {
    const float draw = engine::Random::value();
    // Kept in single precision: the division is what decides that only 1 reaches d.
    const float scaled = draw / (1.0f / static_cast<float>(d));
    // Truncation picks the result: with d = 4, a draw of 0.6 gives 0.6 / 0.25 = 2.4, hence 2.
    return engine::Mathf::TruncToInt(scaled);
}

bool Random::FlipCoin() {
    return engine::Random::value() < 0.5f;
}

float Random::Range01() {
    return engine::Random::value();
}

engine::Vector2 Random::Vector2(float min, float max, bool sameForAllAxes) {
    const float x = engine::Random::Range(min, max);
    // Leaves after a single draw, so the flag also changes how far the generator advances.
    if (sameForAllAxes) {
        return {x, x};
    }
    const float y = engine::Random::Range(min, max);
    return {x, y};
}

engine::Vector3 Random::Vector3(float min, float max, bool sameForAllAxes) {
    const float x = engine::Random::Range(min, max);
    if (sameForAllAxes) {
        return {x, x, x};
    }
    const float y = engine::Random::Range(min, max);
    const float z = engine::Random::Range(min, max);
    return {x, y, z};
}

engine::Vector2 Random::Vector2(engine::Vector2 from, engine::Vector2 to) {
    const float x = engine::Random::Range(from.x, to.x);
    const float y = engine::Random::Range(from.y, to.y);
    return {x, y};
}

engine::Vector3 Random::Vector3(engine::Vector3 from, engine::Vector3 to) {
    const float x = engine::Random::Range(from.x, to.x);
    const float y = engine::Random::Range(from.y, to.y);
    const float z = engine::Random::Range(from.z, to.z);
    return {x, y, z};
}

}  // namespace Tovik
