#pragma once

#include "game/items/ItemModule.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <unordered_set>

namespace engine {
class GameObject;
}  // namespace engine

/// Tells when a burger part has come to rest on the stack: from its first contact with the
/// floor or a settled part, when its body sleeps or when the timer runs out.
class FallingAsleepDetectionModule : public ItemModule {
public:
    engine::Event<::Item&, FallingAsleepDetectionModule&> Slept;

    bool IsStartDetecting() const { return isStartDetecting_; }
    void SetIsStartDetecting(bool value) { isStartDetecting_ = value; }
    float Timer() const { return timer_; }
    bool IsActiveTimer() const { return isActiveTimer_; }

    void AddTargetObject(const engine::GameObject& object);
    void AddTargetObjects(const std::unordered_set<engine::InstanceId>& objects);
    // Scaled seconds from the first contact.
    void AddTimer(float seconds);

    void OnCollisionEnter(const engine::Collision& collision) override;
    void FixedUpdate() override;

protected:
    void OnCloned() override;

private:
    // Run-time state
    std::unordered_set<engine::InstanceId> targetObjects_;
    bool isActiveTimer_ = false;
    float timer_ = 0.0f;
    bool isStartDetecting_ = false;
};
