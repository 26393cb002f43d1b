#include "tests/game/ui/controller/ControllerTestKit.h"

#include "framework/core/GameDataManager.h"

#include "tests/engine/prefs/StoreTamper.h"

#include "engine/core/Application.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace controller_test {
namespace {

/// The two saved records as the store holds them; none for a key never written.
struct StoredState {
    std::optional<std::string> progress;
    std::optional<std::string> money;

    friend bool operator==(const StoredState&, const StoredState&) = default;
};

class GameManagerSaveTest : public ControllerFixture {
protected:
    // Start money 50; level 0 pays 30 + 10, level 1 pays 100 + 10 and 220 more for the advert.
    static constexpr std::int64_t MoneyAfterTwoOrders = 50 + 40 + 110 + 220;

    static StoredState Stored() {
        const engine::Result<std::optional<std::string>> progress =
            engine::Prefs::ReadString("GameSaveData");
        const engine::Result<std::optional<std::string>> money =
            engine::Prefs::ReadString("PlexaSaveData");
        EXPECT_TRUE(progress.ok() && money.ok());
        return {progress.ok() ? progress.value() : std::nullopt,
                money.ok() ? money.value() : std::nullopt};
    }

    static int StoredLevel(const StoredState& state) {
        return state.progress
                   ? engine::Json::Parse(*state.progress).value()["CurrentLevel"].get<int>()
                   : 0;
    }
    static std::int64_t StoredMoney(const StoredState& state) {
        if (!state.money) {
            return 0;
        }
        const engine::Json::Tree amounts = engine::Json::Parse(*state.money).value()["_currencies"];
        return amounts.empty() ? 0 : amounts[0].get<std::int64_t>();
    }

    // Keeps the store's state when it differs from the last one kept: every state a kill could
    // leave behind, since every write is one whole transaction.
    void Note() {
        const StoredState state = Stored();
        if (states_.empty() || !(states_.back() == state)) {
            states_.push_back(state);
        }
    }

    void StepNoting(int frames) {
        for (int i = 0; i < frames; ++i) {
            Steps(1);
            Note();
        }
    }

    // The order of the current level from its start screen to the next one: the base reward,
    // on level 1 also the advert's extra reward, then the result closes.
    void PlayOrder() {
        const int level = Save().CurrentLevel();
        StartAndPickAll();
        Note();
        CompleteAllBoxes();
        ReactToPart();
        Note();
        HandOverAndShowResult();
        Note();
        ASSERT_TRUE(screens_->unlock.Reward.has_value());
        screens_->unlock.Reward->GetBaseReward(0.0f);
        Note();
        if (level == 1) {
            screens_->unlock.Reward->GetExtraReward();
            Note();
        }
        RecordingScreens::Run(screens_->unlockClosing);
        RecordingScreens::Run(screens_->unlockClosed);
        Note();
        StepNoting(10);
        ASSERT_EQ(Save().CurrentLevel(), level + 1);
    }

    // The next run on a device whose store holds `state`: a new engine, scene and store.
    void RelaunchFrom(const StoredState& state) {
        ControllerFixture::TearDown();
        ControllerFixture::SetUp();
        if (state.progress) {
            ASSERT_TRUE(engine::Prefs::SetString("GameSaveData", *state.progress));
        }
        if (state.money) {
            ASSERT_TRUE(engine::Prefs::SetString("PlexaSaveData", *state.money));
        }
    }

    std::filesystem::path StoreFile() const { return PrefsFolder() / "prefs.sqlite"; }

    std::vector<StoredState> states_;
};

TEST_F(GameManagerSaveTest, ARunEndedAtAnyWritePaysEveryOrderOnceAndNeverLosesProgress) {
    Note();
    Boot();
    Note();
    PlayOrder();
    PlayOrder();
    ASSERT_EQ(Save().GetMoney(), MoneyAfterTwoOrders);
    const std::vector<StoredState> states = states_;
    ASSERT_GE(states.size(), 6u);

    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE("ended after write " + std::to_string(i));
        if (i > 0) {
            EXPECT_GE(StoredLevel(states[i]), StoredLevel(states[i - 1]));
            EXPECT_GE(StoredMoney(states[i]), StoredMoney(states[i - 1]));
        }
        RelaunchFrom(states[i]);
        Boot();
        while (Save().CurrentLevel() < 2 && !HasFailure()) {
            PlayOrder();
        }
        EXPECT_EQ(Save().CurrentLevel(), 2);
        EXPECT_EQ(Save().GetMoney(), MoneyAfterTwoOrders);
    }
}

TEST_F(GameManagerSaveTest, BrokenProgressIsNoFirstLaunchAndKeepsGoodMoney) {
    struct Case {
        const char* name;
        const char* progress;
        int level;
    };
    const Case cases[] = {
        {"text that is no record", R"({"CurrentLevel":4,)", 0},
        {"first-launch flag unreadable", R"({"IsFirstLoad":"no","CurrentLevel":4})", 4},
        {"first-launch flag missing", R"({"CurrentLevel":4})", 4},
        {"level unreadable", R"({"IsFirstLoad":false,"CurrentLevel":"abc"})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RelaunchFrom({c.progress, R"({"_currencies":[400]})"});
        sdk_.Clear();
        Boot();
        EXPECT_EQ(Save().GetMoney(), 400);
        EXPECT_EQ(Save().CurrentLevel(), c.level);
        EXPECT_EQ(sdk_.Count("SoftCurrencyIncome"), 0u);
        EXPECT_EQ(screens_->startShows, 1);
    }
}

TEST_F(GameManagerSaveTest, AStoreThatCannotBeReadAtStartIsNeverWrittenOver) {
    const StoredState saved{R"({"IsFirstLoad":false,"CurrentLevel":7,"CurrentDay":7})",
                            R"({"_currencies":[400]})"};
    RelaunchFrom(saved);
    {
        const engine::test::HiddenPreferencesTable hidden(StoreFile());
        Boot();
    }
    EXPECT_EQ(log_.CountContaining(engine::LogLevel::Error, "its saves are refused for this run"),
              2u);
    // The game goes on with fresh records, which no write lets into the store.
    EXPECT_EQ(screens_->startShows, 1);
    EXPECT_EQ(Save().CurrentLevel(), 0);
    PlayOrder();
    engine::Application::SendPause(true);
    Steps(1);
    EXPECT_EQ(Stored(), saved);
    EXPECT_FALSE(engine::Prefs::HasKey("GameSaveData.unreadable"));
}

}  // namespace
}  // namespace controller_test
