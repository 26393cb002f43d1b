/*
 * Builds timelines through handles: each call looks the sequence's node up in the registry, checks
 * that it may still change, and places a tween, gap or callback on it. A sequence that is gone
 * makes the call do nothing, while wrong use throws UsageError. Append, Join and Insert differ
 * only in the time they choose and share Add for the checks on the child. The building calls
 * return the same handle, so they can be chained.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/detail/SequenceNode.h"
#include "engine/tween/detail/TweenRegistry.h"
#include "engine/core/UsageError.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace engine {
namespace {

// The sequence while it may still be built, nullptr when it is gone.
detail::SequenceNode* Building(detail::TweenHandle handle, const char* operation) {
    detail::TweenNode* node = detail::FindTween(handle);
    if (node == nullptr) {
        return nullptr;
    }
    auto* sequence = dynamic_cast<detail::SequenceNode*>(node);
    // A live handle to another kind of tween is treated like a dead one.
    if (sequence == nullptr) {
        return nullptr;
    }
    if (sequence->started() || sequence->position() > 0.0) {
        throw UsageError(std::string("Sequence::") + operation + ": the sequence already plays");
    }
    // A parent of 0 means the node stands on its own.
    if (sequence->parent() != 0) {
        throw UsageError(std::string("Sequence::") + operation +
                         ": the sequence is inside another sequence");
    }
    return sequence;
}

}  // namespace

Sequence Sequence::Create() {
    auto node = std::make_unique<detail::SequenceNode>(detail::NewTweenHandle());
    node->settings.ease = Ease::Linear;
    // The registry takes ownership of the node and the Sequence keeps just its handle, which is
    // why every later call has to look it up again.
    return Sequence(detail::AddTween(std::move(node)).handle());
}

Sequence Sequence::Append(TweenRef tween) const {
    const detail::SequenceNode* sequence = Building(handle(), "Append");
    // The end is read before the child goes in, so the child starts where the timeline ended until
    // now.
    return sequence != nullptr ? Add(sequence->end(), tween) : *this;
}

Sequence Sequence::Join(TweenRef tween) const {
    const detail::SequenceNode* sequence = Building(handle(), "Join");
    return sequence != nullptr ? Add(sequence->lastInsertAt(), tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, TweenRef tween) const {
    return Add(atSeconds, tween);
}

// Every check comes before InsertChild, so a refused tween leaves the timeline as it was. A
// sequence that already plays throws even when the tween is dead.
Sequence Sequence::Add(double atSeconds, TweenRef tween) const {
    detail::SequenceNode* sequence = Building(handle(), "Insert");
    detail::TweenNode* child = detail::FindTween(tween.handle());
    if (sequence == nullptr || child == nullptr) {
        return *this;
    }
    // Only direct self-insertion needs a test: a longer loop would need a sequence that already
    // has a parent, and Building refuses to change those.
    if (child == sequence) {
        throw UsageError("Sequence: a sequence cannot contain itself");
    }
    if (child->parent() != 0) {
        throw UsageError("Sequence: the tween already belongs to a sequence");
    }
    if (child->started() || child->position() > 0.0) {
        throw UsageError("Sequence: the tween has already started playing");
    }
    // A negative loop count means endless, which would leave no finite end to append after.
    if (child->settings.loops < 0) {
        throw UsageError("Sequence: a tween inside a sequence cannot loop forever");
    }
    // A time before the start is moved to it: -0.5 becomes 0.
    sequence->InsertChild(std::max(0.0, atSeconds), *child);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (detail::SequenceNode* sequence = Building(handle(), "AppendInterval")) {
        // A negative gap counts as 0, so it cannot pull later tweens back over earlier ones.
        sequence->AppendInterval(std::max(0.0f, seconds));
    }
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (detail::SequenceNode* sequence = Building(handle(), "PrependInterval")) {
        sequence->PrependInterval(std::max(0.0f, seconds));
    }
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (detail::SequenceNode* sequence = Building(handle(), "AppendCallback")) {
        sequence->InsertCallback(sequence->end(), std::move(callback));
    }
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (detail::SequenceNode* sequence = Building(handle(), "InsertCallback")) {
        sequence->InsertCallback(std::max(0.0f, atSeconds), std::move(callback));
    }
    return *this;
}

}  // namespace engine
