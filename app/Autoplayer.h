#pragma once

#include "app/OrderReport.h"
#include "app/autoplay/PourMoves.h"
#include "app/TouchDriver.h"

#include "engine/core/Random.h"
#include "engine/core/Ref.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class Item;

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace app {

/// Plays customer orders the way a person would, through pushed touches only: it taps the
/// screens' buttons by name, picks on the menu board, drags the wanted table items into their
/// boxes and taps the change into the till; now and then it abandons a level from the options
/// screen and plays the order again. It reads the game's state to decide, prints one line per
/// finished order (and one per restart) and gives up when nothing has moved for a while of game
/// time.
class Autoplayer {
public:
    struct Settings {
        int orders = 1;
        std::uint64_t seed = 0;       // the autoplayer's own choices; the game's draws are apart
        double stallSeconds = 120.0;  // unscaled game time without progress before giving up
        float wrongPickChance = 0.1f;
        float vipChance = 0.5f;
        float multiplyChance = 0.3f;
        float shopChance = 0.3f;  // buys the mini shop's first offer
        // Abandons the level from the options screen and plays the order again; rolled once per
        // order, so about one order in five of a five-order run.
        float restartChance = 0.2f;
    };

    /// The side roads taken so far: taps that were made, whether or not the game followed.
    struct Choices {
        int restarts = 0;  // levels abandoned from the options screen
        int vipTaken = 0;
        int vipDeclined = 0;
        int wrongPicks = 0;
        int multiplied = 0;
        int purchases = 0;
    };

    Autoplayer(Settings settings, std::ostream& out);

    // Looks at the game and queues the next touches; call once before each frame.
    void Update();

    bool isDone() const { return ordersFinished_ >= settings_.orders; }
    bool hasGivenUp() const { return !giveUpReason_.empty(); }
    const std::string& giveUpReason() const { return giveUpReason_; }
    int ordersFinished() const { return ordersFinished_; }
    const Choices& choices() const { return choices_; }
    // "autoplay: restarts 1, vip offers taken 0 declined 1, wrong picks 2, rewards multiplied 3,
    // shop purchases 1"
    std::string ChoicesLine() const;

private:
    // What counts as the game moving on; compared frame to frame.
    std::string ProgressSignature() const;
    // What the game showed when it stopped moving, for the give-up message.
    std::string DescribeState() const;
    void WatchProgress();
    void FollowOrder();
    void FinishOrder();

    // One move at most per call; true when a gesture was queued.
    bool ActOnScreens();
    // The options screen during a restart: its restart button, waited for while it unlocks.
    bool ActOnOptions(const engine::GameObject& screen);
    bool ActOnRestart();
    void AbandonOrder();
    bool ActOnMenuBoard();
    bool ActOnCashBox();
    bool ActOnTable();
    // The family moves, each true when it owns the table's current step (app/autoplay/).
    bool ActOnBlender(const engine::Camera& camera);
    bool ActOnDrinks(const engine::Camera& camera);
    bool TapObject(engine::GameObject& target, const engine::Camera* camera);
    bool DragItemTo(Item& item, engine::Vector3 target, const engine::Camera& camera);
    bool Roll(float chance);
    void NoteScreenTap(std::string_view button);

    Settings settings_;
    std::ostream* out_;
    TouchDriver touches_;
    engine::Random::Generator random_;

    int ordersFinished_ = 0;
    Choices choices_;
    std::string giveUpReason_;
    std::string lastSignature_;
    double lastProgressTime_ = 0.0;

    // The order being played, from its first pick until the next start screen; the money and
    // the saved level seen last frame.
    bool orderActive_ = false;
    std::int64_t lastMoney_ = 0;
    int lastLevel_ = -1;
    OrderReport report_;

    // Choices rolled once per screen or page, so a waiting screen keeps its decision.
    engine::Ref<engine::GameObject> decidedScreen_;
    std::array<bool, 3> takesOffer_{};  // the advert offer, the reward multiplier, the shop
    double screenSince_ = 0.0;
    // Kept until the pick is tapped, so a page whose buttons are still covered keeps it.
    std::optional<bool> pageGoesWrong_;
    bool wrongPicked_ = false;  // at most one wrong pick per order

    // The restart side road: rolled when an order first starts, at most once per order.
    enum class Restart { None, Planned, PauseTapped, RestartTapped };
    Restart restart_ = Restart::None;
    bool restartedThisOrder_ = false;
    double restartDelay_ = 0.0;     // seconds into the level before the pause button is tapped
    double levelSeenSince_ = -1.0;  // when the level was first seen in progress; -1 when not
    double restartStepAt_ = 0.0;    // when the last pause or restart tap was queued
    int restartTries_ = 0;
    // Items already dragged, by instance id, with the time they may be tried again.
    std::unordered_map<std::uint64_t, double> draggedUntil_;
    double nextActionTime_ = 0.0;
    bool warnedNothingUnderItems_ = false;
    PourMoves pourMoves_;
};

}  // namespace app
