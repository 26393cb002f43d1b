#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

class Item;
class TargetBox;

/// One HUD counter of a level target: shows an item and listens to the box that wants it.
class TargetCounterBase : public engine::Behaviour {
public:
    static constexpr float ShowDuration = 0.5f;
    static constexpr float HideDuration = 0.4f;
    static constexpr float HideResizingDuration = 0.2f;

    // Raised once the hide animation ends.
    engine::Event<TargetCounterBase*> Hid;

    ::TargetBox* TargetBox() const;
    ::Item* Item() const;

    // Overridable operations, in slot order.
    virtual bool IsComplete() const = 0;
    virtual void InitWith(::Item* item, int count, int order);
    virtual void InitWith(::TargetBox& targetBox, ::Item* item, int count, int order);
    // The box's first item sample, or none.
    virtual void InitWith(::TargetBox& targetBox, int order);
    virtual void Deinit();
    virtual void Show(float delay);
    virtual void Hide(float delay);
    virtual void HideImmediate();
    virtual void StopVisibilityAnimations();
    virtual void OnItemCollected(::Item& item);

    // Authored
    void SetGroup(engine::CanvasGroup* value) { _group = value; }
    engine::CanvasGroup* Group() const { return _group.get(); }
    bool ResizeOnHiding() const { return _resizeOnHiding; }
    void SetResizeOnHiding(bool value) { _resizeOnHiding = value; }

    void OnDestroy() override;

protected:
    void SetItem(::Item* item);

private:
    void Unsubscribe();
    void OnHidden();

    engine::Ref<engine::CanvasGroup> _group;
    bool _resizeOnHiding = false;
    engine::Ref<::TargetBox> _targetBox;
    engine::Ref<::Item> _item;
    engine::SubscriptionId collectedSubscription_{};
};
