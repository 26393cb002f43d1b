#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <span>
#include <vector>

class Item;
class ItemsGenerator;
class TargetBox;

namespace engine {
class BoxCollider;
class Camera;
class Transform;
}  // namespace engine

/// The root of a mini-game's table template: the gameplay camera pose, the surface, the input
/// options, optional room-marker overrides and boxes, and the generators that spawn the part's
/// items. The controller and the levels call it per order part.
class Table : public engine::Behaviour {
public:
    using ItemList = std::vector<engine::Ref<Item>>;
    using BoxList = std::vector<engine::Ref<TargetBox>>;

    // Authored set-up
    engine::Camera* GameplayCamera() const;
    void SetGameplayCamera(engine::Ref<engine::Camera> camera) { _gameplayCamera = camera; }
    engine::BoxCollider* Surface() const;
    void SetSurface(engine::Ref<engine::BoxCollider> surface) { _surface = surface; }
    // Items are generated while the menu board is still open.
    bool IsItemsPreGeneration() const { return _isItemsPreGeneration; }
    void SetIsItemsPreGeneration(bool value) { _isItemsPreGeneration = value; }
    bool IsTapInputAvailable() const { return _isTapInputAvailable; }
    void SetIsTapInputAvailable(bool value) { _isTapInputAvailable = value; }
    bool IsDragInputAvailable() const { return _isDragInputAvailable; }
    void SetIsDragInputAvailable(bool value) { _isDragInputAvailable = value; }
    // The drag input builds the room's invisible walls.
    bool IsRoomGeometryNeeded() const { return _isRoomGeometryNeeded; }
    void SetIsRoomGeometryNeeded(bool value) { _isRoomGeometryNeeded = value; }
    // Each replaces the room's own marker when set.
    engine::Transform* TopInputMarkerOverride() const;
    void SetTopInputMarkerOverride(engine::Ref<engine::Transform> marker) {
        _topInputMarkerOverride = marker;
    }
    engine::Transform* BottomGeometryMarkerOverride() const;
    void SetBottomGeometryMarkerOverride(engine::Ref<engine::Transform> marker) {
        _bottomGeometryMarkerOverride = marker;
    }
    engine::Transform* BottomInputMarkerOverride() const;
    void SetBottomInputMarkerOverride(engine::Ref<engine::Transform> marker) {
        _bottomInputMarkerOverride = marker;
    }
    // Boxes that belong to the template.
    BoxList& CustomBoxes() { return _customBoxes; }
    const BoxList& CustomTargetBoxes() const { return _customBoxes; }

    // Overridable operations, in slot order.
    // The generated items; none here.
    virtual ItemList Items() const { return {}; }
    virtual bool IsItemsGenerated() const { return false; }
    // Physics layer given to generated items.
    virtual int GenerationLayer() const = 0;
    virtual void SetGenerationLayer(int layer) = 0;
    // Prepares the items of a new order part.
    virtual void InitWith(std::span<const engine::Ref<Item>> targetItems, int trashCount) = 0;
    // Spawns the prepared items; the callback (when given) runs once all are out.
    virtual void GenerateItems(std::function<void()> callback) = 0;
    // Borrowed for the call; missing generators are left out.
    virtual std::vector<ItemsGenerator*> GetItemsGenerators() const = 0;
    virtual void DestroyAllItems() = 0;
    // Destroys the generated items a box has collected.
    virtual void DestroyCollectedItems() = 0;
    // Forgets the items without destroying them: they leave with the customer.
    virtual void UnlinkItems(std::span<const engine::Ref<Item>> items) = 0;

private:
    engine::Ref<engine::Camera> _gameplayCamera;
    engine::Ref<engine::BoxCollider> _surface;
    bool _isItemsPreGeneration = false;
    bool _isTapInputAvailable = true;
    bool _isDragInputAvailable = true;
    bool _isRoomGeometryNeeded = true;
    engine::Ref<engine::Transform> _topInputMarkerOverride;
    engine::Ref<engine::Transform> _bottomGeometryMarkerOverride;
    engine::Ref<engine::Transform> _bottomInputMarkerOverride;
    BoxList _customBoxes;
};
