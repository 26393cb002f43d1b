#pragma once

#include "game/items/ItemsGenerator.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/input/EventHandlers.h"

class DragRectArea;
class Item;

namespace engine {
class Collider;
class PointerEventData;
}  // namespace engine

/// A cup dispenser: a drag that starts on it makes a cup and hands the drag over to it; the
/// display cup pops up again a moment later.
class CupItemsGenerator : public ItemsGenerator,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    static constexpr float CupGenerationDelay = 1.0f;
    static constexpr float ShowTime = 0.3f;

    engine::Event<CupItemsGenerator&> BeginDrag;
    engine::Event<CupItemsGenerator&, Item*> EndDrag;

    // Authored set-up
    DragRectArea* Rect() const;
    void SetRect(engine::Ref<DragRectArea> rect) { _rect = rect; }
    Item* Cup() const;
    void SetCup(engine::Ref<Item> cup) { _cup = cup; }
    void SetDragCollider(engine::Ref<engine::Collider> collider) { _dragCollider = collider; }

    bool IsTouchEnabled() const { return isTouchEnabled_; }
    void SetIsTouchEnabled(bool value) { isTouchEnabled_ = value; }
    float CupBaseScale() const { return cupBaseScale_; }
    // The display cup is shown or due.
    bool IsGeneratorEnabled() const { return _shouldGeneratorEnabled; }
    bool IsDisabledForGood() const { return disabledForGood_; }
    // The pointer data of the drag in progress; null once it ended.
    engine::PointerEventData* ActiveDrag() const;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    Item* CreateItem();
    void ReleaseItem(Item& item);
    void DestroyItem(Item& item);
    void EnableGenerator(float delay);
    void DisableGenerator(bool forGood);
    void SetupItemInstance(Item& item) override;

    void Start() override;
    void OnApplicationPause(bool paused) override;

protected:
    virtual void InternalSetupItemInstance(Item& item);
    void SetCupBaseScale(float value) { cupBaseScale_ = value; }

private:
    void Show();

    engine::Ref<DragRectArea> _rect;
    engine::Ref<Item> _cup;
    engine::Ref<engine::Collider> _dragCollider;

    // Run-time state
    bool _redirectEvents = false;
    bool _dragHandled = false;
    engine::Ref<Item> _currentItem;
    bool _shouldGeneratorEnabled = true;
    bool disabledForGood_ = false;
    engine::RoutineHandle pendingShow_;
    engine::Ref<engine::PointerEventData> _activeDrag;
    float cupBaseScale_ = 1.0f;
    bool isTouchEnabled_ = true;
};
