#include "engine/tween/detail/TweenRegistry.h"

#include "engine/tween/detail/TweenNode.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace engine::detail {
namespace {

struct TweenState {
    std::unordered_map<TweenHandle, std::unique_ptr<TweenNode>> nodes;
    std::vector<TweenHandle> order;  // top level, creation order; pruned when not busy
    int busy = 0;
    bool registered = false;
    bool safeMode = false;
    Ease defaultEase = Ease::OutQuad;
};

TweenState& State() {
    static TweenState state;
    return state;
}

// Survives engine restarts, so a handle from an earlier run never finds a new tween.
TweenHandle& LastHandle() {
    static TweenHandle last = 0;
    return last;
}

constexpr char PhaseKey = 0;

void FreeKilled() {
    TweenState& state = State();
    // Dropped outside the map, in case a captured object's destructor reaches back in here.
    std::vector<std::unique_ptr<TweenNode>> dead;
    for (auto it = state.nodes.begin(); it != state.nodes.end();) {
        if (it->second->killed()) {
            dead.push_back(std::move(it->second));
            it = state.nodes.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(state.order, [&state](TweenHandle handle) {
        const auto it = state.nodes.find(handle);
        return it == state.nodes.end() || it->second->parent() != 0;
    });
}

void StepTweens() {
    TweenBusyScope busy;
    TweenState& state = State();
    const double scaled = Time::deltaTime();
    const double real = Time::unscaledDeltaTime();
    const int frame = Time::frameCount();
    // Tweens made by callbacks below join the end of the list and wait for the next frame.
    const std::size_t count = state.order.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode* node = FindTween(state.order[i]);
        if (node == nullptr || node->parent() != 0 || node->paused() ||
            node->createdFrame() == frame) {
            continue;
        }
        node->Advance(node->settings.clock == Clock::Real ? real : scaled);
        if (node->complete()) {
            node->Kill();
        }
    }
}

void ResetTweens() {
    TweenState& state = State();
    std::vector<std::unique_ptr<TweenNode>> dead;
    for (auto& [handle, node] : state.nodes) {
        dead.push_back(std::move(node));
    }
    state = TweenState{};
}

}  // namespace

TweenNode* FindTween(TweenHandle handle) {
    if (handle == 0) {
        return nullptr;
    }
    TweenState& state = State();
    const auto it = state.nodes.find(handle);
    if (it == state.nodes.end() || it->second->killed()) {
        return nullptr;
    }
    TweenNode* node = it->second.get();
    if (node->IsTargetDead()) {
        node->Kill();
        return nullptr;
    }
    return node;
}

TweenHandle NewTweenHandle() {
    return ++LastHandle();
}

TweenNode& AddTween(std::unique_ptr<TweenNode> node) {
    EnsureTweenPhase();
    TweenState& state = State();
    node->SetCreatedFrame(Time::frameCount());
    TweenNode& added = *node;
    state.order.push_back(added.handle());
    state.nodes.emplace(added.handle(), std::move(node));
    return added;
}

std::vector<TweenHandle> TopLevelTweens() {
    std::vector<TweenHandle> result;
    for (const TweenHandle handle : State().order) {
        const TweenNode* node = FindTween(handle);
        if (node != nullptr && node->parent() == 0) {
            result.push_back(handle);
        }
    }
    return result;
}

Ease DefaultEase() {
    return State().defaultEase;
}

void SetDefaultEase(Ease ease) {
    State().defaultEase = ease;
}

void SetSafeMode(bool safeMode) {
    // Dead targets are skipped whatever this says; the flag is kept for callers that read it.
    State().safeMode = safeMode;
}

void EnsureTweenPhase() {
    TweenState& state = State();
    if (!state.registered) {
        // Shutdown drops every tween without callbacks and forgets the registration.
        EnsureSystem(&PhaseKey, Phase::Tweens, StepTweens, ResetTweens);
        state.registered = true;
    }
}

TweenBusyScope::TweenBusyScope() {
    ++State().busy;
}

TweenBusyScope::~TweenBusyScope() {
    if (--State().busy == 0) {
        FreeKilled();
    }
}

}  // namespace engine::detail
