/*
 * Builds, shows, hides and removes a group of target counters. A derived `Init(box, order)` makes
 * them with `CreateCounter` and has to pass them to `AddCounter`, because show, hide and deinit
 * walk only that list. Showing and hiding carry one growing delay along the list, and the delay
 * left after hiding decides when the container is destroyed.
 */
#include "game/ui/CountersContainerBase.h"

#include "game/ui/TargetCounterBase.h"

#include "game/items/TargetBox.h"

#include "engine/core/Delayed.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

#include <utility>

void CountersContainerBase::SetTargetCounterTemplate(TargetCounterBase* value) {
    _targetCounterTemplate = value;
}

void CountersContainerBase::Init(const std::vector<engine::Ref<TargetBox>>& boxes) {
    int order = 0;
    for (const engine::Ref<TargetBox>& box : boxes) {
        if (TargetBox* live = box.get()) {
            Init(*live, order);
        }
        // Counts dead boxes too, so `order` stays the box's index: with box 1 gone, the others
        // still get 0 and 2.
        ++order;
    }
}

void CountersContainerBase::Deinit() {
    for (const engine::Ref<TargetCounterBase>& counter : countersContainers_) {
        if (TargetCounterBase* live = counter.get()) {
            live->Deinit();
        }
    }
    OnDeinit();
}

void CountersContainerBase::Hide(float delay, bool reinit, std::function<void()> callback) {
    // Takes `delay` by reference and leaves it at the last hide's start: three counters from 0
    // hide at 0.1, 0.2 and 0.3, so the removal below comes at 0.7.
    InternalHide(delay, reinit);
    engine::Delayed(
        *this,
        [this, callback = std::move(callback)] {
            // Runs before the destroy, while the counters can still be reached through the list.
            Deinit();
            engine::Destroy(&gameObject());
            if (callback) {
                callback();
            }
        },
        delay + DestroyAfterHide);
}

void CountersContainerBase::InternalShow(float delay, bool /*reinit*/) {
    for (const engine::Ref<TargetCounterBase>& counter : countersContainers_) {
        // Added before the null check, so a dead counter leaves a gap and the later ones keep
        // their times.
        delay += StaggerStep;
        if (TargetCounterBase* live = counter.get()) {
            live->Show(delay);
        }
    }
}

void CountersContainerBase::InternalHide(float& delay, bool /*reinit*/) {
    for (const engine::Ref<TargetCounterBase>& counter : countersContainers_) {
        delay += StaggerStep;
        if (TargetCounterBase* live = counter.get()) {
            live->Hide(delay);
        }
    }
}

TargetCounterBase* CountersContainerBase::NewCounter() {
    const TargetCounterBase* source = _targetCounterTemplate.get();
    VENDEL_FAIL_COND_V(source == nullptr, nullptr, gameObject().name() + ": no counter template");
    engine::Transform* parent = _containerCountersRoot.get();
    // Without a root the counters hang directly under the container.
    return engine::Instantiate(*source, parent != nullptr ? parent : &transform());
}

TargetCounterBase* CountersContainerBase::CreateCounter(TargetBox& box, int order) {
    TargetCounterBase* counter = NewCounter();
    if (counter != nullptr) {
        counter->InitWith(box, order);
    }
    return counter;
}

TargetCounterBase* CountersContainerBase::CreateCounter(TargetBox& box, ::Item* item, int count,
                                                        int order) {
    TargetCounterBase* counter = NewCounter();
    if (counter != nullptr) {
        counter->InitWith(box, item, count, order);
    }
    return counter;
}

void CountersContainerBase::AddCounter(TargetCounterBase* counter) {
    // Null is dropped, so a failed `CreateCounter` result can be passed on unchecked.
    if (counter != nullptr) {
        countersContainers_.emplace_back(counter);
    }
}
