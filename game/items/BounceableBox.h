#pragma once

#include "game/items/BaseBox.h"

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

/// A box whose graphics squash on every collection and every rejection.
class BounceableBox : public BaseBox {
public:
    // Shared by all boxes: a collection stops a bounce of any box before its own.
    static constexpr const char* BounceTweenId = "B_BOX";
    static constexpr float BounceTime = 0.27f;
    static constexpr float BounceOutScale = 1.07f;
    static constexpr float BounceInScale = 0.9f;
    // Seconds from a collection to its bounce.
    static constexpr float CollectBounceDelay = 0.2f;

    engine::Transform* Graphics() const;
    void SetGraphics(engine::Ref<engine::Transform> graphics) { _graphics = graphics; }
    bool ForceThrowOut() const { return _forceThrowOut; }
    void SetForceThrowOut(bool value) { _forceThrowOut = value; }

    void ThrowItemOut() override;
    void OnItemCollected(::Item& collectedItem) override;
    virtual void BounceOut(float delay);
    virtual void BounceIn();

    static void BounceOut(engine::Transform& target, float delay);
    static void BounceIn(engine::Transform& target);

private:
    engine::Ref<engine::Transform> _graphics;
    bool _forceThrowOut = false;
};
