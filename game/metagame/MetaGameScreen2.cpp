/*
 * Decides when the map is due and runs the open screen until it closes. The two static checks read
 * the schedule from the game settings and need no screen instance. Loading wires the buttons; the
 * close button, the back button and CloseForce all end in Close, which takes effect once and
 * finishes from the HUD's transition callback, or at once without a HUD.
 */
#include "game/metagame/MetaGameScreen2.h"

#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"
#include "game/ui/controller/GameManager.h"
#include "game/metagame/data/MetaGameData.h"
#include "game/ui/TutorialController.h"

#include "framework/app/BackButtonPressedEventArgsExtensions.h"
#include "framework/ui/HudManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Find.h"

namespace Quorvi::MetaGame::V2 {

namespace {

struct Schedule {
    int noMetaGameFor = 0;
    int period = 1;
};

// Without settings the constructor defaults hold: due every day, offered from day one.
Schedule ReadSchedule() {
    Schedule schedule;
    if (const GameSettings* settings = GameSettings::Instance()) {
        schedule.noMetaGameFor = settings->NoMetaGameFor();
        schedule.period = settings->MetaGamePeriod();
    }
    return schedule;
}

}  // namespace

// With noMetaGameFor 3 and period 2, days 0 to 2 give false, day 3 is the first due day, day 4
// leaves remainder 1 and is skipped, and day 5 is due again.
bool MetaGameScreen2::IsRequiredToShow(int day) {
    const Schedule schedule = ReadSchedule();
    const int n = schedule.noMetaGameFor;
    if (n >= 1 && day < n) {
        return false;
    }
    if (n >= 1 && day == n) {
        return true;
    }
    // The remainder truncates towards zero; the settings keep the period at 1 or more.
    return (day - n) % schedule.period == 0;
}

bool MetaGameScreen2::IsAvailableToShow() {
    // The period plays no part here: with noMetaGameFor 3, current day 3 gives 2 and fails, while
    // day 4 gives 3 and passes.
    return GameSaveData::Instance().CurrentDay() - 1 >= ReadSchedule().noMetaGameFor;
}

void MetaGameScreen2::OnEnable() {
    UiScreen::OnEnable();
    // Below the HUD; the next screen's order counts from 0 while the map is the top screen.
    SetOrder(0);
    SetPlaneDistance(0.0f);
}

void MetaGameScreen2::OnLoaded(const PlexaTools::UI::Nothing& input) {
    if (PlexaTools::UI::PlexaButton* button = _closeButton.get()) {
        button->onClick.Subscribe(*this, &MetaGameScreen2::OnCloseButtonClicked);
    }
    if (PlexaTools::UI::PlexaButton* button = _storeButton.get()) {
        button->onClick.Subscribe(*this, &MetaGameScreen2::OnStoreButtonClicked);
    }
    if (PlexaTools::UI::PlexaButton* button = _editButton.get()) {
        button->gameObject().SetActive(
            GameSaveData::Instance().MetaGameData().HasPurchasedStages());
    }
    UiScreen::OnLoaded(input);
}

void MetaGameScreen2::OnCloseButtonClicked() {
    Close(std::nullopt);
}

void MetaGameScreen2::OnStoreButtonClicked() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->ShowItemsStoreView();
        return;
    }
    engine::Log::Warning("MetaGameScreen2: no game manager to open the items store");
}

void MetaGameScreen2::CloseForce() {
    Close(std::nullopt);
}

void MetaGameScreen2::Close(Result result) {
    // The flag is never reset, so a second click or back press during the transition cannot start
    // another close or replace the first result.
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    if (TutorialController* tutorial = engine::FindFirst<TutorialController>()) {
        tutorial->HideAll();
    }
    PlexaTools::UI::HudManager* hud = PlexaTools::UI::HudManager::Instance();
    if (hud == nullptr) {
        FinishClose(std::move(result));
        return;
    }
    // The screen may be gone when the callback runs, so it checks a Ref instead of using a raw
    // this.
    const engine::Ref<MetaGameScreen2> self(this);
    hud->ShowTransitShadow(
        [self, result] {
            if (MetaGameScreen2* live = self.get()) {
                live->FinishClose(result);
            }
        },
        0.0f);
}

void MetaGameScreen2::FinishClose(Result result) {
    ClosingStarted();
    // Calls the base directly, because this class's own Close would return at once with _isClosing
    // already set.
    UiScreen::Close(std::move(result));
}

void MetaGameScreen2::OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) {
    // Also taken when there is no root group; the screen then stays open.
    if (!IsInputActive()) {
        PlexaTools::BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    PlexaTools::BackButtonPressedEventArgsExtensions::Hold(args);
    Close(std::nullopt);
}

}  // namespace Quorvi::MetaGame::V2
