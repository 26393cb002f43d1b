#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

/// Where the global random draws come from when a test scripts them instead of the generator.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // 32 uniformly distributed bits; value() and the float ranges use the top 24.
    virtual std::uint32_t NextDraw() = 0;
};

/// Test source: hands out the given draws in order; asking for one more throws UsageError.
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<std::uint32_t> draws);

    std::uint32_t NextDraw() override;
    void Append(std::uint32_t draw) { draws_.push_back(draw); }
    std::size_t drawsTaken() const { return next_; }
    std::size_t drawsLeft() const { return draws_.size() - next_; }

    // The draw for which value() and Range(min, max) land at fraction t (nearest 24-bit step).
    static std::uint32_t DrawForValue(float t);
    // The draw for which Range(min, min + count) gives min + index.
    static std::uint32_t DrawForIndex(int index, int count);

private:
    std::vector<std::uint32_t> draws_;
    std::size_t next_ = 0;
};

namespace Random {

/// A PCG32 stream of its own: the same seed gives the same draws on every machine, and a copy goes
/// on with the same sequence.
class Generator {
public:
    static constexpr std::uint64_t DefaultStream = 54;

    explicit constexpr Generator(std::uint64_t seed = 0, std::uint64_t stream = DefaultStream)
        : increment_((stream << 1) | 1) {
        NextDraw();
        state_ += seed;
        NextDraw();
    }
    // Seeded from std::random_device and the steady clock: for the running game only.
    static Generator FromClock();

    constexpr std::uint32_t NextDraw() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
        const auto rotate = static_cast<std::uint32_t>(old >> 59);
        return (xorShifted >> rotate) | (xorShifted << ((0 - rotate) & 31));
    }

    // Each call below takes exactly one draw, or the count given.
    int Range(int min, int max);        // [min, max); min when max <= min
    float Range(float min, float max);  // [min, max], both ends reachable
    float value();                      // k / (2^24 - 1), so 0 and 1 both occur
    Vector2 insideUnitCircle();         // two draws
    Vector3 insideUnitSphere();         // three draws
    Vector3 onUnitSphere();             // three draws: the direction insideUnitSphere would take
    Quaternion rotation();              // three draws, uniform over all rotations

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

// The global generator, for game code only; engine facilities draw from private Generators.
int Range(int min, int max);
float Range(float min, float max);
float value();
Vector2 insideUnitCircle();
Vector3 insideUnitSphere();
Vector3 onUnitSphere();
Quaternion rotation();

void Seed(std::uint64_t seed);
// Whoever starts the game calls this once; tests seed or script instead.
void SeedFromClock();
// Routes every global draw to `source` until SetSource(nullptr); the seeded generator keeps its
// place meanwhile. Seed changes the generator, not a source that is set.
void SetSource(std::shared_ptr<RandomSource> source);

}  // namespace Random

}  // namespace engine
