/*
 * Holds a mesh's vertex data and triangle lists, and derives normals, tangents and bounds from
 * them. Each sub-mesh is one list of indices into the shared vertex arrays, checked when it is
 * set, so vertices and the sub-mesh count come before triangles. The recalculation methods then
 * index the arrays directly, relying on those checks. Tangents build on normals, and normals on
 * positions and triangles, so after an edit normals are recalculated first.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Assets.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Any vector perpendicular to n, for tangents without usable uv.
Vector3 AnyPerpendicular(Vector3 n) {
    // The axis must not be nearly parallel to n, or the cross product would shrink towards zero.
    // For n = (1, 0, 0) the y axis is picked and the result is (0, 0, 1).
    const Vector3 axis =
        std::fabs(n.x) < 0.9f ? Vector3{1.0f, 0.0f, 0.0f} : Vector3{0.0f, 1.0f, 0.0f};
    return Vector3::Cross(n, axis).normalized();
}

}  // namespace

Mesh::Mesh() : Object("Mesh") {}

Mesh::Mesh(std::string name) : Object(std::move(name)) {}

Mesh& Mesh::Clone(const Mesh& source) {
    return Assets::Create<Mesh>(source);
}

std::vector<Color32> Mesh::colors32() const {
    std::vector<Color32> result;
    result.reserve(colors_.size());
    for (const Color& color : colors_) {
        result.push_back(static_cast<Color32>(color));
    }
    return result;
}

void Mesh::SetColors32(const std::vector<Color32>& colors) {
    colors_.clear();
    colors_.reserve(colors.size());
    for (const Color32 color : colors) {
        colors_.push_back(static_cast<Color>(color));
    }
}

void Mesh::SetSubMeshCount(int count) {
    VENDEL_FAIL_COND(count < 0, "mesh '" + name() + "': negative sub-mesh count");
    // Shrinking drops lists from the end; growing adds empty ones.
    subMeshes_.resize(static_cast<std::size_t>(count));
}

// All checks run before anything is stored, so a refused call leaves the old list and bounds in
// place.
void Mesh::SetTriangles(std::vector<int> indices, int subMesh, bool calculateBounds) {
    VENDEL_FAIL_COND(subMesh < 0 || subMesh >= subMeshCount(),
                     "mesh '" + name() + "': no sub-mesh " + std::to_string(subMesh));
    VENDEL_FAIL_COND(indices.size() % 3 != 0, "mesh '" + name() + "': index count " +
                                                  std::to_string(indices.size()) +
                                                  " is not a multiple of 3");
    const auto bad = std::find_if(indices.begin(), indices.end(), [this](int index) {
        return index < 0 || index >= vertexCount();
    });
    // The message tests bad again so that the end iterator is not dereferenced.
    VENDEL_FAIL_COND(bad != indices.end(), "mesh '" + name() + "': index " +
                                               (bad != indices.end() ? std::to_string(*bad) : "") +
                                               " out of range for " +
                                               std::to_string(vertexCount()) + " vertices");
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    if (calculateBounds) {
        RecalculateBounds();
    }
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    VENDEL_FAIL_COND_V(subMesh < 0 || subMesh >= subMeshCount(), {},
                       "mesh '" + name() + "': no sub-mesh " + std::to_string(subMesh));
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

// Every sub-mesh is a triangle list, so indices and triangles agree.
std::vector<int> Mesh::GetIndices(int subMesh) const {
    return GetTriangles(subMesh);
}

std::vector<int> Mesh::triangles() const {
    // Indices refer to the whole mesh's vertices, so the lists join without any offset.
    std::vector<int> result;
    for (const std::vector<int>& list : subMeshes_) {
        result.insert(result.end(), list.begin(), list.end());
    }
    return result;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size());
    for (const std::vector<int>& list : subMeshes_) {
        // Writing the test as i + 2 < size avoids the unsigned wrap that size - 2 would give on an
        // empty list.
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
            const int a = list[i];
            const int b = list[i + 1];
            const int c = list[i + 2];
            // The unnormalised cross product weights each face by twice its area.
            const Vector3 face =
                Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // Corners sharing a vertex index blend into a smooth normal; vertices duplicated at
            // one position stay separate and keep a hard edge.
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    for (Vector3& sum : sums) {
        sum = sum.normalized();
    }
    normals_ = std::move(sums);
}

void Mesh::RecalculateTangents() {
    const std::size_t count = vertices_.size();
    const bool hasUv = uv_.size() == count;
    // Missing or mismatched normals are rebuilt and stored, so this call can change normals_ as
    // well.
    if (normals_.size() != count) {
        RecalculateNormals();
    }
    std::vector<Vector3> tan(count);
    std::vector<Vector3> bitan(count);
    if (hasUv) {
        for (const std::vector<int>& list : subMeshes_) {
            for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
                const int idx[3] = {list[i], list[i + 1], list[i + 2]};
                const Vector3 e1 = vertices_[idx[1]] - vertices_[idx[0]];
                const Vector3 e2 = vertices_[idx[2]] - vertices_[idx[0]];
                const Vector2 d1 = uv_[idx[1]] - uv_[idx[0]];
                const Vector2 d2 = uv_[idx[2]] - uv_[idx[0]];
                // This is twice the triangle's signed area in uv space. Near zero the uv has no
                // usable direction and dividing by it would blow up, so the triangle is skipped.
                const float det = d1.x * d2.y - d2.x * d1.y;
                if (std::fabs(det) < 1e-12f) {
                    continue;
                }
                const float r = 1.0f / det;
                // Solves for the directions in which u and v grow. With edges (1, 0, 0) and (0, 1,
                // 0) and uv steps (1, 0) and (0, 1), det is 1, sdir is (1, 0, 0) and tdir is (0,
                // 1, 0).
                const Vector3 sdir = (e1 * d2.y - e2 * d1.y) * r;
                const Vector3 tdir = (e2 * d1.x - e1 * d2.x) * r;
                for (const int v : idx) {
                    tan[v] += sdir;
                    bitan[v] += tdir;
                }
            }
        }
    }
    tangents_.assign(count, Vector4{});
    for (std::size_t v = 0; v < count; ++v) {
        const Vector3 n = normals_[v];
        // Gram-Schmidt against the normal.
        Vector3 t = (tan[v] - n * Vector3::Dot(n, tan[v])).normalized();
        // Happens without matching uv, when every triangle at the vertex was skipped, or when the
        // summed tangent runs along the normal.
        if (t == Vector3::zero()) {
            t = AnyPerpendicular(n);
        }
        // The sign tells whether cross(n, t) points along v or against it. In the example above,
        // with normal (0, 0, 1), it is 1; flipping u to (-1, 0) turns t to (-1, 0, 0) and gives
        // -1.
        const float w = Vector3::Dot(Vector3::Cross(n, t), bitan[v]) < 0.0f ? -1.0f : 1.0f;
        tangents_[v] = Vector4{t.x, t.y, t.z, w};
    }
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Seeding with a real vertex keeps the origin out of the box.
    Vector3 min = vertices_.front();
    Vector3 max = vertices_.front();
    for (const Vector3& v : vertices_) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    bounds_ = Bounds::FromMinMax(min, max);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    uv_.clear();
    colors_.clear();
    // One empty sub-mesh remains, so sub-mesh 0 can be filled without setting the count again.
    subMeshes_.assign(1, {});
    bounds_ = Bounds{};
}

}  // namespace engine
