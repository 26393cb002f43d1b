/*
 * Carries a collected item's drag through to an interaction with another item. Start keeps the
 * DragUiModule off until the CollectibleModule reports its collection; a drag then listens to the
 * static hover events, which set the target and the list of lit items. Release, disabling and
 * destruction all end the drag through StopUsing, but only a release passes the target on to
 * Interact.
 */
#include "game/items/InteractionModule.h"

#include "game/items/CollectibleModule.h"
#include "game/items/DragUiModule.h"
#include "game/items/HighlightModule.h"
#include "game/items/Item.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

// An item without a HighlightModule is simply skipped.
void SwitchOffHighlight(Item& item) {
    if (HighlightModule* highlight = item.TryGetModule<HighlightModule>()) {
        highlight->Highlight(false);
    }
}

}  // namespace

// The subscription, target and lit items stay with the original; the copy looks up its own modules
// in Start.
InteractionModule::InteractionModule(const InteractionModule& other) : InputItemModule(other) {
    engine::CopyAuthored(*this, other);
}

void InteractionModule::Start() {
    ::Item* item = Item();
    if (item == nullptr) {
        return;
    }
    _collectibleModule = item->TryGetModule<CollectibleModule>(true);
    if (CollectibleModule* collectible = _collectibleModule.get()) {
        collectedSubscription_ = collectible->Collected.Subscribe(
            [this] { OnCollected(); }, engine::Ref<engine::Object>(this));
    } else {
        engine::Log::Warning("InteractionModule: " + gameObject().name() +
                             " has no CollectibleModule and stays locked");
    }
    _dragModule = &item->GetRequiredModule<DragUiModule>();
    if (DragUiModule* drag = _dragModule.get()) {
        // One collected before this start has no report left to wait for.
        const CollectibleModule* collectible = _collectibleModule.get();
        drag->SetEnabled(collectible != nullptr && collectible->IsCollected());
    }
}

void InteractionModule::OnDisable() {
    // A disabled module hears no release, so the drag ends here without an interaction.
    StopUsing();
    InputItemModule::OnDisable();
}

void InteractionModule::OnDestroy() {
    StopUsing();
    UnsubscribeCollected();
    InputItemModule::OnDestroy();
}

void InteractionModule::OnItemDragBegan(::Item& draggedItem, engine::PointerEventData& eventData) {
    InputItemModule::OnItemDragBegan(draggedItem, eventData);
    const CollectibleModule* collectible = _collectibleModule.get();
    // The _isUsing test keeps a second drag start from subscribing the hover handlers twice.
    if (collectible == nullptr || !collectible->IsCollected() || _isUsing) {
        return;
    }
    _isUsing = true;
    Item::HoverEntered.Subscribe(*this, &InteractionModule::OnHoverEntered);
    Item::HoverExited.Subscribe(*this, &InteractionModule::OnHoverExited);
}

void InteractionModule::OnItemDragEnded(::Item& draggedItem, engine::PointerEventData& eventData) {
    InputItemModule::OnItemDragEnded(draggedItem, eventData);
    if (!_isUsing) {
        return;
    }
    // StopUsing clears the state first, so Interact already sees IsUsing() false and
    // TargetedItem() null and must rely on its argument.
    const engine::Ref<::Item> target = StopUsing();
    // The target is null when the finger was released over no item or the item is gone by now.
    if (::Item* live = target.get()) {
        Interact(*live);
    }
}

void InteractionModule::OnCollected() {
    if (DragUiModule* drag = _dragModule.get()) {
        drag->SetEnabled(true);
    }
}

void InteractionModule::OnHoverEntered(::Item& item, engine::PointerEventData& /*eventData*/) {
    // The item entered last is the target, even while an earlier one is still under the finger.
    _targetedItem = &item;
    item.GetRequiredModule<HighlightModule>().Highlight(true);
    // Entering an item again must not list it twice.
    const bool known = std::ranges::any_of(
        highlighted_, [&item](const engine::Ref<::Item>& lit) { return lit.get() == &item; });
    if (!known) {
        highlighted_.emplace_back(&item);
    }
}

void InteractionModule::OnHoverExited(::Item& item, engine::PointerEventData& /*eventData*/) {
    // The item left goes dark, not whichever is targeted: the finger may have entered another
    // item before leaving this one.
    SwitchOffHighlight(item);
    std::erase_if(highlighted_,
                  [&item](const engine::Ref<::Item>& lit) { return lit.get() == &item; });
    // Entering A, then B, then leaving A keeps B as the target; leaving B after that clears it.
    if (_targetedItem.get() == &item) {
        _targetedItem = nullptr;
    }
}

engine::Ref<::Item> InteractionModule::StopUsing() {
    // Makes repeated calls harmless: when OnDestroy follows OnDisable, the second call finds
    // nothing to undo and returns an empty reference.
    if (!_isUsing) {
        return {};
    }
    _isUsing = false;
    Item::HoverEntered.Unsubscribe(*this, &InteractionModule::OnHoverEntered);
    Item::HoverExited.Unsubscribe(*this, &InteractionModule::OnHoverExited);
    // Items still under the finger would hear no exit once the hover handlers are gone.
    const std::vector<engine::Ref<::Item>> lit = std::move(highlighted_);
    highlighted_.clear();
    for (const engine::Ref<::Item>& entry : lit) {
        if (::Item* item = entry.get()) {
            SwitchOffHighlight(*item);
        }
    }
    // Copied before the member is cleared, since the caller still needs it.
    engine::Ref<::Item> target = _targetedItem;
    _targetedItem = nullptr;
    return target;
}

void InteractionModule::UnsubscribeCollected() {
    // The collectible may be destroyed before this module, in which case only the stored id is
    // reset.
    if (CollectibleModule* collectible = _collectibleModule.get()) {
        collectible->Collected.Unsubscribe(collectedSubscription_);
    }
    collectedSubscription_ = {};
}
