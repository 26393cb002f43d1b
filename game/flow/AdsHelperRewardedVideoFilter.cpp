/*
 * Refuses every rewarded placement while the save disables all adverts.
 */
#include "game/flow/AdsHelperRewardedVideoFilter.h"

#include "game/flow/GameSaveData.h"

bool AdsHelperRewardedVideoFilter::IsRewardedVideoAllowed(std::string_view) const {
    return !GameSaveData::Instance().DisableAllAds();
}
