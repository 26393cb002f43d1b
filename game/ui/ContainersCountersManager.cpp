/*
 * Creates the counters container for a level and passes show, hide and deinit calls on to it. Init
 * looks up the template for the requested type, clones it under this object and makes the clone
 * the active container; Show, Hide and Deinit then act on that one. A finished hide clears the
 * active container, so Init has to be called again before Show has any effect. Hide requests are
 * collected per container, so several callers can wait for the same removal.
 */
#include "game/ui/ContainersCountersManager.h"

#include "game/ui/CountersContainerBase.h"

#include "game/items/TargetBox.h"

#include "engine/core/EnumTraits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"

#include <string>
#include <utility>

void ContainersCountersManager::SetContainerLinks(std::vector<CountersContainerLink> value) {
    _containerLinks = std::move(value);
    // The lookup table is built from the links on first use, so it has to be dropped here or the
    // old templates would still be found.
    _containersByType.reset();
}

const CountersContainerBase* ContainersCountersManager::TemplateFor(UIContainerType type) {
    if (!_containersByType) {
        _containersByType.emplace();
        for (const CountersContainerLink& link : _containerLinks) {
            // Each type may appear in one link only; a repeat would shadow the first silently.
            if (!_containersByType->emplace(link.containerType, link.countersContainerTemplate)
                     .second) {
                engine::Log::Warning(
                    gameObject().name() + ": a second container link for " +
                    std::string(engine::EnumTraits<UIContainerType>::name(link.containerType)) +
                    " is ignored");
            }
        }
    }
    const auto found = _containersByType->find(type);
    // A link whose template is unset gives null just like a type without a link, so callers need
    // only one check.
    return found == _containersByType->end() ? nullptr : found->second.get();
}

void ContainersCountersManager::Init(UIContainerType type,
                                     const std::vector<engine::Ref<TargetBox>>& boxes) {
    const CountersContainerBase* source = TemplateFor(type);
    // None is looked up like any other type. On failure the active container stays as it was.
    if (source == nullptr) {
        engine::Log::Error(gameObject().name() + ": no counters container for " +
                           std::string(engine::EnumTraits<UIContainerType>::name(type)));
        return;
    }
    // The template itself is never shown; only the clone is initialised with the boxes.
    CountersContainerBase* container = engine::Instantiate(*source, &transform());
    _activeCountersContainer = container;
    if (container != nullptr) {
        container->Init(boxes);
    }
}

void ContainersCountersManager::Show(float delay, bool reinit) {
    if (CountersContainerBase* container = _activeCountersContainer.get()) {
        container->Show(delay, reinit);
    }
}

void ContainersCountersManager::Hide(float delay, bool reinit, std::function<void()> callback) {
    CountersContainerBase* container = _activeCountersContainer.get();
    // With nothing to hide the callback runs at once, so a caller that waits for it is not left
    // hanging.
    if (container == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    // The id is kept instead of a pointer, because it can still be compared after the container
    // has been destroyed.
    const engine::InstanceId hidden = container->instanceId();
    // A second hide would start a second removal that dies with the container, losing its
    // callback; the first removal serves both.
    const bool alreadyHiding = hiding_.count(hidden) != 0;
    // Indexing inserts the entry, so the check for a running hide has to come before it. The entry
    // itself marks the hide as running, even when no callback was given.
    std::vector<std::function<void()>>& waiting = hiding_[hidden];
    if (callback) {
        waiting.push_back(std::move(callback));
    }
    // A later request only adds its callback; its delay and reinit values are ignored in favour of
    // the first.
    if (alreadyHiding) {
        return;
    }
    const engine::Ref<ContainersCountersManager> self(this);
    container->Hide(delay, reinit, [self, hidden] {
        // The waiting callbacks are stored in the manager, so they are dropped if it is gone by
        // now.
        ContainersCountersManager* live = self.get();
        if (live == nullptr) {
            return;
        }
        // A container built meanwhile stays the active one.
        if (live->_activeCountersContainer.instanceId() == hidden) {
            live->_activeCountersContainer.Reset();
        }
        const auto found = live->hiding_.find(hidden);
        if (found == live->hiding_.end()) {
            return;
        }
        // The list is moved out and its entry erased before any callback runs, so a callback may
        // call Init or Hide on this manager without changing the list being walked. They run in
        // the order they were added.
        std::vector<std::function<void()>> callbacks = std::move(found->second);
        live->hiding_.erase(found);
        for (const auto& waitingCallback : callbacks) {
            waitingCallback();
        }
    });
}

void ContainersCountersManager::Deinit() {
    // The container stays the active one afterwards; only a finished hide or another Init changes
    // that.
    if (CountersContainerBase* container = _activeCountersContainer.get()) {
        container->Deinit();
    }
}

engine::RectTransform* ContainersCountersManager::RectTransform() const {
    // Gives null when this object has a plain transform, so callers must allow for that.
    return dynamic_cast<engine::RectTransform*>(&transform());
}

CountersContainerBase* ContainersCountersManager::ActiveCountersContainer() const {
    return _activeCountersContainer.get();
}
