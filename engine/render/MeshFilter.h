#pragma once

#include <memory>
#include <tuple>

#include "engine/core/AuthoredFields.h"
#include "engine/render/Mesh.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

/// Hands a mesh to the renderer on the same object.
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(Mesh* sharedMesh) : sharedMesh_(sharedMesh) {}
    // A copy of a filter that owns its mesh owns a copy of that mesh.
    MeshFilter(const MeshFilter& other);
    ~MeshFilter() override;

    // The mesh as assigned; nullptr when none or once it is gone.
    Mesh* sharedMesh() const { return sharedMesh_.get(); }
    void SetSharedMesh(Mesh* mesh);
    // The filter's own copy, made from the shared mesh on first access (an empty mesh when there
    // is none); it becomes the shared mesh and dies with the filter.
    Mesh& mesh();
    void SetMesh(Mesh* mesh) { SetSharedMesh(mesh); }
    bool ownsMesh() const { return ownedMesh_ != nullptr && sharedMesh_.get() == ownedMesh_.get(); }

private:
    // Authored; a copy makes its own copy of a mesh the original owns.
    Ref<Mesh> sharedMesh_;
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return Authored<MeshFilter>(&MeshFilter::sharedMesh_);
    }
    // Run-time state
    std::unique_ptr<Mesh> ownedMesh_;
};

}  // namespace engine
