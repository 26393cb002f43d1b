/*
 * Parks an order box behind its place, flies it in on demand, and sets its lid to the open or
 * closed pose. PrepareForAnimateIn leaves a paused tween in _showTweener; PlayAnimateIn starts it
 * and lets go of the handle, so each preparation gives one flight. Lid calls do nothing while no
 * lid is set.
 */
#include "game/items/TargetBox.h"

#include "game/customers/CustomersOrder.h"
#include "game/items/FlyFromToAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

FlyFromToAction* TargetBox::Lid() const {
    return _lid.get();
}

void TargetBox::Start() {
    BounceableBox::Start();
    FlyFromToAction* lid = _lid.get();
    // The flag is read once, here: changing it after Start neither adds nor removes the
    // subscription.
    if (lid != nullptr && _hideItemsOnClose) {
        const engine::Ref<TargetBox> self(this);
        lid->ActionCompleted.Subscribe(
            [self] {
                if (TargetBox* live = self.get()) {
                    live->HideCollectedItems();
                }
            },
            engine::Ref<engine::Object>(this));
    }
}

void TargetBox::InitWith(const CustomersOrder& order) {
    if (!order.TargetItems()) {
        engine::Log::Warning(gameObject().name() + ": an order part without target items");
        BaseBox::InitWith(ItemList{});
        return;
    }
    BaseBox::InitWith(*order.TargetItems());
}

void TargetBox::PrepareForAnimateIn(float delay) {
    engine::Transform& self = transform();
    // A preparation not yet played is replaced, from the place it would have reached.
    if (_showTweener.IsActive()) {
        _showTweener.Kill();
        // Without this reset, home would be read from the parked spot: with home at z 2 the box
        // waits at -6, and a second preparation would take -6 as home and wait at -14.
        self.SetLocalPosition(showHome_);
    }
    showHome_ = self.localPosition();
    self.SetLocalPosition(showHome_ + engine::Vector3{0.0f, 0.0f, -AppearDistance});
    const engine::Ref<TargetBox> box(this);
    _showTweener = engine::Tween::MoveLocal(self, showHome_, AppearTime)
                       .SetEase(engine::Ease::OutQuad)
                       .SetDelay(delay)
                       .OnComplete([box] {
                           if (TargetBox* live = box.get()) {
                               live->BounceOut(0.0f);
                           }
                       });
    // Held here so that neither the delay nor the flight begins before PlayAnimateIn.
    _showTweener.Pause();
}

float TargetBox::PlayAnimateIn() {
    if (!_showTweener.IsActive()) {
        return 0.0f;
    }
    // Read before the handle is cleared below; a delay of 0.2 s gives 0.2 + 0.45 = 0.65 s.
    const float total = _showTweener.Duration() + _showTweener.Delay();
    _showTweener.Play();
    // Only the handle goes, the flight runs on. A second call then returns 0.
    _showTweener = {};
    return total;
}

void TargetBox::InstantOpen() {
    if (FlyFromToAction* lid = _lid.get()) {
        lid->ReturnToStartPosition();
    }
}

void TargetBox::InstantClose() {
    if (const FlyFromToAction* lid = _lid.get()) {
        // The lid's end pose is the closed one, its start pose the open one.
        InstantClose(lid->EndLocalPosition(), lid->EndLocalRotation());
    }
}

void TargetBox::InstantClose(engine::Vector3 lidPosition, engine::Vector3 lidRotation) {
    if (FlyFromToAction* lid = _lid.get()) {
        lid->transform().SetLocalPosition(lidPosition);
        lid->transform().SetLocalRotation(engine::Quaternion::Euler(lidRotation));
    }
}

void TargetBox::SetLidLayer(int layer) {
    if (FlyFromToAction* lid = _lid.get()) {
        lid->gameObject().SetLayer(layer);
    }
}

void TargetBox::OnCloned() {
    BounceableBox::OnCloned();
    // A prepared animation moves the original, never the copy.
    _showTweener = {};
}
