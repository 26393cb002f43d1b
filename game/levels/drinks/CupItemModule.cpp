/*
 * Fills a cup through a small state machine that trigger contacts and Update drive together.
 * Entering a tap remembers it and restarts the wait; Update counts the wait, opens the tap, raises
 * the liquid plane and finally hands the full cup to the pour stage. The timer _time serves both
 * the wait and the pour, so it is reset or reloaded at every change of stage. The triggered tap is
 * the one the cup is under, while the active tap is the last one opened and outlives an early
 * exit, so that an interrupted pour can be resumed.
 */
#include "game/levels/drinks/CupItemModule.h"

#include "game/levels/drinks/CupItemPlane.h"
#include "game/levels/drinks/LiquidSource.h"
#include "game/levels/drinks/LiquidsLevelContext.h"
#include "game/levels/drinks/LiquidsLevelLiquidStage.h"

#include "game/items/ItemsLibrary.h"

#include "framework/tween/TweenPresets.h"
#include "framework/ui/Vfx.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace {

// The collider may sit on a child of the tap, so the search goes up the parents. A dead reference
// or a collider of something else gives null, which both trigger handlers ignore.
LiquidSource* SourceOf(const engine::Ref<engine::Collider>& other) {
    const engine::Collider* collider = other.get();
    return collider != nullptr ? collider->gameObject().GetComponentInParent<LiquidSource>()
                               : nullptr;
}

// Destroys the old effect before making the new one, so the cup carries one copy at a time. The
// position is local to the parent, and the result is an empty reference when nothing could be
// instantiated.
engine::Ref<PlexaTools::Vfx> Replace(engine::Ref<PlexaTools::Vfx> old,
                                     const PlexaTools::Vfx& source, engine::Transform& parent,
                                     engine::Vector3 at) {
    if (old) {
        engine::Destroy(&old->gameObject());
    }
    PlexaTools::Vfx* copy = engine::Instantiate(source, &parent);
    if (copy != nullptr) {
        copy->transform().SetLocalPosition(at);
    }
    return engine::Ref<PlexaTools::Vfx>(copy);
}

}  // namespace

LiquidSource* CupItemModule::TriggeredLiquidSource() const {
    return _triggeredLiquidSource.get();
}

LiquidSource* CupItemModule::ActiveLiquidSource() const {
    return _activeLiquidSource.get();
}

void CupItemModule::SetLiquidLevel(float level) {
    if (CupItemPlane* plane = Plane()) {
        plane->SetProgress(level);
    }
}

void CupItemModule::OnTriggerEnter(engine::Ref<engine::Collider> other) {
    LiquidSource* source = SourceOf(other);
    // Entering the same tap again, for instance through a second collider of it, must not restart
    // the wait or the pour. A full cup no longer reacts to taps.
    if (IsFull() || source == nullptr || source == _triggeredLiquidSource.get()) {
        return;
    }
    // Passing into a neighbouring tap while pouring must not leave the first one open.
    if (_stage == 1 && _activeLiquidSource.get() != source) {
        CloseLiquidSource(_activeLiquidSource.get());
    }
    _triggeredLiquidSource = engine::Ref<LiquidSource>(source);
    _time = 0.0f;
    _stage = 0;
}

void CupItemModule::OnTriggerExit(engine::Ref<engine::Collider> other) {
    LiquidSource* source = SourceOf(other);
    if (IsFull() || source == nullptr) {
        return;
    }
    // This check comes before the one on the triggered tap, because the tap being left is closed
    // whenever it is the one pouring. The active reference stays set, so StartPouring can still
    // compare liquids when the cup returns.
    if (_stage == 1 && _activeLiquidSource.get() == source) {
        CloseLiquidSource(source);
    }
    // When taps overlap, the cup can enter B before it leaves A. Leaving A then must not clear B
    // or its running wait.
    if (source != _triggeredLiquidSource.get()) {
        return;
    }
    _triggeredLiquidSource = nullptr;
    _time = 0.0f;
    _stage = 0;
}

void CupItemModule::Update() {
    LiquidSource* triggered = _triggeredLiquidSource.get();
    if (triggered == nullptr) {
        return;
    }
    const float deltaTime = engine::Time::deltaTime();
    if (_stage == 0) {
        _time += deltaTime;
        if (_time >= PreDelay) {
            // The timer is cleared before StartPouring, which may load it with the time already
            // poured. The old active tap is passed on before the new one overwrites it.
            _time = 0.0f;
            _stage = 1;
            StartPouring(*triggered, _activeLiquidSource.get());
            _activeLiquidSource = engine::Ref<LiquidSource>(triggered);
        }
        return;
    }
    if (_stage == 1) {
        _time += deltaTime;
        const bool full = _time >= FlowDuration;
        // The factor 0.5 is 1 / FlowDuration for a duration of 2 s, so the two must change
        // together. After 0.5 s of pouring the level is 0.25; the clamp holds the last,
        // overshooting frame at 1.
        SetLiquidLevel(engine::Mathf::Clamp01(_time * 0.5f));
        if (full) {
            // The stage becomes 2 before the cup is handed over, so IsFull is already true when
            // the pour stage receives it. The tap is kept in a local because the member is cleared
            // first, and with no triggered tap left Update returns at once from now on.
            _stage = 2;
            LiquidSource* active = _activeLiquidSource.get();
            _activeLiquidSource = nullptr;
            // Remembered, so the judge knows what the cup holds.
            _triggeredLiquidSource = nullptr;
            StopPouringAndCollect(active);
        }
    }
}

// The previous tap may be null, the same tap or another one; it is closed in any case before the
// new one opens.
void CupItemModule::StartPouring(LiquidSource& active, LiquidSource* previous) {
    CloseLiquidSource(previous);
    const CupItemPlane* plane = Plane();
    if (previous != nullptr && previous->LiquidType() == active.LiquidType()) {
        // With the same liquid the pour resumes from the level on show: a progress of 0.4 gives
        // 0.8 s, leaving 1.2 s to go. With another liquid the timer stays at 0, so the cup starts
        // again from empty.
        _time = plane != nullptr ? plane->Progress() * FlowDuration : 0.0f;
    } else {
        TakeEffectsOf(active.LiquidType());
    }
    OpenLiquidSource(active);
}

// Drops are played while pouring and the spill when the cup is thrown out, so both are swapped to
// suit the new liquid before the tap opens. Without a library the present effects stay.
void CupItemModule::TakeEffectsOf(LiquidType liquid) {
    const ItemsLibrary* library = ItemsLibrary::Instance();
    if (library == nullptr) {
        return;
    }
    const LiquidItemAssets assets = library->GetLiquidItemAssets(liquid);
    if (const PlexaTools::Vfx* drops = assets.DropsVfx()) {
        _dropsVfx = Replace(_dropsVfx, *drops, transform(), _dropsVfxPosition);
    }
    if (const PlexaTools::Vfx* spill = assets.SpillVfx()) {
        SpillVfx = Replace(SpillVfx, *spill, transform(), SpillVfxPosition());
    }
}

void CupItemModule::OpenLiquidSource(LiquidSource& source) {
    source.Open();
    if (CupItemPlane* plane = Plane()) {
        plane->SetMaterial(source.LiquidMaterial());
    }
    // Played after TakeEffectsOf has run, so a freshly made copy is the one that starts.
    if (_dropsVfx) {
        _dropsVfx->Play();
    }
}

// Accepts null, as there is no previous tap on the first pour. The drops are stopped even then.
void CupItemModule::CloseLiquidSource(LiquidSource* source) {
    if (source != nullptr) {
        source->Close();
    }
    if (_dropsVfx) {
        _dropsVfx->Stop({});
    }
}

void CupItemModule::StopPouringAndCollect(LiquidSource* active) {
    CloseLiquidSource(active);
    const std::shared_ptr<LiquidsLevelContext> context = LevelContext();
    if (!context) {
        return;
    }
    // Only the pour stage collects cups. With no level context or during another stage the tap is
    // still closed and the cup stays full, but nobody is told.
    if (auto* stage = dynamic_cast<LiquidsLevelLiquidStage*>(context->CurrentStage())) {
        stage->CollectItem(active, this);
    }
}

// OnDisable and OnDestroy both come here, and the second call closes nothing because the stage has
// left 1. A full cup keeps stage 2, and clearing the triggered tap stops Update from opening it
// again.
void CupItemModule::CloseOpenTap() {
    if (_stage == 1) {
        CloseLiquidSource(_activeLiquidSource.get());
        _stage = 0;
    }
    _triggeredLiquidSource = nullptr;
}

// The cup swells by 5 % for 0.3 s and then travels for 0.4 s, so the callback comes after about
// 0.7 s. The x scale stands for all axes. Both tweens carry this module as their id, which is what
// OnDestroy in the base class uses to kill them.
void CupItemModule::MoveTo(engine::Vector3 position, std::function<void()> callback) {
    const float scale = transform().localScale().x;
    PlexaTools::Extensions::TweenPresets::TweenBounce(transform(), scale, scale * 1.05f, BounceTime,
                                                      0.5f, 0.0f)
        .SetId(engine::Ref<engine::Object>(this));
    engine::Sequence::Create()
        .AppendInterval(BounceTime)
        .Append(engine::Tween::Move(transform(), position, MoveTime).SetEase(engine::Ease::InQuad))
        .AppendCallback(std::move(callback))
        .SetId(engine::Ref<engine::Object>(this));
}

void CupItemModule::OnDisable() {
    CloseOpenTap();
    CupItemModuleBase::OnDisable();
}

void CupItemModule::OnDestroy() {
    CloseOpenTap();
    CupItemModuleBase::OnDestroy();
}
