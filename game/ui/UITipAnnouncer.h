#pragma once

#include "game/flow/pools/TypedFactoryProduct.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class Transform;
}

/// A pooled "+N" / "-N" tip popup that rises and fades.
class UITipAnnouncer : public TypedFactoryProduct {
public:
    using TypedFactoryProduct::TypedFactoryProduct;

    static constexpr int RightTipType = 0;
    static constexpr int WrongTipType = 1;
    // Rise in UI units; timing in real seconds.
    static constexpr float FlyHeight = 120.0f;
    static constexpr float FlyTime = 1.0f;
    static constexpr float FadeOutAt = 0.6f;
    static constexpr float FadeOutTime = 0.4f;
    // Game seconds from the fade-out until the popup goes back to its pool.
    static constexpr float ReturnDelay = 0.5f;

    // "+" or "-" and the settings' result tip.
    static UITipAnnouncer* CreateRightTipAnnouncer(engine::Vector3 position,
                                                   engine::Transform* parent, float delay);
    static UITipAnnouncer* CreateWrongTipAnnouncer(engine::Vector3 position,
                                                   engine::Transform* parent, float delay);
    // Null when no pool is loaded or it has no template of that type. No parent: the HUD's tip
    // root.
    static UITipAnnouncer* Create(int idx, const std::string& text, engine::Vector3 position,
                                  engine::Transform* parent, float delay);

    void Initialize(const std::string& text, engine::Vector3 position, engine::Transform* parent,
                    float delay);
    void Fly(float delay);

    // Authored
    void SetCanvas(engine::CanvasGroup* value) { _canvas = value; }
    engine::CanvasGroup* Canvas() const { return _canvas.get(); }
    void SetText(engine::Text* value) { _text = value; }
    engine::Text* Text() const { return _text.get(); }

private:
    engine::Ref<engine::CanvasGroup> _canvas;
    engine::Ref<engine::Text> _text;
};
