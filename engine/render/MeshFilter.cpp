/*
 * Gives a filter its private mesh on demand; ownsMesh() holds only while sharedMesh_ and
 * ownedMesh_ name the same object, so code that replaces the owned mesh must update both.
 */
#include "engine/render/MeshFilter.h"

namespace engine {

MeshFilter::MeshFilter(const MeshFilter& other) : Component(other) {
    CopyAuthored(*this, other);
    if (other.ownsMesh()) {
        ownedMesh_ = std::make_unique<Mesh>(*other.ownedMesh_);
        sharedMesh_ = ownedMesh_.get();
    }
}

MeshFilter::~MeshFilter() = default;

void MeshFilter::SetSharedMesh(Mesh* mesh) {
    sharedMesh_ = mesh;
}

Mesh& MeshFilter::mesh() {
    if (ownsMesh()) {
        return *ownedMesh_;
    }
    const Mesh* source = sharedMesh_.get();
    // Assigning here frees a copy left over from before SetSharedMesh pointed elsewhere, so
    // references from an earlier mesh() call end.
    ownedMesh_ = source != nullptr ? std::make_unique<Mesh>(*source) : std::make_unique<Mesh>();
    sharedMesh_ = ownedMesh_.get();
    return *ownedMesh_;
}

}  // namespace engine
