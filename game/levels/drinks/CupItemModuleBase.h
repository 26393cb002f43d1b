#pragma once

#include "game/levels/drinks/DrinkEnums.h"

#include "game/items/ItemModule.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <functional>
#include <memory>

namespace PlexaTools {
class Vfx;
}

class CupItemPlane;
class CupItemsGenerator;
class LiquidsLevelContext;

/// A cup of the drinks levels: shows its liquid, flies off the table when wrong and moves to
/// the order tray when right.
class CupItemModuleBase : public ItemModule {
public:
    static constexpr float ThrowForce = 1000.0f;
    static constexpr float ThrowTorque = 6000.0f;
    static constexpr float ThrownLifetime = 4.0f;

    // Authored set-up
    ::CupSize CupSize() const { return _cupSize; }
    void SetCupSize(::CupSize size) { _cupSize = size; }
    CupItemPlane* Plane() const;
    void SetPlane(engine::Ref<CupItemPlane> plane) { _plane = plane; }
    void SetBottomAnchorPoint(engine::Vector3 point) { _bottomAnchorPoint = point; }
    void SetSpillVfxPosition(engine::Vector3 point) { _spillVfxPosition = point; }

    // Run-time links
    std::shared_ptr<LiquidsLevelContext> LevelContext() const { return levelContext_.lock(); }
    void SetLevelContext(std::weak_ptr<LiquidsLevelContext> context) {
        levelContext_ = std::move(context);
    }
    CupItemsGenerator* CupsGenerator() const;
    void SetCupsGenerator(engine::Ref<CupItemsGenerator> generator) { _cupsGenerator = generator; }
    engine::Ref<PlexaTools::Vfx> SpillVfx;

    virtual bool IsFull() const = 0;
    virtual void MoveTo(engine::Vector3 position, std::function<void()> callback) = 0;

    // The bottom point in the cup's local space, scaled by the cup.
    engine::Vector3 GetBottomAnchorPoint() const;
    // The cup is lost: it flies off to the left, spins and is gone 4 s later.
    void ThrowOut(bool useEmoji);
    bool IsThrownOut() const { return thrownOut_; }

protected:
    void OnDestroy() override;
    engine::Vector3 SpillVfxPosition() const { return _spillVfxPosition; }

private:
    ::CupSize _cupSize = ::CupSize::L;
    engine::Ref<CupItemPlane> _plane;
    engine::Vector3 _bottomAnchorPoint{};
    engine::Vector3 _spillVfxPosition{};

    // Run-time state
    std::weak_ptr<LiquidsLevelContext> levelContext_;
    engine::Ref<CupItemsGenerator> _cupsGenerator;
    bool thrownOut_ = false;
};
