#include "app/Autoplayer.h"

#include "app/ScreenLocator.h"

#include "content/screens/ScreensContent.h"
#include "content/ui/UiContent.h"

#include "game/customers/ComplexOrder.h"
#include "game/customers/MenuBoard.h"
#include "game/flow/CashBoxManager.h"
#include "game/flow/CashBoxTable.h"
#include "game/flow/CashTargetBox.h"
#include "game/flow/GameSaveData.h"
#include "game/flow/TargetBoxesManager.h"
#include "game/ui/controller/GameManager.h"
#include "game/items/TargetBox.h"
#include "game/metagame/MetaGameScreen2.h"
#include "game/ui/OptionsScreen.h"
#include "game/ui/StartScreen.h"
#include "game/ui/VendelHudManager.h"

#include "framework/ui/PlexaButton.h"
#include "framework/ui/UiScreenLayout.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/Find.h"
#include "engine/services/Sdk.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

namespace app {
namespace {

// Unscaled seconds: a screen that stops the game clock does not stop the watch.
double Now() {
    return engine::Time::unscaledTimeAsDouble();
}

// A screen with none of the known buttons gets the back key after this long, and again as
// often.
constexpr double BackKeyAfterSeconds = 8.0;

// Buttons that move the game on, tried in this order. The offers (the VIP advert, the reward
// multiplier advert, a mini-shop purchase) are taken only when the screen's roll says so.
namespace UiNames = content::UiNames;
namespace ScreensNames = content::ScreensNames;
constexpr std::array<const char*, 6> ForwardButtons{
    UiNames::StartButton,    UiNames::ContinueButton, UiNames::NextButton,
    UiNames::NoThanksButton, UiNames::DeclineButton,  ScreensNames::CloseButton};
constexpr std::array<const char*, 3> OfferButtons{UiNames::VipAdButton, UiNames::MultiplyButton,
                                                  ScreensNames::BuyButton1};

constexpr const char* RestartButton = ScreensNames::RestartButton;
// The options screen unlocks its input a little over a second after it opens; a restart button
// still missing after this long is not coming.
constexpr double OptionsUnlockWaitSeconds = 3.0;
// A pause or restart tap that led nowhere by then is tried again, so many times in all.
constexpr double RestartRetrySeconds = 3.0;
constexpr int RestartTries = 3;
// How far into a level the restart comes: somewhere in the first few seconds of play.
constexpr double RestartEarliestSeconds = 0.5;
constexpr double RestartSpreadSeconds = 2.5;

std::int64_t Money() {
    // Before the splash has started the game there is no progress to read.
    return GameManager::Instance() != nullptr ? GameSaveData::Instance().GetMoney() : 0;
}

engine::GameObject* TopScreenObject() {
    const std::vector<PlexaTools::UI::IScreen*> screens = PlexaTools::UI::UiScreenLayout::Screens();
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        if (auto* component = dynamic_cast<engine::Component*>(*it)) {
            return &component->gameObject();
        }
    }
    return nullptr;
}

// The interactable button named `name` in the same scene as `screen`, or null.
engine::Button* ButtonOn(const engine::GameObject& screen, std::string_view name) {
    return ScreenLocator::FindButton(name, screen.scene());
}

}  // namespace

Autoplayer::Autoplayer(Settings settings, std::ostream& out)
    : settings_(settings), out_(&out), random_(settings.seed) {
    lastProgressTime_ = Now();
}

void Autoplayer::Update() {
    if (isDone() || hasGivenUp()) {
        touches_.Abandon();
        return;
    }
    FollowOrder();
    WatchProgress();
    if (isDone() || hasGivenUp()) {
        return;
    }
    if (touches_.busy()) {
        touches_.Feed();
        return;
    }
    if (Now() < nextActionTime_ || engine::Sdk::IsAdvertPlaying()) {
        return;
    }
    const bool acted =
        ActOnScreens() || ActOnRestart() || ActOnMenuBoard() || ActOnCashBox() || ActOnTable();
    if (acted) {
        touches_.Feed();
    }
}

std::string Autoplayer::ProgressSignature() const {
    // Built every frame, so plain appends rather than a stream.
    std::string signature;
    signature.reserve(128);
    const auto add = [&signature](auto value) {
        signature += '|';
        if constexpr (std::is_pointer_v<decltype(value)>) {
            signature += std::to_string(reinterpret_cast<std::uintptr_t>(value));
        } else {
            signature += std::to_string(value);
        }
    };
    add(ordersFinished_);
    add(Money());
    add(engine::Sdk::IsAdvertPlaying());
    for (PlexaTools::UI::IScreen* screen : PlexaTools::UI::UiScreenLayout::Screens()) {
        add(screen);
    }
    if (const GameManager* game = GameManager::Instance()) {
        add(game->IsMenuBoardOpened());
        add(game->IsLevelInProgress());
        add(game->IsInputEnabled());
        add(game->CurrentOrderIndex());
        add(game->CurrentComplexOrder());
        if (const TargetBoxesManager* boxes = game->TargetBoxes()) {
            for (const engine::Ref<TargetBox>& box : boxes->Boxes()) {
                add(box ? box->ItemsLeft() : -1);
            }
        }
    }
    if (const MenuBoard* board = ScreenLocator::FindFirst<MenuBoard>()) {
        add(board->IsWaitingForPick());
        signature += board->TargetItemId().ToString();
    }
    if (const CashBoxManager* till = ScreenLocator::FindFirst<CashBoxManager>()) {
        add(till->Box() != nullptr ? till->Box()->ValueLeft() : -1);
    }
    return signature;
}

std::string Autoplayer::DescribeState() const {
    std::ostringstream state;
    const engine::GameObject* screen = TopScreenObject();
    state << "top screen " << (screen != nullptr ? screen->name() : "none");
    const GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        state << ", the game has not started";
        return state.str();
    }
    state << ", menu board " << (game->IsMenuBoardOpened() ? "open" : "closed") << ", level "
          << (game->IsLevelInProgress() ? "in progress" : "not in progress") << ", input "
          << (game->IsInputEnabled() ? "on" : "off");
    if (restart_ != Restart::None) {
        state << ", restarting the level";
    }
    if (const TargetBoxesManager* boxes = game->TargetBoxes()) {
        state << ", items wanted";
        for (const engine::Ref<TargetBox>& box : boxes->Boxes()) {
            state << ' ' << (box ? box->ItemsLeft() : -1);
        }
    }
    if (const CashBoxManager* till = ScreenLocator::FindFirst<CashBoxManager>()) {
        const CashTargetBox* box = till->Box();
        state << ", till owed " << (box != nullptr ? box->ValueLeft() : -1) << " with "
              << (till->Table() != nullptr ? till->Table()->Items().size() : 0) << " pieces";
    }
    return state.str();
}

void Autoplayer::WatchProgress() {
    std::string signature = ProgressSignature();
    if (signature != lastSignature_) {
        lastSignature_ = std::move(signature);
        lastProgressTime_ = Now();
        return;
    }
    if (Now() - lastProgressTime_ >= settings_.stallSeconds) {
        std::ostringstream reason;
        reason << "autoplay: nothing progressed for " << settings_.stallSeconds
               << " s of game time after " << ordersFinished_ << " of " << settings_.orders
               << " orders; " << DescribeState();
        giveUpReason_ = reason.str();
        engine::Log::Error(giveUpReason_);
    }
}

void Autoplayer::FollowOrder() {
    const GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        return;
    }
    const ComplexOrder* order = game->CurrentComplexOrder();
    const bool playing = game->IsMenuBoardOpened() || game->IsLevelInProgress();
    if (!game->IsLevelInProgress()) {
        levelSeenSince_ = -1.0;
    } else if (levelSeenSince_ < 0.0) {
        levelSeenSince_ = Now();
    }
    // What the order earns: the customer's payment and the rewards, not what is spent in the
    // shop between orders.
    const std::int64_t money = Money();
    if (orderActive_ && money > lastMoney_) {
        report_.paid += money - lastMoney_;
    }
    // Spent in the shop an order's end opens: told after the order's line.
    if (money < lastMoney_ && orderActive_) {
        report_.purchases.push_back({lastMoney_ - money, money});
    } else if (money < lastMoney_) {
        *out_ << OrderReport::PurchaseLine(lastMoney_ - money, money) << '\n';
    }
    lastMoney_ = money;
    // Between orders the level moves on only when a VIP order is declined.
    const GameSaveData& saved = GameSaveData::Instance();
    for (int level = lastLevel_; !orderActive_ && level >= 0 && level < saved.CurrentLevel();
         ++level) {
        *out_ << OrderReport::SkipLine(saved.CurrentDay(), level) << '\n';
    }
    lastLevel_ = saved.CurrentLevel();
    // The controller drops the level and opens the map at once on the restart: this attempt is
    // no order, the replay that follows is.
    if (restart_ == Restart::RestartTapped && orderActive_ && !game->IsLevelInProgress() &&
        PlexaTools::UI::UiScreenLayout::FindScreen<Quorvi::MetaGame::V2::MetaGameScreen2>() !=
            nullptr) {
        AbandonOrder();
        return;
    }
    if (playing && order != nullptr) {
        if (!orderActive_) {
            orderActive_ = true;
            const GameSaveData& save = GameSaveData::Instance();
            report_ = OrderReport{};
            report_.day = save.CurrentDay();
            report_.level = save.CurrentLevel();
            wrongPicked_ = false;
            // The replay of an abandoned order goes through to its end.
            if (!restartedThisOrder_ && Roll(settings_.restartChance)) {
                restart_ = Restart::Planned;
                restartTries_ = 0;
                restartDelay_ = RestartEarliestSeconds + random_.value() * RestartSpreadSeconds;
            }
        }
        // Picks can still turn the order wrong or replace its items.
        report_.Describe(*order, OrderReport::CustomerAtCounter());
        report_.right = !order->IsWrong();
        return;
    }
    // The order is over once the next one is offered.
    if (orderActive_ && PlexaTools::UI::UiScreenLayout::FindScreen<StartScreen>() != nullptr) {
        FinishOrder();
    }
}

void Autoplayer::FinishOrder() {
    orderActive_ = false;
    restart_ = Restart::None;
    restartedThisOrder_ = false;
    ++ordersFinished_;
    report_.number = ordersFinished_;
    report_.money = Money();
    *out_ << report_.Line() << '\n' << report_.PurchaseLines() << std::flush;
}

void Autoplayer::AbandonOrder() {
    orderActive_ = false;
    restart_ = Restart::None;
    restartedThisOrder_ = true;
    ++choices_.restarts;
    *out_ << report_.RestartLine() << '\n' << report_.PurchaseLines() << std::flush;
}

bool Autoplayer::ActOnRestart() {
    const GameManager* game = GameManager::Instance();
    if (restart_ == Restart::None || game == nullptr || !game->IsLevelInProgress()) {
        return false;
    }
    if (restart_ != Restart::Planned) {
        // No screen is up and the level goes on: the last tap opened nothing or the screen
        // closed without restarting. The game waits while the tap may still take effect.
        if (Now() - restartStepAt_ < RestartRetrySeconds) {
            return true;
        }
        if (restartTries_ >= RestartTries) {
            engine::Log::Warning(
                "autoplay: the options screen never restarted the level; "
                "playing the order on");
            restart_ = Restart::None;
            return false;
        }
        restart_ = Restart::Planned;
    }
    if (Now() - levelSeenSince_ < restartDelay_) {
        return false;
    }
    const VendelHudManager* hud = game->HudManager();
    PlexaTools::UI::PlexaButton* pause = hud != nullptr ? hud->PauseButton() : nullptr;
    // Hidden or locked for now (a tutorial step): the level plays on meanwhile.
    if (pause == nullptr || !pause->IsInteractable() || !TapObject(pause->gameObject(), nullptr)) {
        return false;
    }
    restart_ = Restart::PauseTapped;
    restartStepAt_ = Now();
    ++restartTries_;
    return true;
}

bool Autoplayer::ActOnOptions(const engine::GameObject& screen) {
    if (engine::Button* restart = ButtonOn(screen, RestartButton)) {
        if (TapObject(restart->gameObject(), nullptr)) {
            restart_ = Restart::RestartTapped;
            restartStepAt_ = Now();
        }
        return true;
    }
    // Tapped: the screen is on its way out.
    if (restart_ == Restart::RestartTapped || Now() - screenSince_ < OptionsUnlockWaitSeconds) {
        return true;
    }
    engine::Log::Warning("autoplay: the options screen offers no restart; closing it");
    restart_ = Restart::None;
    return false;
}

bool Autoplayer::ActOnScreens() {
    engine::GameObject* screen = TopScreenObject();
    if (screen == nullptr) {
        return false;
    }
    if (decidedScreen_.get() != screen) {
        // Rolled once per screen, so a screen that waits keeps its decision.
        decidedScreen_ = screen;
        screenSince_ = Now();
        takesOffer_ = {Roll(settings_.vipChance), Roll(settings_.multiplyChance),
                       Roll(settings_.shopChance)};
    }
    if ((restart_ == Restart::PauseTapped || restart_ == Restart::RestartTapped) &&
        screen->GetComponent<OptionsScreen>() != nullptr && ActOnOptions(*screen)) {
        return true;
    }
    for (std::size_t i = 0; i < OfferButtons.size(); ++i) {
        engine::Button* offer = ButtonOn(*screen, OfferButtons[i]);
        if (takesOffer_[i] && offer != nullptr) {
            // One offer taken per screen; then it goes on like any other.
            if (TapObject(offer->gameObject(), nullptr)) {
                takesOffer_[i] = false;
                NoteScreenTap(OfferButtons[i]);
            }
            return true;
        }
    }
    for (const char* name : ForwardButtons) {
        if (engine::Button* button = ButtonOn(*screen, name)) {
            // A known button that a shade still covers is waited for, not skipped.
            if (TapObject(button->gameObject(), nullptr)) {
                NoteScreenTap(name);
            }
            return true;
        }
    }
    if (Now() - screenSince_ >= BackKeyAfterSeconds) {
        // An advert offer whose decline never came is taken after all.
        if (engine::Button* offer = ButtonOn(*screen, OfferButtons.front())) {
            if (TapObject(offer->gameObject(), nullptr)) {
                NoteScreenTap(OfferButtons.front());
            }
            return true;
        }
        engine::InputInjector::PressBack();
        screenSince_ = Now();
    }
    return true;  // a screen is up: the game behind it waits too
}

void Autoplayer::NoteScreenTap(std::string_view button) {
    if (button == UiNames::VipAdButton) {
        ++choices_.vipTaken;
    } else if (button == UiNames::DeclineButton) {
        ++choices_.vipDeclined;
    } else if (button == UiNames::MultiplyButton) {
        ++choices_.multiplied;
    } else if (button == ScreensNames::BuyButton1) {
        ++choices_.purchases;
    }
}

std::string Autoplayer::ChoicesLine() const {
    std::ostringstream line;
    line << "autoplay: restarts " << choices_.restarts << ", vip offers taken " << choices_.vipTaken
         << " declined " << choices_.vipDeclined << ", wrong picks " << choices_.wrongPicks
         << ", rewards multiplied " << choices_.multiplied << ", shop purchases "
         << choices_.purchases;
    return line.str();
}

bool Autoplayer::Roll(float chance) {
    return random_.value() < chance;
}

}  // namespace app
