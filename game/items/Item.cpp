/*
 * Gives an item its identity, pointer events, physics switches, availability and module registry.
 * Waking parses the identity text into the id, which comparison, hashing and the save-data lookups
 * all read through Id(). Pointer callbacks become events: hover is shared by every item, while
 * drags, taps and gestures are raised on the item itself. Modules enter themselves under their
 * exact type and are stored by instance id, so a lookup goes from type to id to object. Colliders
 * and availability are cached on first use.
 */
#include "game/items/Item.h"

#include "game/items/ItemModule.h"
#include "game/items/ItemsGroup.h"
#include "game/items/ItemsLibrary.h"

#include "game/flow/GameSaveData.h"
#include "game/flow/VendelAudioLibrary.h"
#include "game/shared/Layers.h"

#include "framework/app/PlexaTaptic.h"
#include "libs/extensions/EngineClassesExtensions.h"
#include "libs/sound/SoundTovikger.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/ObjectById.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <functional>

const Item::IdComparer Item::Comparer;
Item::PointerEvent Item::HoverEntered;
Item::PointerEvent Item::HoverExited;

namespace {

bool g_hoverEventsHooked = false;  // the clear is due at this engine run's shutdown

// The hover events outlive scenes; an engine restart must not keep the last run's subscribers.
void EnsureHoverEventsReset() {
    if (g_hoverEventsHooked) {
        return;
    }
    g_hoverEventsHooked = true;
    engine::Engine::OnShutdown([] {
        Item::HoverEntered.Clear();
        Item::HoverExited.Clear();
        // Lowered again so that the first item constructed in the next engine run registers the
        // clear anew.
        g_hoverEventsHooked = false;
    });
}

// Takes the library's getter rather than a clip, so the clip is fetched only once both the library
// and the sound player are known to exist. The tap is checked separately and still plays when the
// audio is missing.
void PlayFeedback(engine::AudioClip* (VendelAudioLibrary::*clip)() const) {
    const VendelAudioLibrary* library = VendelAudioLibrary::Instance();
    using Tovik::SoundTovikger::SoundTovikger;
    SoundTovikger* sound = SoundTovikger::Instance();
    if (library != nullptr && sound != nullptr) {
        sound->PlaySfx((library->*clip)(), SoundTovikger::DuckType::None);
    }
    if (PlexaTools::PlexaTaptic* taptic = PlexaTools::PlexaTaptic::Instance()) {
        taptic->DoSoftTap();
    }
}

}  // namespace

bool Item::IdComparer::Equals(const Item* x, const Item* y) const {
    if (x == y) {
        // This shortcut also makes two nulls equal; the check below then covers exactly one null,
        // which equals nothing.
        return true;
    }
    if (x == nullptr || y == nullptr) {
        return false;
    }
    return x->Id() == y->Id();
}

// Must use the same id as Equals, or equal items could land in different buckets. For the same
// reason an item's id must not change while it is a key in an unordered container.
std::size_t Item::IdComparer::GetHashCode(const Item& item) const {
    return std::hash<engine::Guid>{}(item.Id());
}

std::size_t Item::IdComparer::operator()(const Item* item) const {
    return item != nullptr ? GetHashCode(*item) : 0;
}

Item::Item() {
    EnsureHoverEventsReset();
}

// Only fields listed in AuthoredFields reach the copy; a new field left out of that list starts
// from its initializer. Events are not listed, so subscribers of the source do not hear the copy.
Item::Item(const Item& other) : PlexaTools::DraggableMobile(other) {
    engine::CopyAuthored(*this, other);
}

Item::~Item() = default;

engine::Guid Item::Id() const {
    if (_guid != engine::Guid::Empty) {
        return _guid;
    }
    // A template never wakes, so its identity comes from the text on every read.
    return engine::Guid::Parse(_id).value_or(engine::Guid::Empty);
}

void Item::SetNewGuid(const engine::Guid& guid) {
    SetNewId(guid);
}

// Both forms change together: Id() prefers the parsed one, but waking parses the text again, so an
// old text would bring the former identity back.
void Item::SetNewId(const engine::Guid& guid) {
    _guid = guid;
    _id = guid.ToString();
}

void Item::SetIdText(std::string id) {
    _id = std::move(id);
    // Emptying the parsed id makes Id() read the new text at once instead of answering with the
    // old identity.
    _guid = engine::Guid::Empty;
}

void Item::SetRigidbody(engine::Rigidbody* body) {
    _rigidbody = body;
    // Forces the next Colliders() call to gather the list again.
    _colliders.reset();
}

void Item::Reset() {
    _rigidbody = &gameObject().GetOrAddComponent<engine::Rigidbody>();
    _renderer = &gameObject().GetOrAddComponent<engine::MeshRenderer>();
    CreateNewId();
}

void Item::CreateNewId() {
    SetNewId(engine::Guid::NewGuid());
}

void Item::DeserealizeId() {
    const std::optional<engine::Guid> parsed = engine::Guid::Parse(_id);
    // An unauthored (empty) id is normal for an item made in code before it is given one.
    if (!parsed && !_id.empty()) {
        // It reads as the empty id, so it equals only items equally broken.
        engine::Log::Error("Item '" + gameObject().name() + "' has an invalid id '" + _id + "'.");
    }
    _guid = parsed.value_or(engine::Guid::Empty);
}

void Item::Awake() {
    DeserealizeId();
    // Goes through a virtual, so a subclass can wake with another mass. Otherwise any mass the
    // body had before is replaced by 15.
    SetDefaultMass();
}

void Item::OnBeginDrag(engine::PointerEventData& eventData) {
    DraggableMobile::OnBeginDrag(eventData);
    // Set before the event, so subscribers already see IsDragging() as true.
    _isDragging = true;
    DragBegan.Raise(*this, eventData);
}

void Item::OnDrag(engine::PointerEventData& eventData) {
    DraggableMobile::OnDrag(eventData);
    Dragged.Raise(*this, eventData);
}

void Item::OnEndDrag(engine::PointerEventData& eventData) {
    DraggableMobile::OnEndDrag(eventData);
    // Cleared before the event, so subscribers to the end of the drag see the item as no longer
    // dragged.
    _isDragging = false;
    DragEnded.Raise(*this, eventData);
}

void Item::OnPointerClick(engine::PointerEventData& eventData) {
    Tapped.Raise(*this, eventData);
}

void Item::OnPointerEnter(engine::PointerEventData& eventData) {
    HoverEntered.Raise(*this, eventData);
}

void Item::OnPointerExit(engine::PointerEventData& eventData) {
    HoverExited.Raise(*this, eventData);
}

void Item::OnPointerUp(engine::PointerEventData& eventData) {
    GestureEnded.Raise(*this, eventData);
}

void Item::OnPointerDown(engine::PointerEventData& eventData) {
    GestureStarted.Raise(*this, eventData);
}

// Collected is raised only on the change from false to true. Setting true twice raises it once;
// true, false, true raises it twice.
void Item::SetIsCollected(bool value) {
    if (_isCollected == value) {
        return;
    }
    _isCollected = value;
    if (value) {
        Collected.Raise(*this);
    }
}

// An item without a body reads as not kinematic.
bool Item::IsKinematic() const {
    const engine::Rigidbody* body = _rigidbody.get();
    return body != nullptr && body->isKinematic();
}

void Item::SetIsKinematic(bool value) {
    engine::Rigidbody* body = _rigidbody.get();
    if (body == nullptr) {
        return;
    }
    // The mode first: a kinematic body may not use a swept mode other than speculative.
    body->SetCollisionDetectionMode(value ? engine::CollisionDetectionMode::ContinuousSpeculative
                                          : engine::CollisionDetectionMode::Discrete);
    body->SetIsKinematic(value);
}

// The list is built once, so a collider added later is missed until SetRigidbody drops the cache.
// Entries are Refs, and callers must check each one before use.
const std::vector<engine::Ref<engine::Collider>>& Item::Colliders() {
    if (!_colliders) {
        std::vector<engine::Ref<engine::Collider>> own;
        for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>()) {
            own.emplace_back(collider);
        }
        _colliders = std::move(own);
    }
    return *_colliders;
}

void Item::SetCollisionsActive(bool value) {
    for (const engine::Ref<engine::Collider>& collider : Colliders()) {
        if (engine::Collider* live = collider.get()) {
            live->SetEnabled(value);
        }
    }
    // The body is switched as well as the colliders; an item without a body still gets its
    // colliders switched.
    if (engine::Rigidbody* body = _rigidbody.get()) {
        body->SetDetectCollisions(value);
    }
}

void Item::SetPhysicMaterial(engine::PhysicMaterial* material) {
    for (const engine::Ref<engine::Collider>& collider : Colliders()) {
        if (engine::Collider* live = collider.get()) {
            live->SetSharedMaterial(material);
        }
    }
}

engine::Material* Item::GetMaterial() const {
    const engine::MeshRenderer* renderer = _renderer.get();
    return renderer != nullptr ? renderer->sharedMaterial() : nullptr;
}

void Item::SetMaterial(engine::Material* material) {
    if (engine::MeshRenderer* renderer = _renderer.get()) {
        renderer->SetSharedMaterial(material);
    }
}

void Item::SetMass(float mass) {
    if (engine::Rigidbody* body = _rigidbody.get()) {
        body->SetMass(mass);
    }
}

void Item::SetDefaultMass() {
    SetMass(DefaultMass);
}

int Item::Layer() const {
    return gameObject().layer();
}

// Reaches the whole hierarchy below the item, whereas Layer() reads the item's own object only.
void Item::SetLayer(int layer) {
    Tovik::Extensions::EngineClassesExtensions::SetLayerRecursively(&gameObject(), layer);
}

Item* Item::CloneForUI(engine::Transform& root) const {
    Item* copy = engine::Instantiate(*this, &root);
    // The collider cache does not travel into a copy, so this gathers the copy's own colliders.
    copy->SetCollisionsActive(false);
    // Kinematic, so that gravity and forces do not move the copy out of its place in the view.
    copy->SetIsKinematic(true);
    return copy;
}

void Item::SetupForUI(const Item& itemTemplate) {
    engine::Transform& own = transform();
    const engine::Transform& source = itemTemplate.transform();
    // Local values are copied, so the template's pose is kept relative to whatever parent the view
    // gives this item.
    own.SetLocalRotation(source.localRotation());
    own.SetLocalPosition(source.localPosition());
    own.SetLocalScale(source.localScale());
    if (ItemsLibrary* library = ItemsLibrary::Instance()) {
        library->SetUIMaterialTo(*this);
    }
    SetLayer(Layers::UI);
}

// Any state other than Available reads as false. The first answer is kept, and after that only
// SetAvailable on this same object changes it; Availability() asks the save data on each call.
bool Item::IsAvailable() const {
    if (!_isAvailable) {
        _isAvailable =
            GameSaveData::Instance().GetItemAvailability(Id()) == ItemAvailability::Available;
    }
    return *_isAvailable;
}

Item::ItemAvailability Item::Availability() const {
    return GameSaveData::Instance().GetItemAvailability(Id());
}

void Item::SetAvailable(bool value, bool keepState) {
    // One list serves the whole walk through nested groups, passed by reference to every step.
    std::vector<engine::Guid> visited;
    SetAvailable(value, keepState, visited);
}

// Sets this item, then the members of its group, depth first. The id is noted before going deeper:
// if A's group holds B and B's group holds A, the walk sets A, then B, finds A in the list and
// stops. Without keepState only the cached answers change, not the save data.
void Item::SetAvailable(bool value, bool keepState, std::vector<engine::Guid>& visited) {
    const engine::Guid id = Id();
    visited.push_back(id);
    _isAvailable = value;
    if (keepState) {
        // Locked removes the entry; the caller writes the record.
        GameSaveData::Instance().SetItemAvailability(
            id, value ? ItemAvailability::Available : ItemAvailability::Locked);
    }
    // Passing true also accepts a group module of a derived type.
    const ItemsGroup* group = TryGetModule<ItemsGroup>(true);
    if (group == nullptr) {
        return;
    }
    for (Item* member : group->Items()) {
        // Groups that lead back to an item already set end here instead of looping.
        if (member == nullptr || Equals(member) ||
            std::find(visited.begin(), visited.end(), member->Id()) != visited.end()) {
            continue;
        }
        member->SetAvailable(value, keepState, visited);
    }
}

void Item::PlayGrabFX() {
    PlayFeedback(&VendelAudioLibrary::ItemGrab);
}

void Item::PlayReleaseFX() {
    PlayFeedback(&VendelAudioLibrary::ItemRelease);
}

void Item::RegisterModule(const ItemModule& module) {
    // typeid of the reference yields the module's run-time type, so a subclass gets its own entry
    // rather than its base's. emplace leaves an existing entry untouched.
    const auto [it, added] = _modules.emplace(std::type_index(typeid(module)), module.instanceId());
    if (!added) {
        engine::Log::Error("Item '" + gameObject().name() + "' already has a module of type " +
                           typeid(module).name() + "; the first one stays registered.");
    }
}

void Item::UnregisterModule(const ItemModule& module) {
    const auto it = _modules.find(std::type_index(typeid(module)));
    // The instance id is compared too, because a duplicate that was refused registration must not
    // remove the first module's entry when it is destroyed.
    if (it != _modules.end() && it->second == module.instanceId()) {
        _modules.erase(it);
    }
}

// Finds the exact type only; accepting subtypes is left to TryGetModule, which falls back to a
// component search.
ItemModule* Item::RegisteredModule(const std::type_info& type) const {
    const auto it = _modules.find(std::type_index(type));
    if (it == _modules.end()) {
        return nullptr;
    }
    return engine::ObjectById<ItemModule>(it->second);
}
