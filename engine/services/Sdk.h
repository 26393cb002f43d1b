#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/SdkSettings.h"

namespace engine {

/// The publisher SDK stand-in: readiness, remote configuration text, adverts that "play" for a
/// while, a banner flag, analytics as JSON lines and privacy consent. Every report comes from the
/// frame loop on real time, so time scale 0 or a pause never loses one.
class Sdk {
public:
    // Once per engine run, before the first scene; a second call is a programming error.
    static void Init(const SdkSettings& settings);
    // True from the first frame boundary `readyDelay` real seconds after Init.
    static bool IsInitialized();
    // The remote configuration file's text as read at Init, unparsed; "" when there is none.
    static const std::string& RemoteConfigJson();

    // Adverts. Not ready, not available or another advert playing: the end comes on the next
    // frame (not watched). Otherwise it comes `adDuration` real seconds later.
    static bool IsInterstitialAvailable(std::string_view placement);
    static void ShowInterstitial(std::string_view placement, std::function<void()> onEnd);
    static bool IsRewardedAvailable(std::string_view placement);
    static void ShowRewarded(std::string_view placement, std::function<void(bool)> onEnd);
    static void TrackRewardedOffer(std::string_view placement);
    static bool IsAdvertPlaying();

    // Banner: visible while requested, available and ready.
    static void ShowBanner();
    static void HideBanner();
    static bool IsBannerVisible();

    // Analytics: levels and stages.
    static void LevelStart(int level);
    static void LevelComplete(int level, int score);
    static void LevelFail(int level, int score);
    static void ExtraLevelStart();
    static void ExtraLevelComplete(int score);
    static void ExtraLevelFail(int score);
    static void StageStart(std::string_view stage, int number);
    static void StageComplete(std::string_view stage, int number);
    static void StageFail(std::string_view stage, int number);

    // Analytics: events.
    // Custom events carry two whole numbers, written to the line as numbers.
    static void CustomEvent(std::string_view name, int a, int b);
    // A step is named, not numbered.
    static void TutorialStep(std::string_view tutorial, std::string_view step);
    static void ItemEvent(std::string_view name, std::string_view category, int amount,
                          std::string_view currencyKind);
    static void SoftCurrencyIncome(int amount, int balanceBefore, std::string_view placement);
    static void SoftCurrencyOutcome(int amount, int balanceBefore, std::string_view placement);

    // Privacy: nullopt while consent is unknown.
    static std::optional<bool> ConsentApplies();
    static void RevokeConsent();
};

}  // namespace engine
