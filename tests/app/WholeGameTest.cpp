#include "app/Autoplayer.h"
#include "app/Options.h"
#include "app/Program.h"

#include "tests/engine/TestFiles.h"

#include "game/flow/GameSaveData.h"
#include "game/ui/controller/GameManager.h"
#include "game/metagame/MetaGameScreen2.h"

#include "framework/ui/UiScreenLayout.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using MapScreen = Quorvi::MetaGame::V2::MetaGameScreen2;

// Well past what the orders these tests play need; a stuck game fails the check, not the clock.
constexpr double GameSecondsLimit = 240.0;

app::Options WholeGameHeadless(const fs::path& dataDir) {
    app::Options options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 1;
    return options;
}

// The autoplayer with every side road shut; each test opens the one it needs.
app::Autoplayer::Settings Straight(int orders) {
    app::Autoplayer::Settings settings;
    settings.orders = orders;
    settings.seed = 3;
    settings.wrongPickChance = 0.0f;
    // A VIP offer is taken, so every order is played at its own level.
    settings.vipChance = 1.0f;
    settings.multiplyChance = 0.0f;
    settings.shopChance = 0.0f;
    settings.restartChance = 0.0f;
    return settings;
}

/// What the saves count, compared before and after an abandoned level.
struct Progress {
    std::int64_t money = 0;
    int day = 0;
    int level = 0;
    int completedCommonLevels = 0;
    int vipLevelsPassed = 0;

    static Progress Now() {
        const GameSaveData& save = GameSaveData::Instance();
        return {save.GetMoney(), save.CurrentDay(), save.CurrentLevel(),
                save.CompletedCommonLevels(), save.VipLevelsPassed()};
    }
    bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Progress& p) {
    return out << "money " << p.money << " day " << p.day << " level " << p.level << " completed "
               << p.completedCommonLevels << " vip " << p.vipLevelsPassed;
}

/// One run of the game on a data folder, played by the autoplayer as the program's loop does.
class GameRun {
public:
    GameRun(const fs::path& dataDir, const app::Autoplayer::Settings& settings) {
        const app::Options options = WholeGameHeadless(dataDir);
        app::StartGame(options, app::PrepareDataFolder(options));
        player_.emplace(settings, out_);
    }
    ~GameRun() { app::StopGame(); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Frames until the player is done or gives up; `watch` looks at the game before each one.
    void Play(const std::function<void()>& watch = {}) {
        const double frame = 1.0 / engine::Application::targetFrameRate();
        while (!player_->isDone() && !player_->hasGivenUp() && !engine::Engine::HasQuit() &&
               engine::Time::unscaledTimeAsDouble() < GameSecondsLimit) {
            if (watch) {
                watch();
            }
            player_->Update();
            app::StepGame(frame);
        }
        ASSERT_TRUE(player_->isDone()) << player_->giveUpReason() << "\n" << out_.str();
    }

    const app::Autoplayer& player() const { return *player_; }
    std::string text() const { return out_.str(); }

private:
    std::ostringstream out_;
    std::optional<app::Autoplayer> player_;
};

/// The day and level an order line or a restart line names, counted from 0 as saved.
struct DayLevel {
    int day = -1;
    int level = -1;
    bool operator==(const DayLevel&) const = default;
};

std::vector<DayLevel> LinesStarting(const std::string& text, const std::string& prefix) {
    const std::regex pattern("^" + prefix + "day (\\d+) level (\\d+)");
    std::vector<DayLevel> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, pattern)) {
            // The lines count from 1, as the start screen counts days.
            found.push_back({std::stoi(match[1]) - 1, std::stoi(match[2]) - 1});
        }
    }
    return found;
}

// The analytics events of a run in order, with the level they name when they name one.
std::vector<std::pair<std::string, int>> LevelEvents(const fs::path& analytics) {
    const std::regex event("\"event\":\"([a-z_]+)\"");
    const std::regex level("\"level\":(-?\\d+)");
    std::vector<std::pair<std::string, int>> events;
    for (const std::string& line : engine::test::ReadLines(analytics)) {
        std::smatch name;
        std::smatch number;
        if (std::regex_search(line, name, event) && std::regex_search(line, number, level)) {
            events.emplace_back(name[1], std::stoi(number[1]));
        }
    }
    return events;
}

/// The printed lines that move the level or the money, in the order printed.
struct Ledger {
    struct Order {
        int level = 0;
        std::int64_t paid = 0;
        std::int64_t money = 0;
    };
    struct Purchase {
        std::int64_t spent = 0;
        std::int64_t money = 0;
    };
    /// The lines between one order line and the next.
    struct Between {
        std::vector<int> skippedLevels;
        std::vector<Purchase> purchases;
    };
    std::vector<Order> orders;
    std::vector<Between> after;  // what came after each order, before the next

    static Ledger Read(const std::string& text) {
        const std::regex order(
            R"(^order \d+: day \d+ level (\d+), .*; \w+, paid (\d+), money (\d+)$)");
        const std::regex skip(R"(^skip: day \d+ level (\d+) \(VIP order declined\)$)");
        const std::regex purchase(R"(^purchase: spent (\d+), money (\d+)$)");
        Ledger ledger;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (std::regex_match(line, match, order)) {
                ledger.orders.push_back(
                    {std::stoi(match[1]), std::stoll(match[2]), std::stoll(match[3])});
                ledger.after.emplace_back();
            } else if (ledger.after.empty()) {
                continue;
            } else if (std::regex_match(line, match, skip)) {
                ledger.after.back().skippedLevels.push_back(std::stoi(match[1]));
            } else if (std::regex_match(line, match, purchase)) {
                ledger.after.back().purchases.push_back(
                    {std::stoll(match[1]), std::stoll(match[2])});
            }
        }
        return ledger;
    }
};

TEST(WholeGameTest, SkipAndPurchaseLinesAccountForEveryJumpInLevelAndMoney) {
    const engine::test::TempFolder folder;
    // Every VIP order declined and every mini-shop offer bought: the third level is a VIP
    // order's and the shop first opens at the end of the fifth order.
    app::Autoplayer::Settings settings = Straight(5);
    settings.vipChance = 0.0f;
    settings.shopChance = 1.0f;
    std::string text;
    {
        const engine::LogCapture capture;
        GameRun run(folder / "saves", settings);
        run.Play();
        if (HasFatalFailure()) {
            return;
        }
        text = run.text();
        EXPECT_GE(run.player().choices().vipDeclined, 1) << text;
        EXPECT_GE(run.player().choices().purchases, 1) << text;
    }
    const Ledger ledger = Ledger::Read(text);
    ASSERT_EQ(ledger.orders.size(), 5u) << text;
    std::size_t skips = 0;
    std::size_t purchases = 0;
    for (std::size_t i = 0; i < ledger.orders.size(); ++i) {
        SCOPED_TRACE("after order " + std::to_string(i + 1));
        const Ledger::Order& order = ledger.orders[i];
        const Ledger::Between& after = ledger.after[i];
        int level = order.level;
        for (const int skipped : after.skippedLevels) {
            EXPECT_EQ(skipped, ++level) << text;
        }
        std::int64_t money = order.money;
        for (const Ledger::Purchase& purchase : after.purchases) {
            money -= purchase.spent;
            EXPECT_EQ(purchase.money, money) << text;
        }
        if (i + 1 < ledger.orders.size()) {
            EXPECT_EQ(ledger.orders[i + 1].level, level + 1) << text;
            EXPECT_EQ(ledger.orders[i + 1].money, money + ledger.orders[i + 1].paid) << text;
        }
        skips += after.skippedLevels.size();
        purchases += after.purchases.size();
    }
    EXPECT_GE(skips, 1u) << text;
    EXPECT_GE(purchases, 1u) << text;
}

TEST(WholeGameTest, RestartAbandonsTheLevelAndTheSameOrderIsPlayedToItsEnd) {
    const engine::test::TempFolder folder;
    app::Autoplayer::Settings settings = Straight(1);
    settings.restartChance = 1.0f;  // once: the replay is never restarted again
    std::optional<Progress> atLevelStart;
    std::optional<Progress> whenMapOpened;
    std::optional<Progress> whenMapClosed;
    bool mapOpen = false;
    std::optional<Progress> finished;
    std::string text;
    {
        const engine::LogCapture capture;
        GameRun run(folder / "saves", settings);
        run.Play([&] {
            const GameManager* game = GameManager::Instance();
            if (!atLevelStart && game != nullptr && game->IsLevelInProgress()) {
                atLevelStart = Progress::Now();
            }
            const bool open = PlexaTools::UI::UiScreenLayout::FindScreen<MapScreen>() != nullptr;
            if (open && !mapOpen && !whenMapOpened) {
                whenMapOpened = Progress::Now();
            }
            if (!open && mapOpen && !whenMapClosed) {
                whenMapClosed = Progress::Now();
            }
            mapOpen = open;
        });
        if (HasFatalFailure()) {
            return;
        }
        finished = Progress::Now();
        text = run.text();
        EXPECT_EQ(run.player().choices().restarts, 1);
        EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, ""));
    }

    // The map came and went between the abandoned attempt and the replay.
    ASSERT_TRUE(atLevelStart && whenMapOpened && whenMapClosed) << text;
    // Nothing is paid, counted or saved for the abandoned attempt.
    EXPECT_EQ(*whenMapOpened, *atLevelStart);
    EXPECT_EQ(*whenMapClosed, *atLevelStart);

    const std::vector<DayLevel> restarts = LinesStarting(text, "restart: ");
    const std::vector<DayLevel> orders = LinesStarting(text, "order \\d+: ");
    ASSERT_EQ(restarts.size(), 1u) << text;
    ASSERT_EQ(orders.size(), 1u) << "the abandoned attempt is no order\n" << text;
    EXPECT_EQ(restarts[0], (DayLevel{atLevelStart->day, atLevelStart->level}));
    EXPECT_EQ(orders[0], restarts[0]) << "the same level is played again";
    EXPECT_LT(text.find("restart: "), text.find("order 1: ")) << text;
    EXPECT_NE(text.find("(level abandoned from the options screen)"), std::string::npos);
    // The replay finishes the level the abort left.
    EXPECT_EQ(finished->level, atLevelStart->level + 1);
    EXPECT_GT(finished->money, atLevelStart->money);

    // The abort reports the level failed; the replay starts it again and completes it.
    const auto events = LevelEvents(folder / "saves" / "analytics.jsonl");
    std::vector<std::string> names;
    for (const auto& [name, level] : events) {
        names.push_back(name);
        EXPECT_EQ(level, events.front().second) << name << " names another level";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"level_start", "level_fail", "level_start",
                                               "level_complete"}));
}

TEST(WholeGameTest, RelaunchGoesOnFromTheSavedDayLevelAndMoney) {
    const engine::test::TempFolder folder;
    const fs::path saves = folder / "saves";
    Progress saved;
    std::vector<DayLevel> firstRun;
    {
        const engine::LogCapture capture;
        GameRun run(saves, Straight(2));
        run.Play();
        if (HasFatalFailure()) {
            return;
        }
        saved = Progress::Now();
        firstRun = LinesStarting(run.text(), "order \\d+: ");
    }
    ASSERT_EQ(firstRun.size(), 2u);
    ASSERT_GT(saved.level, firstRun.back().level) << "the run ends before the third order";

    const engine::LogCapture capture;
    GameRun run(saves, Straight(1));
    std::optional<Progress> atStart;
    run.Play([&] {
        if (!atStart && GameManager::Instance() != nullptr &&
            GameManager::Instance()->CurrentComplexOrder() != nullptr) {
            atStart = Progress::Now();
        }
    });
    if (HasFatalFailure()) {
        return;
    }
    ASSERT_TRUE(atStart);
    EXPECT_EQ(*atStart, saved);
    const std::vector<DayLevel> secondRun = LinesStarting(run.text(), "order 1: ");
    ASSERT_EQ(secondRun.size(), 1u) << run.text();
    EXPECT_EQ(secondRun[0], (DayLevel{saved.day, saved.level}));
    // With the shop shut, what the order ends with is the saved money and its pay.
    const std::regex money("paid (\\d+), money (\\d+)");
    std::smatch match;
    const std::string text = run.text();
    ASSERT_TRUE(std::regex_search(text, match, money)) << text;
    EXPECT_EQ(std::stoll(match[2]), saved.money + std::stoll(match[1]));
}

}  // namespace
