#include "engine/core/Random.h"

#include "engine/core/UsageError.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <utility>

namespace engine {
namespace {

constexpr std::uint32_t Max24 = 0xFFFFFF;
constexpr float TwoPi = 6.28318530717958647692f;

// Our own draw-to-number mappings: standard distributions differ between libraries.

float UnitFromDraw(std::uint32_t draw) {
    return static_cast<float>(draw >> 8) / static_cast<float>(Max24);
}

int IntFromDraw(std::uint32_t draw, int min, int max) {
    if (max <= min) {
        return min;
    }
    // Multiply-shift instead of a modulo or a rejection loop: always exactly one draw.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - std::int64_t{min});
    const auto offset = static_cast<std::int64_t>((std::uint64_t{draw} * span) >> 32);
    return static_cast<int>(std::int64_t{min} + offset);
}

float FloatFromDraw(std::uint32_t draw, float min, float max) {
    const float t = UnitFromDraw(draw);
    // Weighted ends rather than min + (max - min) * t: exact at t = 0 and t = 1, and no overflow
    // of max - min for ranges wider than the float range.
    const float result = min * (1.0f - t) + max * t;
    return std::clamp(result, std::min(min, max), std::max(min, max));
}

template <class Draw>
Vector2 InsideUnitCircle(Draw&& draw) {
    const float angle = TwoPi * UnitFromDraw(draw());
    const float radius = std::sqrt(UnitFromDraw(draw()));  // sqrt keeps the area density even
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

// Draw order for every Vector3 draw: height (z), angle about Z, then radius.
template <class Draw>
Vector3 SphereDirection(Draw&& draw) {
    const float z =
        2.0f * UnitFromDraw(draw()) - 1.0f;  // a uniform height is uniform on the sphere
    const float angle = TwoPi * UnitFromDraw(draw());
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

template <class Draw>
Vector3 InsideUnitSphere(Draw&& draw) {
    const Vector3 direction = SphereDirection(draw);
    return direction * std::cbrt(UnitFromDraw(draw()));  // cbrt keeps the volume density even
}

template <class Draw>
Vector3 OnUnitSphere(Draw&& draw) {
    const Vector3 direction = SphereDirection(draw);
    draw();  // the radius draw, so every Vector3 draw takes three
    return direction;
}

// Shoemake's uniform quaternion from three uniforms.
template <class Draw>
Quaternion Rotation(Draw&& draw) {
    const float u1 = UnitFromDraw(draw());
    const float angle1 = TwoPi * UnitFromDraw(draw());
    const float angle2 = TwoPi * UnitFromDraw(draw());
    const float a = std::sqrt(1.0f - u1);
    const float b = std::sqrt(u1);
    const Quaternion q{a * std::sin(angle1), a * std::cos(angle1), b * std::sin(angle2),
                       b * std::cos(angle2)};
    return q.normalized();
}

std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

/// The game's generator and the scripted source that may stand in for it.
struct GlobalRandom {
    Random::Generator generator;
    std::shared_ptr<RandomSource> source;
};

constinit GlobalRandom global;

std::uint32_t GlobalDraw() {
    return global.source ? global.source->NextDraw() : global.generator.NextDraw();
}

}  // namespace

ScriptedRandomSource::ScriptedRandomSource(std::vector<std::uint32_t> draws)
    : draws_(std::move(draws)) {}

std::uint32_t ScriptedRandomSource::NextDraw() {
    if (next_ >= draws_.size()) {
        throw UsageError("ScriptedRandomSource: asked for draw " + std::to_string(next_ + 1) +
                         " of " + std::to_string(draws_.size()) + " scripted");
    }
    return draws_[next_++];
}

std::uint32_t ScriptedRandomSource::DrawForValue(float t) {
    const float step = std::round(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(Max24));
    return static_cast<std::uint32_t>(step) << 8;
}

std::uint32_t ScriptedRandomSource::DrawForIndex(int index, int count) {
    if (count <= 0 || index < 0 || index >= count) {
        throw UsageError("ScriptedRandomSource::DrawForIndex: index " + std::to_string(index) +
                         " is not in [0, " + std::to_string(count) + ")");
    }
    // The smallest draw whose multiply-shift lands on index.
    const auto n = static_cast<std::uint64_t>(count);
    return static_cast<std::uint32_t>(((static_cast<std::uint64_t>(index) << 32) + n - 1) / n);
}

namespace Random {

Generator Generator::FromClock() {
    std::random_device device;
    const std::uint64_t entropy = (std::uint64_t{device()} << 32) | device();
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return Generator(SplitMix64(entropy ^ ticks), SplitMix64(ticks));
}

int Generator::Range(int min, int max) {
    return IntFromDraw(NextDraw(), min, max);
}
float Generator::Range(float min, float max) {
    return FloatFromDraw(NextDraw(), min, max);
}
float Generator::value() {
    return UnitFromDraw(NextDraw());
}
Vector2 Generator::insideUnitCircle() {
    return InsideUnitCircle([this] { return NextDraw(); });
}
Vector3 Generator::insideUnitSphere() {
    return InsideUnitSphere([this] { return NextDraw(); });
}
Vector3 Generator::onUnitSphere() {
    return OnUnitSphere([this] { return NextDraw(); });
}
Quaternion Generator::rotation() {
    return Rotation([this] { return NextDraw(); });
}

int Range(int min, int max) {
    return IntFromDraw(GlobalDraw(), min, max);
}
float Range(float min, float max) {
    return FloatFromDraw(GlobalDraw(), min, max);
}
float value() {
    return UnitFromDraw(GlobalDraw());
}
Vector2 insideUnitCircle() {
    return InsideUnitCircle(GlobalDraw);
}
Vector3 insideUnitSphere() {
    return InsideUnitSphere(GlobalDraw);
}
Vector3 onUnitSphere() {
    return OnUnitSphere(GlobalDraw);
}
Quaternion rotation() {
    return Rotation(GlobalDraw);
}

void Seed(std::uint64_t seed) {
    global.generator = Generator(seed);
}
void SeedFromClock() {
    global.generator = Generator::FromClock();
}
void SetSource(std::shared_ptr<RandomSource> source) {
    global.source = std::move(source);
}

}  // namespace Random

}  // namespace engine
