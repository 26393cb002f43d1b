#pragma once

#include "game/items/BounceableBox.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TweenRef.h"

#include <optional>
#include <string>
#include <vector>

class CustomersOrder;
class FlyFromToAction;

namespace engine {
class FluidParticleRenderer;
class FluidRendererSettings;
}  // namespace engine

/// The order box of a mini-game: receives one order part's items, may close a lid when done,
/// flies into view when the part starts and is finally handed to the customer.
class TargetBox : public BounceableBox {
public:
    // How far back along local Z the box waits before it flies in, and the flight.
    static constexpr float AppearDistance = 8.0f;
    static constexpr float AppearTime = 0.45f;

    // Authored set-up
    FlyFromToAction* Lid() const;
    void SetLid(engine::Ref<FlyFromToAction> lid) { _lid = lid; }
    bool HideItemsOnClose() const { return _hideItemsOnClose; }
    void SetHideItemsOnClose(bool value) { _hideItemsOnClose = value; }
    // The HUD counter's offset from the box position.
    engine::Vector3 CounterOffset() const { return _counterOffset; }
    void SetCounterOffset(engine::Vector3 value) { _counterOffset = value; }

    void Start() override;

    // Overridable operations, after those of the bounceable box.
    // The caption of the well-done screen; none here.
    virtual std::optional<std::string> Description() const { return std::nullopt; }
    using BaseBox::InitWith;
    virtual void InitWith(const CustomersOrder& order);
    virtual void PrepareForAnimateIn(float delay);
    // Called before the box goes to the customer.
    virtual void PrepareForCustomer() {}

    /// What the well-done screen films of the pourable bottles a box collected.
    struct BottleFluids {
        // One entry per bottle, in collection order; both lists have the same length.
        std::vector<engine::Ref<engine::FluidParticleRenderer>> renderers;
        std::vector<engine::Ref<engine::FluidRendererSettings>> rendererData;
    };
    // The collected bottles' fluids, their items' objects deactivated; empty for a box that
    // collects no bottles.
    virtual BottleFluids TakeBottleFluids() { return {}; }

    // Lid
    void InstantOpen();
    void InstantClose();
    void InstantClose(engine::Vector3 lidPosition, engine::Vector3 lidRotation);
    void SetLidLayer(int layer);

    // Plays the prepared appear animation once; its delay plus duration in seconds, 0 when none
    // is prepared.
    float PlayAnimateIn();
    bool HasPreparedAnimateIn() const { return _showTweener.IsActive(); }

protected:
    void OnCloned() override;

private:
    engine::Ref<FlyFromToAction> _lid;
    bool _hideItemsOnClose = true;
    engine::Vector3 _counterOffset{};
    engine::TweenRef _showTweener;
    // Where the prepared animation brings the box, so a second preparation starts from there.
    engine::Vector3 showHome_{};
};
