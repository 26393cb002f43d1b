#pragma once

#include "framework/core/Currencies.h"

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Image.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

/// Coins that burst from a world position and fly in an arc into a HUD counter.
class FlyingCurrencyFx {
public:
    using Callback = std::function<void()>;

    /// Where the coin images come from and go back to.
    class IParticlesPool {
    public:
        virtual ~IParticlesPool() = default;
        // Null when no coin can be made.
        virtual engine::Image* Get(engine::Transform& parent) = 0;
        virtual void Return(engine::Image& image) = 0;
    };

    /// A "pool" that makes each coin from a resource template and destroys it on return.
    class ParticlesPoolSurrogate : public IParticlesPool {
    public:
        explicit ParticlesPoolSurrogate(std::string resourcesPath)
            : _resourcesPath(std::move(resourcesPath)) {}

        // The template is loaded on first use; a missing one logs one line and gives null, and
        // the next request tries again.
        engine::Image* Get(engine::Transform& parent) override;
        void Return(engine::Image& image) override;

    private:
        std::string _resourcesPath;
        engine::Ref<engine::Image> _template;
    };

    // Seconds of the burst, of the arc, and between two coins' departures.
    static constexpr float BurstTime = 0.2f;
    static constexpr float FlyTime = 0.7f;
    static constexpr float CoinStagger = 0.03f;

    // Below 15 one coin a unit; otherwise a coin per 100 (Bucks) or per 10, within 15..30.
    static int GetParticlesCountFor(int value, PlexaTools::Currencies type);

    // `firstHitCallback` when the first coin lands, `flyEndRepeatFx` at every landing, `callback`
    // after the last one (or at once when nothing can fly). All in game time.
    static void Show(PlexaTools::Currencies currencyType, int currencyAmount,
                     engine::RectTransform* parent, engine::Vector3 sourcePosition,
                     engine::Vector3 targetPosition, std::optional<float> startingScale = {},
                     Callback firstHitCallback = {}, Callback flyEndRepeatFx = {},
                     Callback callback = {});
    // `pool` must outlive the flight.
    static void Show(int count, engine::RectTransform* parent, IParticlesPool* pool,
                     engine::Vector3 sourcePosition, engine::Vector3 targetPosition,
                     std::optional<float> startingScale = {}, Callback firstHitCallback = {},
                     Callback flyEndRepeatFx = {}, Callback callback = {});

    // The pool of a currency, null for one without coins.
    static IParticlesPool* PoolFor(PlexaTools::Currencies type);
};
