#include "libs/extensions/VectorExtensions.h"

#include "libs/extensions/NumericExtensions.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

#include <climits>
#include <cstddef>

namespace Tovik::Extensions {
namespace {

struct Point2 {
    float x;
    float y;
};

Point2 ToPoint(engine::Vector3 v) {
    return {v.x, v.y};
}

Point2 ToPoint(engine::Vector2 v) {
    return {v.x, v.y};
}

// Whether p, known to lie on the line through q and r, lies between them.
bool WithinEdge(Point2 p, Point2 q, Point2 r) {
    const float along = (p.x - q.x) * (r.x - q.x) + (p.y - q.y) * (r.y - q.y);
    const float edgeSquared = (r.x - q.x) * (r.x - q.x) + (r.y - q.y) * (r.y - q.y);
    return along >= 0.0f && along <= edgeSquared;
}

template <class Vector>
bool PointInConvexPolygon(Vector point, std::span<const Vector> vertices) {
    const Point2 p = ToPoint(point);
    const std::size_t count = vertices.size();
    float firstSign = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const Point2 q = ToPoint(vertices[i]);
        const Point2 r = ToPoint(vertices[i == 0 ? count - 1 : i - 1]);
        if (q.x == r.x && q.y == r.y) {
            // A repeated vertex makes no edge; it only holds the point that sits on it.
            if (p.x == q.x && p.y == q.y) {
                return true;
            }
            continue;
        }
        const float side = (r.x - q.x) * (p.y - q.y) - (p.x - q.x) * (r.y - q.y);
        if (side == 0.0f) {
            // On the edge's line: inside when on the edge itself. Beyond it the other edges
            // decide, which also keeps a vertex between two collinear edges working.
            if (WithinEdge(p, q, r)) {
                return true;
            }
            continue;
        }
        const float sign = side > 0.0f ? 1.0f : -1.0f;
        if (firstSign == 0.0f) {
            firstSign = sign;
        } else if (sign != firstSign) {
            return false;
        }
    }
    // No side at all: no polygon (no vertices, one vertex, or all on one line) and the point
    // on none of its edges.
    return firstSign != 0.0f;
}

template <class Vector>
Vector AverageOf(std::span<const Vector> vectors) {
    if (vectors.empty()) {
        return Vector::zero();
    }
    Vector sum = Vector::zero();
    for (const Vector v : vectors) {
        sum += v;
    }
    return sum / static_cast<float>(vectors.size());
}

}  // namespace

engine::Vector2 VectorExtensions::Clamp(engine::Vector2 v, float a, float b) {
    return {NumericExtensions::Clamp(v.x, a, b), NumericExtensions::Clamp(v.y, a, b)};
}

engine::Vector3 VectorExtensions::Clamp(engine::Vector3 v, float a, float b) {
    return {NumericExtensions::Clamp(v.x, a, b), NumericExtensions::Clamp(v.y, a, b),
            NumericExtensions::Clamp(v.z, a, b)};
}

engine::Vector2 VectorExtensions::Project(engine::Vector2 v, engine::Vector2 onNormal) {
    const float squared = engine::Vector2::Dot(onNormal, onNormal);
    if (squared < engine::Mathf::Epsilon) {
        return engine::Vector2::zero();
    }
    return onNormal * engine::Vector2::Dot(v, onNormal) / squared;
}

engine::Vector3 VectorExtensions::ClosestPointOnLine(engine::Vector3 point, engine::Vector3 a,
                                                     engine::Vector3 b) {
    const engine::Vector3 toPoint = point - a;
    // Zero for a zero-length segment, so t is 0 and the answer is a.
    const engine::Vector3 direction = (b - a).normalized();
    const float length = engine::Vector3::Distance(a, b);
    const float t = engine::Vector3::Dot(direction, toPoint);
    if (t <= 0.0f) {
        return a;
    }
    if (t >= length) {
        return b;
    }
    return a + direction * t;
}

bool VectorExtensions::IsInPolygon(engine::Vector3 point,
                                   std::span<const engine::Vector3> vertices) {
    return PointInConvexPolygon(point, vertices);
}

bool VectorExtensions::IsInPolygon(engine::Vector2 point,
                                   std::span<const engine::Vector2> vertices) {
    return PointInConvexPolygon(point, vertices);
}

engine::Vector3 VectorExtensions::Average(std::span<const engine::Vector3> vectors) {
    return AverageOf(vectors);
}

engine::Vector2 VectorExtensions::Average(std::span<const engine::Vector2> vectors) {
    return AverageOf(vectors);
}

float VectorExtensions::RandomBetween(engine::Vector2 v) {
    return engine::Random::Range(v.x, v.y);
}

int VectorExtensions::RandomBetween(engine::Vector2Int v, bool inclusiveMax) {
    // Raising INT_MAX would overflow; that range then stays exclusive at the top.
    const int max = inclusiveMax && v.y < INT_MAX ? v.y + 1 : v.y;
    return engine::Random::Range(v.x, max);
}

}  // namespace Tovik::Extensions
