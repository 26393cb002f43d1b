/*
 * Clones an object tree in stages. CopyTree copies objects and components while g_clone collects
 * the id of each original with that of its copy, and the address of each Ref reported as copied.
 * CloneTree then redirects the Refs that point inside the tree and calls OnCloned. Place hands the
 * finished tree to a parent or a scene, and RefreshTree runs last, so it sees the copy linked and
 * complete.
 */
#include "engine/core/Instantiate.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

struct CloneContext {
    std::unordered_map<InstanceId, InstanceId> copies;  // original id -> copy id
    std::unordered_set<InstanceId*> slots;              // Refs made during the copy
};

CloneContext* g_clone = nullptr;  // set only while a clone is being made; g_cloning with it

// Copies depth first, so `made` holds an object's components before those of its children. Its raw
// pointers stay valid because the returned tree owns the components.
std::unique_ptr<GameObject> CopyTree(const GameObject& original, CloneContext& context,
                                     std::vector<Component*>& made) {
    auto copy = std::make_unique<GameObject>(original.name());
    copy->SetTag(original.tag());
    copy->SetLayer(original.layer());
    copy->SetActive(original.activeSelf());
    context.copies[original.instanceId()] = copy->instanceId();

    // components() lists the transform first, so the first clone is installed as the copy's
    // transform and the rest are attached behind it. MatchingComponent relies on this equal order.
    bool first = true;
    for (Component* component : original.components()) {
        std::unique_ptr<Component> cloned = ComponentAccess::Cloner(*component)(*component);
        context.copies[component->instanceId()] = cloned->instanceId();
        made.push_back(cloned.get());
        if (first) {
            ComponentAccess::InstallTransform(*copy, std::move(cloned));
            first = false;
        } else {
            ComponentAccess::AttachClone(*copy, std::move(cloned));
        }
    }
    Transform& originalTransform = original.transform();
    for (int i = 0; i < originalTransform.childCount(); ++i) {
        const GameObject& child = originalTransform.GetChild(i)->gameObject();
        // Destroyed children are left out, so a later sibling can have a lower child index in the
        // copy than in the original.
        if (child.IsDestroyed()) {
            continue;
        }
        std::unique_ptr<GameObject> childCopy = CopyTree(child, context, made);
        // Links the child directly, without NotifyParentChanged; Place sends that for the root
        // alone, and only when it has a parent.
        ComponentAccess::SetParentPointer(childCopy->transform(), &copy->transform());
        ComponentAccess::Children(copy->transform()).push_back(std::move(childCopy));
    }
    return copy;
}

std::unique_ptr<GameObject> CloneTree(const GameObject& original) {
    if (original.IsDestroyed()) {
        throw UsageError("Instantiate: the original '" + original.name() + "' is destroyed");
    }
    // There is a single g_clone, so a nested clone would overwrite the outer one's context.
    if (g_clone != nullptr) {
        throw UsageError("Instantiate: called while another clone is being made");
    }
    // Declared outside the block below because the slots and ids are still needed after g_clone is
    // cleared.
    CloneContext context;
    std::vector<Component*> made;
    std::unique_ptr<GameObject> copy;
    {
        // Cleared on every way out, a throwing copy constructor included.
        struct CloneScope {
            explicit CloneScope(CloneContext& context) {
                g_clone = &context;
                detail::g_cloning = true;
            }
            ~CloneScope() {
                g_clone = nullptr;
                detail::g_cloning = false;
            }
        };
        // Locals are destroyed in reverse order, so g_cloning is already false when the batch
        // ends.
        detail::WakeBatch batch;
        const CloneScope scope(context);
        copy = CopyTree(original, context, made);
    }
    // With 7 -> 21 in the map, a Ref holding 7 now holds 21; a Ref to an object outside the tree
    // finds no entry and keeps its id.
    for (InstanceId* slot : context.slots) {
        const auto it = context.copies.find(*slot);
        if (it != context.copies.end()) {
            *slot = it->second;
        }
    }
    // Runs once the whole tree has its final Refs but before Place gives it a scene or a parent.
    // g_clone is null again, so OnCloned may itself call Instantiate.
    for (Component* component : made) {
        component->OnCloned();
    }
    return copy;
}

// Takes ownership of the copy. A parent outranks `scene` and passes on its own scene and template
// flag, so a clone placed under a template becomes part of that template.
GameObject& Place(std::unique_ptr<GameObject> copy, Transform* parent, Scene* scene) {
    // Taken before the pointer is moved; the object itself stays at the same address.
    GameObject& result = *copy;
    if (parent != nullptr) {
        GameObject& parentObject = parent->gameObject();
        ComponentAccess::SetScene(result, parentObject.scene());
        ComponentAccess::SetTemplate(result, parentObject.IsTemplate());
        ComponentAccess::SetParentPointer(result.transform(), parent);
        ComponentAccess::Children(*parent).push_back(std::move(copy));
        ComponentAccess::NotifyParentChanged(result.transform());
    } else {
        Scene& target = scene != nullptr ? *scene : Scenes::active();
        ComponentAccess::SetScene(result, &target);
        SceneAccess::Roots(target).push_back(std::move(copy));
    }
    return result;
}

}  // namespace

namespace detail {

bool g_cloning = false;

// Outside a clone this does nothing, so ordinary Ref copies are not tracked.
void NoteCopiedRef(InstanceId* slot) {
    if (g_clone != nullptr) {
        g_clone->slots.insert(slot);
    }
}

// Takes a slot back out so that CloneTree does not write through it after the copy.
void ForgetCopiedRef(InstanceId* slot) {
    if (g_clone != nullptr) {
        g_clone->slots.erase(slot);
    }
}

// Pairs components by position: the third of the original matches the third of the copy. Gives
// null when the copy has fewer components than that position needs.
Component* MatchingComponent(const Component& original, GameObject& copy) {
    const std::vector<Component*> originals = original.gameObject().components();
    const std::vector<Component*> copies = copy.components();
    for (std::size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (originals[i] == &original) {
            return copies[i];
        }
    }
    return nullptr;
}

}  // namespace detail

Ref<GameObject> Instantiate(const GameObject& original, Transform* parent) {
    GameObject& result = Place(CloneTree(original), parent, nullptr);
    detail::RefreshTree(result);
    return Ref<GameObject>(result);
}

Ref<GameObject> Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent) {
    GameObject& result = Place(CloneTree(original), parent, nullptr);
    // The pose is set after Place, when the parent link exists, and before RefreshTree, so a
    // waking copy already stands in its final position.
    result.transform().SetPosition(position);
    result.transform().SetRotation(rotation);
    detail::RefreshTree(result);
    return Ref<GameObject>(result);
}

Ref<GameObject> Instantiate(const GameObject& original, Scene& scene) {
    GameObject& result = Place(CloneTree(original), nullptr, &scene);
    detail::RefreshTree(result);
    return Ref<GameObject>(result);
}

}  // namespace engine
