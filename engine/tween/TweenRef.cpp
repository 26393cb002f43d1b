/*
 * Turns calls on a handle into reads of, or changes to, the node behind it. Each method looks the
 * node up again and does nothing, or returns a neutral value, when the lookup gives null. Setters
 * write to the node's settings or callbacks and return a copy of the handle. Timing and control
 * calls check for a parent first, so a refused call throws before it changes the node.
 */
#include "engine/tween/TweenRef.h"

#include "engine/tween/detail/TweenNode.h"
#include "engine/tween/detail/TweenRegistry.h"
#include "engine/core/UsageError.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace engine {
namespace {

using detail::TweenNode;

TweenNode* Find(const TweenRef& ref) {
    return detail::FindTween(ref.handle());
}

// Timing and control belong to the sequence once a tween is inside one.
void RequireTopLevel(const TweenNode& node, const char* operation) {
    // The parent is a handle, and 0 means the node is top-level.
    if (node.parent() != 0) {
        throw UsageError(std::string("TweenRef::") + operation +
                         ": the tween is inside a sequence; use the sequence");
    }
}

// Paused while it or any sequence holding it is paused.
bool IsHeldPaused(const TweenNode& node) {
    // Climbs from the node through its parents, so a running tween in a paused outer sequence
    // counts as paused too. The climb ends when a parent lookup gives null.
    const TweenNode* current = &node;
    while (current != nullptr) {
        if (current->paused()) {
            return true;
        }
        current = detail::FindTween(current->parent());
    }
    return false;
}

}  // namespace

TweenRef TweenRef::SetDelay(float seconds) const {
    if (TweenNode* node = Find(*this)) {
        RequireTopLevel(*node, "SetDelay");
        // Negative delays become 0, and so does NaN: with 0.0f as the first argument, a failed
        // comparison returns it.
        node->settings.delay = std::max(0.0f, seconds);
    }
    return *this;
}

TweenRef TweenRef::SetEase(Ease ease) const {
    if (TweenNode* node = Find(*this)) {
        node->settings.ease = ease;
        // Drops a curve set earlier. The curve overload leaves ease as it was, so a node can hold
        // both at once.
        node->settings.curve.reset();
    }
    return *this;
}

TweenRef TweenRef::SetEase(const AnimationCurve& curve) const {
    if (TweenNode* node = Find(*this)) {
        node->settings.curve = curve;
    }
    return *this;
}

TweenRef TweenRef::SetId(TweenId id) const {
    if (TweenNode* node = Find(*this)) {
        node->settings.id = std::move(id);
    }
    return *this;
}

TweenRef TweenRef::SetTarget(Ref<Object> target) const {
    if (TweenNode* node = Find(*this)) {
        node->settings.targetId = target.instanceId();
    }
    return *this;
}

TweenRef TweenRef::SetUpdate(Clock clock) const {
    // A tween inside a sequence follows the sequence's clock.
    if (TweenNode* node = Find(*this)) {
        node->settings.clock = clock;
    }
    return *this;
}

TweenRef TweenRef::SetLoops(int loops, LoopType type) const {
    if (TweenNode* node = Find(*this)) {
        RequireTopLevel(*node, "SetLoops");
        // Keeps loops at -1 or at least 1: -5 becomes -1, 0 becomes 1 and 3 stays 3. Duration
        // relies on this when it multiplies.
        node->settings.loops = loops < 0 ? -1 : std::max(loops, 1);
        node->settings.loopType = type;
    }
    return *this;
}

TweenRef TweenRef::OnStart(std::function<void()> callback) const {
    if (TweenNode* node = Find(*this)) {
        node->callbacks.onStart = std::move(callback);
    }
    return *this;
}

TweenRef TweenRef::OnUpdate(std::function<void()> callback) const {
    if (TweenNode* node = Find(*this)) {
        node->callbacks.onUpdate = std::move(callback);
    }
    return *this;
}

TweenRef TweenRef::OnStepComplete(std::function<void()> callback) const {
    if (TweenNode* node = Find(*this)) {
        node->callbacks.onStepComplete = std::move(callback);
    }
    return *this;
}

TweenRef TweenRef::OnComplete(std::function<void()> callback) const {
    if (TweenNode* node = Find(*this)) {
        node->callbacks.onComplete = std::move(callback);
    }
    return *this;
}

void TweenRef::Pause() const {
    if (TweenNode* node = Find(*this)) {
        RequireTopLevel(*node, "Pause");
        node->SetPaused(true);
    }
}

void TweenRef::Play() const {
    if (TweenNode* node = Find(*this)) {
        RequireTopLevel(*node, "Play");
        node->SetPaused(false);
    }
}

void TweenRef::Kill(bool complete) const {
    // The scope opens before the lookup and outlasts the last use of node, so it also covers
    // callbacks run by CompleteNow.
    const detail::TweenBusyScope busy;
    if (TweenNode* node = Find(*this)) {
        RequireTopLevel(*node, "Kill");
        if (complete) {
            node->CompleteNow();
        }
        node->Kill();
    }
}

void TweenRef::Complete() const {
    const detail::TweenBusyScope busy;
    if (TweenNode* node = Find(*this)) {
        RequireTopLevel(*node, "Complete");
        node->CompleteNow();
        node->Kill();
    }
}

bool TweenRef::IsActive() const {
    return Find(*this) != nullptr;
}

bool TweenRef::IsPlaying() const {
    const TweenNode* node = Find(*this);
    // A node can be complete and still be found, so IsActive may be true while this is false.
    return node != nullptr && !node->complete() && !IsHeldPaused(*node);
}

float TweenRef::Duration(bool includeLoops) const {
    const TweenNode* node = Find(*this);
    if (node == nullptr) {
        return 0.0f;
    }
    if (!includeLoops) {
        return static_cast<float>(node->duration());
    }
    // Tested before the multiplication, where -1 would give a negative length. Two seconds with 3
    // loops give 6.
    if (node->settings.loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(node->duration() * node->settings.loops);
}

float TweenRef::Delay() const {
    const TweenNode* node = Find(*this);
    return node != nullptr ? node->settings.delay : 0.0f;
}

float TweenRef::Elapsed() const {
    const TweenNode* node = Find(*this);
    return node != nullptr ? static_cast<float>(node->position()) : 0.0f;
}

}  // namespace engine
