/*
 * Takes emoji popups from a pool, dresses each with a random positive or negative sprite, and
 * plays a rise, pop and fade that ends with the popup handed back. The public entry points all
 * funnel into Create, which checks the settings switch and the pool, then calls Initialize to
 * place the popup, and that in turn calls Fly. Fly starts its tweens together on real time under
 * one id, the popup itself, and the last fade's completion triggers the return. Since popups are
 * reused, Initialize and Fly write the starting state again on every use.
 */
#include "game/ui/UIEmojiAnnouncer.h"

#include "game/ui/UIEmojiAnnouncerFactory.h"
#include "game/ui/VendelHudManager.h"

#include "game/flow/GameSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {

// The emoji switches of the settings, or their defaults when no settings asset is loaded.
struct EmojiSwitches {
    bool isEmojiEnabled = true;
    bool multyPositiveEmojiEnabled = true;
    // Upper limit of a random burst, not a fixed number of popups.
    int emojiPositiveCount = 3;
};

// Read afresh on every call, so a changed setting takes effect with the next popup.
EmojiSwitches Settings() {
    EmojiSwitches switches;
    if (const GameSettings* settings = GameSettings::Instance()) {
        switches.isEmojiEnabled = settings->IsEmojiEnabled();
        switches.multyPositiveEmojiEnabled = settings->MultyPositiveEmojiEnabled();
        switches.emojiPositiveCount = settings->EmojiPositiveCount();
    }
    return switches;
}

// The callbacks hold a reference instead of a raw pointer, so a group destroyed in mid-tween reads
// as 0 and its writes are skipped.
engine::TweenRef AlphaTo(const engine::Ref<engine::CanvasGroup>& group, float alpha,
                         float duration) {
    return engine::Tween::To<float>([group] { return group ? group->alpha() : 0.0f; },
                                    [group](float value) {
                                        if (engine::CanvasGroup* live = group.get()) {
                                            live->SetAlpha(value);
                                        }
                                    },
                                    alpha, duration)
        .SetTarget(engine::Ref<engine::Object>(group.get()));
}

}  // namespace

// The burst size is random, so even with several popups allowed a single one may appear.
void UIEmojiAnnouncer::ShowPositiveEmoji(float delay) {
    if (Settings().multyPositiveEmojiEnabled) {
        CreatePositiveEmojis(delay);
    } else {
        Create(0, true, engine::Vector3::zero(), nullptr, delay);
    }
}

void UIEmojiAnnouncer::ShownegativeEmoji(float delay) {
    Create(0, false, engine::Vector3::zero(), nullptr, delay);
}

void UIEmojiAnnouncer::CreatePositiveEmojis(float delay) {
    // The integer range leaves out its upper end, hence the + 1: a setting of 3 gives Range(1, 4),
    // so 1, 2 or 3 popups.
    const int count = engine::Random::Range(1, Settings().emojiPositiveCount + 1);
    for (int i = 0; i < count; ++i) {
        // All popups of the burst are taken from the pool now; only their animations are
        // staggered. With a delay of 0.5 the third one starts at 0.5 + 0.1 * 2 = 0.7 s.
        Create(0, true, engine::Vector3::zero(), nullptr,
               delay + DelayBetweenEmojis * static_cast<float>(i));
    }
}

// The caller picks the number here, so the settings' count plays no part, though Create still
// honours the main emoji switch. A count of zero or less creates nothing.
void UIEmojiAnnouncer::CreatePositiveEmojis(engine::Vector3 position, engine::Transform* parent,
                                            int count, float delay, float delayBetween) {
    for (int i = 0; i < count; ++i) {
        Create(0, true, position, parent, delay + static_cast<float>(i) * delayBetween);
    }
}

UIEmojiAnnouncer* UIEmojiAnnouncer::CreatePositiveEmojiAnnouncer(engine::Vector3 position,
                                                                 engine::Transform* parent,
                                                                 float delay) {
    return Create(0, true, position, parent, delay);
}

UIEmojiAnnouncer* UIEmojiAnnouncer::CreateNegativeEmojiAnnouncer(engine::Vector3 position,
                                                                 engine::Transform* parent,
                                                                 float delay) {
    return Create(0, false, position, parent, delay);
}

// The returned popup is already animating or waiting out its delay. Callers must accept null,
// which covers the switch being off, no factory, and a factory that yields no popup.
UIEmojiAnnouncer* UIEmojiAnnouncer::Create(int idx, bool isPositive, engine::Vector3 position,
                                           engine::Transform* parent, float delay) {
    if (!Settings().isEmojiEnabled) {
        return nullptr;
    }
    UIEmojiAnnouncerFactory* factory = UIEmojiAnnouncerFactory::Instance();
    if (factory == nullptr) {
        return nullptr;
    }
    // With no HUD either, the parent stays null and Initialize leaves the popup wherever the
    // factory put it.
    if (parent == nullptr) {
        if (const VendelHudManager* hud = VendelHudManager::Current()) {
            parent = hud->TipAnnouncerBase();
        }
    }
    UIEmojiAnnouncer* popup = factory->Create(idx, parent);
    if (popup == nullptr) {
        return nullptr;
    }
    popup->Initialize(isPositive, position, parent, delay);
    return popup;
}

void UIEmojiAnnouncer::Initialize(bool isPositive, engine::Vector3 position,
                                  engine::Transform* parent, float delay) {
    engine::Transform& own = transform();
    // Needed when the popup does not already hang under the requested parent; its local position
    // and rotation are overwritten below in either case.
    if (parent != nullptr && own.parent() != parent) {
        own.SetParent(parent, false);
    }
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(own.parent())) {
        const engine::Vector2 size = rect->sizeDelta();
        // Only x and y of the random point are used, each between -1 and 1 and scaled by half the
        // parent's size. For a 400 by 200 parent, (0.5, -0.5) lands at (100, -50).
        const engine::Vector3 point = engine::Random::insideUnitSphere();
        own.SetLocalPosition({size.x / 2.0f * point.x, size.y / 2.0f * point.y, 0.0f});
    } else {
        own.SetLocalPosition(position);
    }
    own.SetLocalRotation(engine::Quaternion::identity());
    const auto& sprites = isPositive ? _positiveImages : _negativeImages;
    if (engine::Image* image = _emoji.get()) {
        // With an empty list the image keeps the sprite it already has, and the index draw, which
        // needs at least one entry, is skipped.
        if (!sprites.empty()) {
            const int index = engine::Random::Range(0, static_cast<int>(sprites.size()));
            image->SetSprite(sprites[static_cast<std::size_t>(index)].get());
        }
        // Set outright instead of multiplied onto the old scale, so the variation does not build
        // up over reuses.
        image->transform().SetLocalScale(engine::Vector3::one() *
                                         engine::Random::Range(0.9f, 1.1f));
    }
    Fly(delay);
}

void UIEmojiAnnouncer::Fly(float delay) {
    engine::Transform& own = transform();
    const float y0 = own.localPosition().y;
    const engine::Ref<engine::Object> id(this);
    const engine::Ref<engine::CanvasGroup> group(_canvas.get());
    // The pop and shrink act on the canvas group's transform when there is one, while the rise
    // moves the popup's own.
    engine::Transform& scaled = group ? group->transform() : own;
    if (group) {
        group->SetAlpha(0.0f);
    }
    // Applied at once, before any delay, so a waiting popup stays invisible even without a canvas
    // group.
    scaled.SetLocalScale(engine::Vector3::zero());
    const auto ease = engine::Ease::OutQuad;
    const auto real = engine::Clock::Real;

    engine::Tween::MoveLocalY(own, y0 + FlyHeight, FlyTime)
        .SetDelay(delay)
        .SetEase(ease)
        .SetId(id)
        .SetUpdate(real);
    if (group) {
        AlphaTo(group, 1.0f, 0.1f)
            .SetDelay(delay)
            .SetEase(ease)
            .SetId(id)
            .SetTarget(id)
            .SetUpdate(real);
    }
    // The scale overshoots to 1.2, dips to 0.9 and settles at 1 in three steps of 0.1 s. The
    // leading interval keeps it in step with the delayed tweens.
    engine::Sequence::Create()
        .AppendInterval(delay)
        .Append(engine::Tween::Scale(scaled, 1.2f, 0.1f).SetEase(ease))
        .Append(engine::Tween::Scale(scaled, 0.9f, 0.1f).SetEase(ease))
        .Append(engine::Tween::Scale(scaled, 1.0f, 0.1f).SetEase(ease))
        .SetId(id)
        .SetTarget(id)
        .SetUpdate(real);
    engine::Tween::Scale(scaled, 0.0f, 0.2f)
        .SetDelay(delay + FadeOutAt)
        .SetEase(ease)
        .SetId(id)
        .SetUpdate(real);
    const engine::Ref<UIEmojiAnnouncer> self(this);
    auto returnToPool = [self] {
        if (UIEmojiAnnouncer* live = self.get()) {
            live->DestroyWithDelay(ReturnDelay);
        }
    };
    if (group) {
        AlphaTo(group, 0.0f, 0.2f)
            .SetDelay(delay + FadeOutAt)
            .SetEase(ease)
            .SetId(id)
            .SetTarget(id)
            .SetUpdate(real)
            .OnComplete(returnToPool);
    } else {
        // Without a group there is nothing to fade, so this empty tween serves as a timer of the
        // same length; the popup would otherwise never be sent back.
        engine::Tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 0.2f)
            .SetDelay(delay + FadeOutAt)
            .SetId(id)
            .SetTarget(id)
            .SetUpdate(real)
            .OnComplete(returnToPool);
    }
}
