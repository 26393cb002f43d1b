#pragma once

#include "game/levels/drinks/CupItemModuleBase.h"

#include "engine/core/Ref.h"

class LiquidSource;

/// The empty cup of the pour stage: held under a tap it waits a moment, opens the tap, fills
/// in a fixed time and reports itself full to the pour stage.
class CupItemModule : public CupItemModuleBase {
public:
    static constexpr float PreDelay = 0.2f;
    static constexpr float FlowDuration = 2.0f;
    static constexpr float BounceTime = 0.3f;
    static constexpr float MoveTime = 0.4f;

    void SetDropsVfxPosition(engine::Vector3 point) { _dropsVfxPosition = point; }

    bool IsFull() const override { return _stage == 2; }
    void MoveTo(engine::Vector3 position, std::function<void()> callback) override;

    // 0 under a tap and waiting, 1 pouring, 2 full.
    int Stage() const { return _stage; }
    LiquidSource* TriggeredLiquidSource() const;
    LiquidSource* ActiveLiquidSource() const;
    void SetLiquidLevel(float level);

    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
    void Update() override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartPouring(LiquidSource& active, LiquidSource* previous);
    void StopPouringAndCollect(LiquidSource* active);
    void OpenLiquidSource(LiquidSource& source);
    void CloseLiquidSource(LiquidSource* source);
    void TakeEffectsOf(LiquidType liquid);
    // A tap this cup holds open is closed, whatever takes the cup away.
    void CloseOpenTap();

    engine::Vector3 _dropsVfxPosition{};

    // Run-time state
    engine::Ref<LiquidSource> _triggeredLiquidSource;
    engine::Ref<LiquidSource> _activeLiquidSource;
    engine::Ref<PlexaTools::Vfx> _dropsVfx;
    float _time = 0.0f;
    int _stage = 0;
};
