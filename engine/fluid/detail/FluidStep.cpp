#include "engine/fluid/detail/FluidStep.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace engine::detail {
namespace {

constexpr float Tiny = 1e-6f;
// Pair repulsion moves a particle at most this fast (world units per second), so a crowded
// spout spreads its liquid instead of bursting apart in one step.
constexpr float MaxSeparationSpeed = 1.5f;
// Pairs are gathered once per step, a little wider than touching, so that passes which move
// particles together still see them.
constexpr float PairReach = 1.25f;
// Touching for friction: within this distance of the surface after the collision passes.
constexpr float TouchSlop = 1e-4f;
// Neighbours this close (over their rest distance) move together along the line between them.
constexpr float PairTouch = 1.02f;
constexpr float GoldenAngle = 2.39996323f;
// An upright pair: sideways part of its unit direction below 1e-2, squared.
constexpr float UprightTolerance = 1e-4f;
constexpr float UprightTip = 0.05f;

using Group = FluidConstraintParameters;

const Group& GroupOf(const FluidSolver::Parameters& parameters, FluidConstraint group) {
    return parameters.constraints[static_cast<std::size_t>(group)];
}

int Passes(const Group& group) {
    return group.enabled ? std::max(group.iterations, 0) : 0;
}

// Two particles on the same spot part sideways, in a direction fixed by their indices.
Vector3 TieBreak(int a, int b) {
    const float angle = static_cast<float>(a + 31 * b) * GoldenAngle;
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

std::int64_t CellKey(int x, int y, int z) {
    constexpr std::int64_t Mask = (1 << 21) - 1;
    return ((static_cast<std::int64_t>(x) & Mask) << 42) |
           ((static_cast<std::int64_t>(y) & Mask) << 21) | (static_cast<std::int64_t>(z) & Mask);
}

/// A cell of the neighbour grid.
struct Cell {
    int x = 0;
    int y = 0;
    int z = 0;
};

Cell CellOf(Vector3 p, float size) {
    return {static_cast<int>(std::floor(p.x / size)), static_cast<int>(std::floor(p.y / size)),
            static_cast<int>(std::floor(p.z / size))};
}

// Pairs closer than PairReach times their rest distance, each once, in a fixed order.
std::vector<std::pair<int, int>> FindPairs(const std::vector<Vector3>& points,
                                           const std::vector<float>& radii) {
    std::vector<std::pair<int, int>> pairs;
    if (points.size() < 2) {
        return pairs;
    }
    const float size = 2.0f * PairReach * *std::max_element(radii.begin(), radii.end());
    std::unordered_map<std::int64_t, std::vector<int>> grid;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const Cell c = CellOf(points[static_cast<std::size_t>(i)], size);
        grid[CellKey(c.x, c.y, c.z)].push_back(i);
    }
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        const auto a = static_cast<std::size_t>(i);
        const Cell c = CellOf(points[a], size);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dz = -1; dz <= 1; ++dz) {
                    const auto found = grid.find(CellKey(c.x + dx, c.y + dy, c.z + dz));
                    if (found == grid.end()) {
                        continue;
                    }
                    for (const int j : found->second) {
                        const auto b = static_cast<std::size_t>(j);
                        const float reach = (radii[a] + radii[b]) * PairReach;
                        if (j > i && Vector3::SqrDistance(points[a], points[b]) < reach * reach) {
                            pairs.emplace_back(i, j);
                        }
                    }
                }
            }
        }
    }
    return pairs;
}

/// The positions being solved for this step, with what the passes need beside them.
struct Solve {
    const FluidStepInput& input;
    std::vector<Vector3> predicted;
    std::vector<float> radii;
    Vector3 up;  // against gravity, unit; zero without gravity
    float maxShift = 0.0f;
};

// How far the pair must move apart along the line from a to b to restore their rest distance.
Vector3 Separation(const Solve& solve, int a, int b) {
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    const Vector3 offset = solve.predicted[ib] - solve.predicted[ia];
    const float distance = offset.magnitude();
    const float rest = solve.radii[ia] + solve.radii[ib];
    if (distance >= rest) {
        return Vector3::zero();
    }
    const Vector3 tip =
        TieBreak(solve.input.particles[ia].solverIndex, solve.input.particles[ib].solverIndex);
    if (distance <= Tiny) {
        return tip * (rest - distance);
    }
    Vector3 direction = offset / distance;
    // A pair stacked exactly upright is a balance that float noise would tip at random, and a
    // poured column would stand on it for seconds; tip it slightly, the same way every run.
    const Vector3 across = direction - solve.up * Vector3::Dot(direction, solve.up);
    if (solve.up.sqrMagnitude() > 0.0f && across.sqrMagnitude() < UprightTolerance) {
        direction = (direction + tip * UprightTip).normalized();
    }
    return direction * (rest - distance);
}

void RepelPairs(Solve& solve, const std::vector<std::pair<int, int>>& pairs, const Group& group) {
    std::vector<Vector3>& p = solve.predicted;
    const float maxPairShift = 2.0f * solve.maxShift;
    if (group.order == FluidConstraintOrder::Sequential) {
        for (const auto& [a, b] : pairs) {
            const Vector3 shift = Vector3::ClampMagnitude(
                Separation(solve, a, b) * group.overRelaxation, maxPairShift);
            p[static_cast<std::size_t>(a)] -= shift * 0.5f;
            p[static_cast<std::size_t>(b)] += shift * 0.5f;
        }
        return;
    }
    // Each pair is scaled by the larger of its two crowd sizes, the same for both partners:
    // averaging per particle instead would let a column of liquid push itself up.
    std::vector<Vector3> shifts;
    std::vector<int> count(p.size(), 0);
    for (const auto& [a, b] : pairs) {
        shifts.push_back(Separation(solve, a, b));
        if (shifts.back().sqrMagnitude() > 0.0f) {
            ++count[static_cast<std::size_t>(a)];
            ++count[static_cast<std::size_t>(b)];
        }
    }
    std::vector<Vector3> sum(p.size(), Vector3::zero());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const auto [a, b] = pairs[k];
        const auto ia = static_cast<std::size_t>(a);
        const auto ib = static_cast<std::size_t>(b);
        if (shifts[k].sqrMagnitude() == 0.0f) {
            continue;
        }
        const float crowd = static_cast<float>(std::max(count[ia], count[ib]));
        const Vector3 shift =
            Vector3::ClampMagnitude(shifts[k] * (group.overRelaxation / crowd), maxPairShift);
        sum[ia] -= shift * 0.5f;
        sum[ib] += shift * 0.5f;
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        p[i] += sum[i];
    }
}

// Out of the shape to one radius from its surface; zero when clear of it or a trigger.
Vector3 PushOut(const FluidShape& shape, Vector3 point, float radius) {
    if (shape.isTrigger) {
        return Vector3::zero();
    }
    const ShapeDistance d = DistanceTo(shape, point);
    const float depth = radius - d.distance;
    return depth > 0.0f ? d.normal * depth : Vector3::zero();
}

void CollideShapes(Solve& solve, const Group& group) {
    const std::vector<FluidShape>& shapes = solve.input.shapes;
    for (std::size_t i = 0; i < solve.predicted.size(); ++i) {
        Vector3& point = solve.predicted[i];
        if (group.order == FluidConstraintOrder::Sequential) {
            for (const FluidShape& shape : shapes) {
                point += PushOut(shape, point, solve.radii[i]) * group.overRelaxation;
            }
            continue;
        }
        Vector3 sum = Vector3::zero();
        int count = 0;
        for (const FluidShape& shape : shapes) {
            const Vector3 push = PushOut(shape, point, solve.radii[i]);
            if (push.sqrMagnitude() > 0.0f) {
                sum += push;
                ++count;
            }
        }
        if (count > 0) {
            point += sum * (group.overRelaxation / static_cast<float>(count));
        }
    }
}

// Liquid touching a solid loses that share of its sliding motion this step.
void ApplyFriction(Solve& solve) {
    for (std::size_t i = 0; i < solve.predicted.size(); ++i) {
        const Vector3 start = solve.input.particles[i].particle->position;
        for (const FluidShape& shape : solve.input.shapes) {
            if (shape.isTrigger || shape.friction <= 0.0f) {
                continue;
            }
            const ShapeDistance d = DistanceTo(shape, solve.predicted[i]);
            if (d.distance - solve.radii[i] > TouchSlop) {
                continue;
            }
            const Vector3 move = solve.predicted[i] - start;
            const Vector3 sliding = move - d.normal * Vector3::Dot(move, d.normal);
            solve.predicted[i] -= sliding * shape.friction;
            break;
        }
    }
}

// Touching neighbours lose their relative speed along the line between them, so the shifts
// that part a crowded pair leave no velocity behind and a pile settles instead of fizzing.
void DampPairs(const FluidStepInput& input, const Solve& solve,
               const std::vector<std::pair<int, int>>& pairs) {
    for (const auto& [a, b] : pairs) {
        const auto ia = static_cast<std::size_t>(a);
        const auto ib = static_cast<std::size_t>(b);
        FluidParticle& first = *input.particles[ia].particle;
        FluidParticle& second = *input.particles[ib].particle;
        const Vector3 offset = second.position - first.position;
        const float distance = offset.magnitude();
        if (distance <= Tiny || distance >= (solve.radii[ia] + solve.radii[ib]) * PairTouch) {
            continue;
        }
        const Vector3 normal = offset / distance;
        const Vector3 half =
            normal * (Vector3::Dot(second.velocity - first.velocity, normal) * 0.5f);
        first.velocity += half;
        second.velocity -= half;
    }
}

void Move(const FluidStepInput& input, float dt) {
    const FluidSolver::Parameters& parameters = *input.parameters;
    Solve solve{input, {}, {}, (-input.gravity).normalized(), MaxSeparationSpeed * dt};
    // Damping is a share lost per second, so the same liquid slows alike at any step length.
    const float keep = std::pow(1.0f - std::clamp(parameters.damping, 0.0f, 1.0f), dt);
    for (const FluidStepParticle& entry : input.particles) {
        FluidParticle& particle = *entry.particle;
        particle.velocity = (particle.velocity + input.gravity * dt) * keep;
        solve.predicted.push_back(particle.position + particle.velocity * dt);
        solve.radii.push_back(entry.radius);
    }
    const Group& density = GroupOf(parameters, FluidConstraint::Density);
    const Group& collision = GroupOf(parameters, FluidConstraint::Collision);
    const int densityPasses = Passes(density);
    const int collisionPasses = Passes(collision);
    const std::vector<std::pair<int, int>> pairs = densityPasses > 0
                                                       ? FindPairs(solve.predicted, solve.radii)
                                                       : std::vector<std::pair<int, int>>{};
    for (int pass = 0; pass < std::max(densityPasses, collisionPasses); ++pass) {
        if (pass < densityPasses) {
            RepelPairs(solve, pairs, density);
        }
        // Collision last in each pass, so repulsion never leaves a particle inside a wall.
        if (pass < collisionPasses) {
            CollideShapes(solve, collision);
        }
    }
    if (Passes(GroupOf(parameters, FluidConstraint::Friction)) > 0) {
        ApplyFriction(solve);
    }
    for (std::size_t i = 0; i < input.particles.size(); ++i) {
        FluidParticle& particle = *input.particles[i].particle;
        particle.velocity = (solve.predicted[i] - particle.position) / dt;
        particle.position = solve.predicted[i];
    }
    DampPairs(input, solve, pairs);
}

// Contacts: every particle within one radius of a shape's surface, triggers included.
std::vector<FluidContact> FindContacts(const FluidStepInput& input) {
    std::vector<FluidContact> contacts;
    for (const FluidStepParticle& entry : input.particles) {
        for (const FluidShape& shape : input.shapes) {
            const float distance =
                DistanceTo(shape, entry.particle->position).distance - entry.radius;
            if (distance < entry.radius) {
                contacts.push_back({entry.solverIndex, shape.colliderIndex, distance});
            }
        }
    }
    return contacts;
}

}  // namespace

std::vector<FluidContact> StepFluid(const FluidStepInput& input, float dt) {
    if (input.parameters->damping >= 1.0f) {
        for (const FluidStepParticle& entry : input.particles) {
            entry.particle->velocity = Vector3::zero();
        }
    } else if (dt > 0.0f) {
        Move(input, dt);
    }
    return FindContacts(input);
}

}  // namespace engine::detail
