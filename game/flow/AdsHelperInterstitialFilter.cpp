/*
 * Allows interstitials from a level threshold on, whatever the placement; missing settings refuse
 * them. With a threshold of 5, level 5 already passes.
 */
#include "game/flow/AdsHelperInterstitialFilter.h"

#include "game/flow/GameSaveData.h"
#include "game/flow/GameSettings.h"

bool AdsHelperInterstitialFilter::IsInterstitialAllowed(std::string_view) const {
    const GameSaveData& progress = GameSaveData::Instance();
    if (progress.DisableAllAds()) {
        return false;
    }
    const GameSettings* settings = GameSettings::Instance();
    return settings != nullptr && progress.CurrentLevel() >= settings->ShowRateUsAfterLevel();
}
