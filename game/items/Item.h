#pragma once

#include "game/shared/ItemCategory.h"

#include "framework/ui/DraggableMobile.h"

#include "engine/core/AuthoredFields.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guid.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

class ItemModule;

namespace engine {
class Collider;
class Material;
class PhysicMaterial;
class Transform;
}  // namespace engine

/// The game's item: a draggable physics object made from a catalogue template. Every copy of a
/// template shares its identity, so items compare and hash by `Id`.
class Item : public PlexaTools::DraggableMobile,
             public engine::IPointerClickHandler,
             public engine::IPointerEnterHandler,
             public engine::IPointerExitHandler,
             public engine::IPointerUpHandler,
             public engine::IPointerDownHandler {
public:
    using Category = ItemCategory;
    using ItemAvailability = ::ItemAvailability;

    /// How the item is turned when a drag begins or a tap-collection starts.
    enum class RotationMode : int {
        None = 0,
        Original = 1,
        Face = 2,
        RandomDeviation = 3,
    };

    /// Equality by `Id` for sets, maps and searches; also usable as the hasher and the key
    /// equality of unordered containers of items, item pointers or item Refs.
    class IdComparer {
    public:
        bool Equals(const Item* x, const Item* y) const;
        std::size_t GetHashCode(const Item& item) const;

        bool operator()(const Item* x, const Item* y) const { return Equals(x, y); }
        bool operator()(const Item& x, const Item& y) const { return Equals(&x, &y); }
        bool operator()(const engine::Ref<Item>& x, const engine::Ref<Item>& y) const {
            return Equals(x.get(), y.get());
        }
        // A missing item hashes as zero.
        std::size_t operator()(const Item* item) const;
        std::size_t operator()(const Item& item) const { return GetHashCode(item); }
        std::size_t operator()(const engine::Ref<Item>& item) const { return (*this)(item.get()); }
    };

    using PointerEvent = engine::Event<Item&, engine::PointerEventData&>;

    static constexpr float DefaultMass = 15.0f;
    static const IdComparer Comparer;

    // Shared by all items; raised when the pointer enters or leaves any item.
    static PointerEvent HoverEntered;
    static PointerEvent HoverExited;

    PointerEvent DragBegan;
    PointerEvent Dragged;
    PointerEvent DragEnded;
    PointerEvent Tapped;
    PointerEvent GestureStarted;
    PointerEvent GestureEnded;
    engine::Event<Item&> Collected;

    RotationMode DragRotationMode = RotationMode::Original;
    // While set, the highlight ignores requests.
    bool IsLockedVisuals = false;
    // The throw-out a box scheduled for this item, kept so that it can be cancelled.
    engine::RoutineHandle ThrowOperation;

    Item();
    // A copy keeps the authored values and identity; run-time state (registry, caches, drag and
    // collection flags) starts afresh.
    Item(const Item& other);
    ~Item() override;
    Item& operator=(const Item&) = delete;

    // Identity
    engine::Guid Id() const;
    void SetNewGuid(const engine::Guid& guid);
    bool Equals(const Item* other) const { return Comparer.Equals(this, other); }
    std::size_t GetHashCode() const { return Comparer.GetHashCode(*this); }
    friend bool operator==(const Item& a, const Item& b) { return a.Equals(&b); }

    // Authoring (done in code by template builders): the identity text, the body and renderer.
    const std::string& IdText() const { return _id; }
    void SetIdText(std::string id);
    // Not SetName: that is the engine object's name.
    void SetItemName(std::string name) { _name = std::move(name); }
    void SetRigidbody(engine::Rigidbody* body);
    // Takes the body and renderer from the object (adding them when missing) and makes a new id.
    void Reset();
    void CreateNewId();
    void DeserealizeId();

    const std::string& Name() const { return _name; }

    // Pointer events
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) final;
    void OnPointerEnter(engine::PointerEventData& eventData) final;
    void OnPointerExit(engine::PointerEventData& eventData) final;
    void OnPointerUp(engine::PointerEventData& eventData) final;
    void OnPointerDown(engine::PointerEventData& eventData) final;

    bool IsDragging() const { return _isDragging; }
    bool IsCollected() const { return _isCollected; }
    void SetIsCollected(bool value);

    // Availability to the player
    bool IsAvailable() const;
    ItemAvailability Availability() const;
    void SetAvailable(bool value, bool keepState);

    // Physics and look
    engine::Rigidbody* Rigidbody() const { return _rigidbody.get(); }
    engine::MeshRenderer* MeshRenderer() const { return _renderer.get(); }
    void SetRenderer(engine::MeshRenderer* renderer) { _renderer = renderer; }
    bool IsKinematic() const;
    void SetIsKinematic(bool value);
    void SetCollisionsActive(bool value);
    void SetPhysicMaterial(engine::PhysicMaterial* material);
    engine::Material* GetMaterial() const;
    void SetMaterial(engine::Material* material);
    void SetMass(float mass);
    virtual void SetDefaultMass();
    int Layer() const;
    void SetLayer(int layer);

    // Copies for UI views
    Item* CloneForUI(engine::Transform& root) const;
    void SetupForUI(const Item& itemTemplate);

    static void PlayGrabFX();
    static void PlayReleaseFX();

    // Module registry: one module per exact type.
    void RegisterModule(const ItemModule& module);
    void UnregisterModule(const ItemModule& module);

    // includeChildren admits subtypes of T (not child objects).
    template <class T>
    T* TryGetModule(bool includeChildren = false) const;
    template <class T>
    T& GetRequiredModule(bool allowChildren = false);
    template <class T>
    void EnsureModuleExists() {
        GetRequiredModule<T>(false);
    }
    template <class T>
    bool IsModuleExists(bool includeChildren = false) const {
        return TryGetModule<T>(includeChildren) != nullptr;
    }
    template <class T>
    std::vector<T*> GetAllModules() const {
        return gameObject().GetComponents<T>();
    }

    void Awake() override;

private:
    ItemModule* RegisteredModule(const std::type_info& type) const;
    const std::vector<engine::Ref<engine::Collider>>& Colliders();
    void SetAvailable(bool value, bool keepState, std::vector<engine::Guid>& visited);
    void SetNewId(const engine::Guid& guid);

    // Authored, with the public drag rotation and visuals lock above
    std::string _id;
    std::string _name;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Guid _guid;
    // The fields a clone carries.
    friend struct engine::AuthoredAccess;
    static constexpr auto AuthoredFields() {
        return engine::Authored<Item>(&Item::DragRotationMode, &Item::IsLockedVisuals, &Item::_id,
                                      &Item::_name, &Item::_rigidbody, &Item::_renderer,
                                      &Item::_guid);
    }
    // Run-time state. Instance ids, not Refs: the registry is run-time state and never travels into
    // a clone.
    std::unordered_map<std::type_index, engine::InstanceId> _modules;
    bool _isDragging = false;
    bool _isCollected = false;
    mutable std::optional<bool> _isAvailable;
    std::optional<std::vector<engine::Ref<engine::Collider>>> _colliders;
};

template <>
struct std::hash<Item> {
    std::size_t operator()(const Item& item) const noexcept { return item.GetHashCode(); }
};

template <class T>
T* Item::TryGetModule(bool includeChildren) const {
    if (gameObject().IsTemplate()) {
        T* found = gameObject().GetComponent<T>();
        if (found == nullptr) {
            return nullptr;
        }
        if (includeChildren) {
            return found;
        }
        return typeid(*found) == typeid(T) ? found : nullptr;
    }
    if (ItemModule* registered = RegisteredModule(typeid(T))) {
        return static_cast<T*>(registered);
    }
    return includeChildren ? gameObject().GetComponent<T>() : nullptr;
}

template <class T>
T& Item::GetRequiredModule(bool allowChildren) {
    if (T* found = TryGetModule<T>(allowChildren)) {
        return *found;
    }
    return gameObject().AddComponent<T>();
}
