#pragma once

#include "game/flow/pools/TypedFactoryProduct.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <vector>

namespace engine {
class Transform;
}

/// A pooled emoji popup that rises from the HUD when an item is collected or refused.
class UIEmojiAnnouncer : public TypedFactoryProduct {
public:
    using TypedFactoryProduct::TypedFactoryProduct;

    // Rise of the popup in UI units, and its timing in real seconds.
    static constexpr float FlyHeight = 240.0f;
    static constexpr float FlyTime = 1.5f;
    static constexpr float FadeOutAt = 0.85f;
    // Game seconds from the fade-out until the popup goes back to its pool.
    static constexpr float ReturnDelay = 0.6f;
    static constexpr float DelayBetweenEmojis = 0.1f;

    // Several positive popups when the settings ask for them, else one.
    static void ShowPositiveEmoji(float delay);
    static void ShownegativeEmoji(float delay);
    // 1 to the settings' positive count (both included), 0.1 s apart.
    static void CreatePositiveEmojis(float delay);
    static void CreatePositiveEmojis(engine::Vector3 position, engine::Transform* parent, int count,
                                     float delay, float delayBetween);
    static UIEmojiAnnouncer* CreatePositiveEmojiAnnouncer(engine::Vector3 position,
                                                          engine::Transform* parent, float delay);
    static UIEmojiAnnouncer* CreateNegativeEmojiAnnouncer(engine::Vector3 position,
                                                          engine::Transform* parent, float delay);
    // Null when emojis are switched off or no pool is loaded. No parent: the HUD's tip root.
    static UIEmojiAnnouncer* Create(int idx, bool isPositive, engine::Vector3 position,
                                    engine::Transform* parent, float delay);

    // Under a rectangle the popup lands at a random point of an ellipse the size of the parent;
    // `position` serves only a plain parent.
    void Initialize(bool isPositive, engine::Vector3 position, engine::Transform* parent,
                    float delay);
    void Fly(float delay);

    // Authored
    void SetCanvas(engine::CanvasGroup* value) { _canvas = value; }
    engine::CanvasGroup* Canvas() const { return _canvas.get(); }
    void SetEmoji(engine::Image* value) { _emoji = value; }
    engine::Image* Emoji() const { return _emoji.get(); }
    void SetPositiveImages(std::vector<engine::Ref<engine::Sprite>> value) {
        _positiveImages = std::move(value);
    }
    void SetNegativeImages(std::vector<engine::Ref<engine::Sprite>> value) {
        _negativeImages = std::move(value);
    }

private:
    engine::Ref<engine::CanvasGroup> _canvas;
    engine::Ref<engine::Image> _emoji;
    std::vector<engine::Ref<engine::Sprite>> _positiveImages;
    std::vector<engine::Ref<engine::Sprite>> _negativeImages;
};
