/*
 * Manages material slots and the private copies made from them. The shared accessors work on the
 * slots directly, while material() and materials() go through OwnCopy, which replaces a slot's
 * shared material with a copy held in owned_. From then on the shared accessors return that copy
 * as well. Nothing here removes entries from owned_, so a copy whose slot was reassigned stays
 * valid until the renderer dies.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>

namespace engine {

Renderer::Renderer(const Renderer& other) : Component(other) {
    CopyAuthored(*this, other);
    // The copied slots still name the other renderer's private materials, which die with it, so
    // each such slot gets a new copy. Two slots naming the same owned material end up with
    // separate copies.
    for (Ref<Material>& slot : slots_) {
        if (other.Owns(slot.get())) {
            owned_.push_back(std::make_unique<Material>(*slot.get()));
            slot = owned_.back().get();
        }
    }
}

Renderer::~Renderer() = default;

bool Renderer::isVisible() const {
    return enabled_ && !IsDestroyed() && gameObject().activeInHierarchy();
}

Material* Renderer::sharedMaterial() const {
    return slots_.empty() ? nullptr : slots_[0].get();
}

void Renderer::SetSharedMaterial(Material* material) {
    if (slots_.empty()) {
        slots_.emplace_back(material);
    } else {
        slots_[0] = material;
    }
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> result;
    result.reserve(slots_.size());
    for (const Ref<Material>& slot : slots_) {
        result.push_back(slot.get());
    }
    return result;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    // The slot count becomes the size of the list. A private copy put back this way is still
    // recognised by Owns and is not copied again.
    slots_.assign(materials.begin(), materials.end());
}

Material* Renderer::material() {
    return slots_.empty() ? nullptr : OwnCopy(0);
}

std::vector<Material*> Renderer::materials() {
    std::vector<Material*> result;
    result.reserve(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        result.push_back(OwnCopy(i));
    }
    return result;
}

bool Renderer::Owns(const Material* material) const {
    return material != nullptr &&
           std::any_of(owned_.begin(), owned_.end(),
                       [material](const auto& own) { return own.get() == material; });
}

Material* Renderer::OwnCopy(std::size_t slot) {
    Material* current = slots_[slot].get();
    // Returning an owned material as it is makes repeated calls yield the same pointer.
    if (current == nullptr || Owns(current)) {
        return current;
    }
    // Growing owned_ moves the unique_ptrs, not the materials, so pointers returned earlier stay
    // valid.
    owned_.push_back(std::make_unique<Material>(*current));
    Material* copy = owned_.back().get();
    copy->SetName(current->name() + " (Instance)");
    slots_[slot] = copy;
    return copy;
}

Bounds Renderer::bounds() const {
    return Bounds{transform().position(), Vector3::zero()};
}

Bounds Renderer::TransformBox(const Matrix4x4& toWorld, const Bounds& local) {
    const Vector3 min = local.min();
    const Vector3 max = local.max();
    Bounds result{toWorld.MultiplyPoint3x4(min), Vector3::zero()};
    // Bits 0, 1 and 2 of corner choose max over min for x, y and z: corner 5 is (max.x, min.y,
    // max.z). Corner 0 already seeds the box, which keeps the world origin out of it. Under
    // rotation any corner can be the extreme one, so two would not be enough.
    for (int corner = 1; corner < 8; ++corner) {
        const Vector3 point{(corner & 1) != 0 ? max.x : min.x, (corner & 2) != 0 ? max.y : min.y,
                            (corner & 4) != 0 ? max.z : min.z};
        result.Encapsulate(toWorld.MultiplyPoint3x4(point));
    }
    return result;
}

}  // namespace engine
