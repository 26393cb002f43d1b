#pragma once

#include "game/ui/IconTargetCounter.h"
#include "game/ui/SingleCountersContainer.h"

#include "engine/core/Ref.h"

/// An icon counter of a Single container: the container, not the box, credits it.
class SingleTargetContainer : public IconTargetCounter {
public:
    void OnItemCollected(::Item& /*item*/) override {}
    // The container's way in to the icon counter's own reaction.
    void InvokeItemCollected(::Item& item) { IconTargetCounter::OnItemCollected(item); }

    SingleCountersContainer* Container() const { return container_.get(); }
    void SetContainer(SingleCountersContainer* value) { container_ = value; }

private:
    engine::Ref<SingleCountersContainer> container_;
};
