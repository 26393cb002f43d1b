/*
 * Turns a currency amount into a number of coins and flies them from a source to a target. Each
 * coin comes from a pool and gets its own tweens: a burst to a random point, a staggered arc to
 * the target, a fade in and out, and a scale change if it does not start near full size. The
 * landing callback at the end of the arc stops the coin's other tweens, returns it to the pool and
 * reports to the caller, so the pool has to live until the last landing.
 */
#include "game/ui/FlyingCurrencyFx.h"

#include "framework/tween/TweenPresets.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

using PlexaTools::Currencies;
using PlexaTools::Extensions::TweenPresets;

namespace {

constexpr int MinCoins = 15;
constexpr int MaxCoins = 30;
constexpr float TwoPi = 6.28318530718f;

// The coin pools by currency; only the game's money has coins.
std::map<Currencies, std::unique_ptr<FlyingCurrencyFx::IParticlesPool>>& ParticlesPools() {
    // Built once on first use and kept until the program ends, so these pools outlive the flights
    // that hold a raw pointer to them.
    static std::map<Currencies, std::unique_ptr<FlyingCurrencyFx::IParticlesPool>> pools = [] {
        std::map<Currencies, std::unique_ptr<FlyingCurrencyFx::IParticlesPool>> made;
        made.emplace(Currencies::Bucks, std::make_unique<FlyingCurrencyFx::ParticlesPoolSurrogate>(
                                            "MoneyParticleItem"));
        return made;
    }();
    return pools;
}

// Tweens only the alpha and keeps the colour's other channels. Both lambdas hold a `Ref` and check
// it, so a coin destroyed in mid-fade is not touched.
engine::TweenRef AlphaTo(const engine::Ref<engine::Image>& image, float alpha, float duration) {
    return engine::Tween::To<float>([image] { return image ? image->color().a : 0.0f; },
                                    [image](float value) {
                                        if (engine::Image* live = image.get()) {
                                            engine::Color color = live->color();
                                            color.a = value;
                                            live->SetColor(color);
                                        }
                                    },
                                    alpha, duration);
}

}  // namespace

engine::Image* FlyingCurrencyFx::ParticlesPoolSurrogate::Get(engine::Transform& parent) {
    // Only a successful load is kept, so later coins skip the resource lookup.
    if (_template.get() == nullptr) {
        const engine::GameObject* source =
            engine::Resources::Load<engine::GameObject>(_resourcesPath);
        _template = source != nullptr ? source->GetComponent<engine::Image>() : nullptr;
        if (_template.get() == nullptr) {
            engine::Log::Error("Failed to load resource at path '" + _resourcesPath + "'");
            return nullptr;
        }
    }
    return engine::Instantiate(*_template.get(), &parent);
}

void FlyingCurrencyFx::ParticlesPoolSurrogate::Return(engine::Image& image) {
    engine::Destroy(&image.gameObject());
}

int FlyingCurrencyFx::GetParticlesCountFor(int value, Currencies type) {
    // Zero and negative amounts come back unchanged, and `Show` then flies nothing and calls back
    // at once.
    if (value < MinCoins) {
        return value;
    }
    const int perCoin = type == Currencies::Bucks ? 100 : 10;
    // Whole division, then the limits: 500 Bucks give 5, raised to 15; 2000 give 20; 5000 give 50,
    // cut to 30.
    return std::clamp(value / perCoin, MinCoins, MaxCoins);
}

FlyingCurrencyFx::IParticlesPool* FlyingCurrencyFx::PoolFor(Currencies type) {
    auto& pools = ParticlesPools();
    const auto found = pools.find(type);
    return found == pools.end() ? nullptr : found->second.get();
}

void FlyingCurrencyFx::Show(Currencies currencyType, int currencyAmount,
                            engine::RectTransform* parent, engine::Vector3 sourcePosition,
                            engine::Vector3 targetPosition, std::optional<float> startingScale,
                            Callback firstHitCallback, Callback flyEndRepeatFx, Callback callback) {
    Show(GetParticlesCountFor(currencyAmount, currencyType), parent, PoolFor(currencyType),
         sourcePosition, targetPosition, startingScale, std::move(firstHitCallback),
         std::move(flyEndRepeatFx), std::move(callback));
}

void FlyingCurrencyFx::Show(int count, engine::RectTransform* parent, IParticlesPool* pool,
                            engine::Vector3 sourcePosition, engine::Vector3 targetPosition,
                            std::optional<float> startingScale, Callback firstHitCallback,
                            Callback flyEndRepeatFx, Callback callback) {
    // A currency without a pool ends up here too, so a caller waiting for `callback` is still
    // released.
    if (parent == nullptr || count <= 0 || pool == nullptr) {
        if (callback) {
            callback();
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        engine::Image* coin = pool->Get(*parent);
        if (coin == nullptr) {
            // Coins already launched finish their flight.
            if (callback) {
                // The last coin has not been launched at this point, so its landing cannot run
                // `callback` a second time.
                callback();
            }
            return;
        }
        const engine::Ref<engine::Image> ref(coin);
        // Shared by all the coin's tweens, so one `Kill` at the landing stops them together.
        const engine::TweenId id(ref);
        engine::Transform& moved = coin->transform();
        moved.SetPosition(sourcePosition);

        const float radius = engine::Random::Range(30.0f, 150.0f);
        const float angle = engine::Random::Range(0.0f, TwoPi);
        // A random point 30 to 150 units from the source, in any direction in the XY plane.
        const engine::Vector3 offset{radius * std::sin(angle), radius * std::cos(angle), 0.0f};
        // Coins burst together but wait their turn before the arc: with 15 coins the last waits 14
        // * 0.03 = 0.42 s and lands at 0.2 + 0.42 + 0.7 = 1.32 s.
        const float stagger = static_cast<float>(i) * CoinStagger;
        const bool isFirst = i == 0;
        const bool isLast = i == count - 1;

        // The sign passed to the arc follows the side the coin burst to: -1 for the right, 1 for
        // the left or straight up and down.
        engine::Sequence::Create()
            .Append(engine::Tween::Move(moved, sourcePosition + offset, BurstTime)
                        .SetEase(engine::Ease::OutExpo))
            .AppendInterval(stagger)
            .Append(TweenPresets::TweenFlyTo(moved, targetPosition, FlyTime,
                                             offset.x > 0.0f ? -1.0f : 1.0f, 0.0f)
                        .SetEase(engine::Ease::InOutQuad))
            .AppendCallback(
                [ref, pool, isFirst, isLast, firstHitCallback, flyEndRepeatFx, callback] {
                    // Order at a landing: the first-hit callback, the coin's return, the repeated
                    // effect, and `callback` last. With a single coin, all of them run in this one
                    // call.
                    if (isFirst && firstHitCallback) {
                        firstHitCallback();
                    }
                    if (engine::Image* live = ref.get()) {
                        // The fade is still running here: the coin lands at stagger + 0.9 s, but
                        // the fade ends at stagger + 0.95 s. It is stopped before the pool takes
                        // the image back.
                        engine::Tweens::Kill(ref);
                        pool->Return(*live);
                    }
                    if (flyEndRepeatFx) {
                        flyEndRepeatFx();
                    }
                    if (isLast && callback) {
                        callback();
                    }
                })
            .SetId(id)
            .SetTarget(engine::Ref<engine::Object>(coin));

        engine::Color color = engine::Color::white();
        // Starts invisible, as the first fade step brings the alpha up from 0 in 0.1 s.
        color.a = 0.0f;
        coin->SetColor(color);
        // Runs beside the movement. The fade out begins at 0.1 + stagger + 0.75 s, which is 0.05 s
        // before the landing.
        engine::Sequence::Create()
            .Append(AlphaTo(ref, 1.0f, 0.1f))
            .AppendInterval(stagger + 0.75f)
            .Append(AlphaTo(ref, 0.0f, 0.1f))
            .SetId(id)
            .SetTarget(engine::Ref<engine::Object>(coin));

        // A given scale takes no random draw.
        const float scale = startingScale ? *startingScale : engine::Random::Range(0.6f, 1.0f);
        // Within 0.01 of full size the change would not be seen, so no tween is made.
        if (std::abs(scale - 1.0f) > 0.01f) {
            moved.SetLocalScale(engine::Vector3::one() * scale);
            // The delay covers the burst and the wait, so the coin grows or shrinks to full size
            // during the arc and reaches it on landing.
            engine::Tween::Scale(moved, 1.0f, FlyTime)
                .SetDelay(stagger + 0.2f)
                .SetEase(engine::Ease::InSine)
                .SetId(id);
        }
    }
}
