/*
 * Shows the sums of a till game on three text labels that are drawn into a custom render texture.
 * Init fills the labels for a new order, and UpdateChange later rewrites only the change line and
 * bounces it. The texture normally redraws on demand; a bounce switches it to realtime and its end
 * switches it back.
 */
#include "game/flow/CashBoxScreen.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/Format.h"
#include "engine/core/Transform.h"
#include "engine/render/CustomRenderTexture.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

std::string CashBoxScreen::FormatAmount(Money amount) {
    return engine::Format(AmountFormat, amount);
}

void CashBoxScreen::SetLabels(engine::Ref<engine::Text> total, engine::Ref<engine::Text> paid,
                              engine::Ref<engine::Text> change) {
    _total = total;
    _paid = paid;
    _change = change;
}

void CashBoxScreen::Write(const engine::Ref<engine::Text>& label, Money amount) {
    if (engine::Text* live = label.get()) {
        live->SetText(FormatAmount(amount));
    }
}

void CashBoxScreen::Init(Money total, Money paid) {
    Write(_total, total);
    Write(_paid, paid);
    Write(_change, paid - total);
    if (engine::CustomRenderTexture* texture = _texture.get()) {
        texture->Update();
    }
}

void CashBoxScreen::UpdateChange(Money change) {
    Write(_change, change);
    BounceChange();
}

void CashBoxScreen::BounceChange() {
    SetRealtime(true);
    engine::Transform* root = _changeRoot.get();
    // With no root there is no tween whose end would leave realtime mode, so it is left here.
    if (root == nullptr) {
        SetRealtime(false);
        return;
    }
    // A second tap during a bounce ends the first tween, so two tweens never scale the same root.
    engine::Tweens::Kill(engine::TweenId(_changeRoot));
    engine::Tweens::KillTarget(engine::Ref<engine::Object>(_changeRoot));
    // The completion holds a reference and checks it, because the screen may be destroyed before
    // the tween ends.
    const engine::Ref<CashBoxScreen> self(this);
    PlexaTools::Extensions::TweenPresets::TweenBounceSimple(*root, BounceScale, BounceTime)
        .OnComplete([self] {
            if (const CashBoxScreen* live = self.get()) {
                live->SetRealtime(false);
            }
        });
}

void CashBoxScreen::SetRealtime(bool realtime) const {
    if (engine::CustomRenderTexture* texture = _texture.get()) {
        texture->SetUpdateMode(realtime ? engine::CustomRenderTextureUpdateMode::Realtime
                                        : engine::CustomRenderTextureUpdateMode::OnDemand);
    }
}
