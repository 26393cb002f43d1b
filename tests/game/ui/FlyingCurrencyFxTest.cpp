/*
 * Checks how many coins an amount of currency turns into, then follows real flights through their
 * callbacks. One flight draws from a small pool that runs out, and the other makes its coins from
 * a template registered by name. Both parent their coins to the money counter and advance game
 * time by hand, so callbacks that fire inside Show can be told apart from those that need time to
 * pass.
 */
#include "game/ui/FlyingCurrencyFx.h"

#include "tests/game/ui/HudTestScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using PlexaTools::Currencies;

// The Bucks rows fit one coin per unit up to 15, then a hundredth of the value, rounded down and
// kept between 15 and 30: 1599 / 100 is 15, 1600 / 100 is 16, and 50000 stops at 30. The other
// currency climbs sooner, with 20 coins for 200, but meets the same ceiling of 30.
TEST(FlyingCurrencyFxTest, CoinCountFollowsTheAmount) {
    struct Case {
        int value;
        Currencies type;
        int coins;
    };
    const auto other = static_cast<Currencies>(1);
    const Case cases[] = {
        {0, Currencies::Bucks, 0},
        {7, Currencies::Bucks, 7},
        {14, Currencies::Bucks, 14},
        {15, Currencies::Bucks, 15},
        {1599, Currencies::Bucks, 15},
        {1600, Currencies::Bucks, 16},
        {3000, Currencies::Bucks, 30},
        {50000, Currencies::Bucks, 30},
        {200, other, 20},
        {1000, other, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FlyingCurrencyFx::GetParticlesCountFor(c.value, c.type), c.coins);
    }
}

/// Hands out a fixed number of coins, then none.
class LimitedPool : public FlyingCurrencyFx::IParticlesPool {
public:
    LimitedPool(engine::Image& source, int coins) : source_(source), left_(coins) {}

    engine::Image* Get(engine::Transform& parent) override {
        // A null image is how the pool says it is dry. Return does not raise left_, so the count
        // given to the constructor is a limit for the pool's whole life.
        if (left_ == 0) {
            return nullptr;
        }
        --left_;
        return engine::Instantiate(*source_, &parent);
    }
    void Return(engine::Image& image) override {
        ++returned;
        // The copy's whole object goes, not just its Image, so no empty object stays under the
        // parent.
        engine::Destroy(&image.gameObject());
    }

    int returned = 0;

private:
    engine::Ref<engine::Image> source_;
    int left_;
};

class FlyingCurrencyFxFlightTest : public hud_test::HudScene {};

TEST_F(FlyingCurrencyFxFlightTest, PoolRunningDryCallsBackAndLetsLaunchedCoinsLand) {
    engine::Ref<engine::GameObject> coinTemplate = engine::GameObject::CreateTemplate("Coin");
    coinTemplate->AddComponent<engine::RectTransform>();
    // The effect keeps using the pool while coins are in flight, so this local has to outlive the
    // Advance call below.
    LimitedPool pool(coinTemplate->AddComponent<engine::Image>(), 2);
    int firstHits = 0;
    int landings = 0;
    int finished = 0;
    auto* parent = dynamic_cast<engine::RectTransform*>(&money->transform());

    FlyingCurrencyFx::Show(
        5, parent, &pool, {0.0f, 0.0f, 0.0f}, {100.0f, 400.0f, 0.0f}, 1.0f, [&] { ++firstHits; },
        [&] { ++landings; }, [&] { ++finished; });
    // No time has passed yet, so the finished callback came from inside Show, when the third Get
    // returned null. It must not fire again when the two launched coins land, which the last check
    // confirms.
    EXPECT_EQ(finished, 1) << "the pool ran dry at the third coin";
    Advance(2.0f);
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(pool.returned, 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(FlyingCurrencyFxFlightTest, CoinsLandOneAfterAnotherAtTheTarget) {
    // This Show overload takes no pool and gets its coins from the registered template, so
    // registration has to come first.
    RegisterCoin();
    std::vector<int> landedAt;
    int frame = 0;
    auto* parent = dynamic_cast<engine::RectTransform*>(&money->transform());
    int finished = 0;
    FlyingCurrencyFx::Show(
        Currencies::Bucks, 3, parent, {0.0f, 0.0f, 0.0f}, {100.0f, 400.0f, 0.0f}, std::nullopt, {},
        [&] { landedAt.push_back(frame); }, [&] { ++finished; });
    // The landing callback captures frame by reference, so it records the step being run. Sixty
    // steps make 1.2 s, which leaves 0.24 s after the last landing at 0.96 s.
    for (frame = 1; frame <= 60; ++frame) {
        Steps(1);
    }
    // Coin i lands 0.9 + 0.03 i s after the call: frames 45, 46.5 and 48 of 0.02 s.
    ASSERT_EQ(landedAt.size(), 3u);
    EXPECT_NEAR(landedAt[0], 45, 1);
    EXPECT_NEAR(landedAt[1], 47, 1);
    EXPECT_NEAR(landedAt[2], 48, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(CoinCount(), 0);
}

}  // namespace
