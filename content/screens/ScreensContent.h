#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace content {

// The scenes of the mini shop, options, rate-us, items book and map screens.
void RegisterScreensContent();

void BuildMiniShopScreen(engine::Scene& scene);
void BuildOptionsScreen(engine::Scene& scene);
void BuildRateUsScreen(engine::Scene& scene);
void BuildItemsShopScreen(engine::Scene& scene);
void BuildMetaGameScreen2(engine::Scene& scene);

/// Object names of these screens' buttons and switches, for the autoplayer and the tests.
namespace ScreensNames {
// Shared by the screens that have one
inline constexpr const char* CloseButton = "CloseButton";
// Mini shop: the offer cards' buy buttons are the price and advert buttons of card 1 and 2.
inline constexpr const char* FirstOffer = "Offer1";
inline constexpr const char* SecondOffer = "Offer2";
inline constexpr const char* BuyButton1 = "BuyButton1";
inline constexpr const char* BuyButton2 = "BuyButton2";
inline constexpr const char* AdBuyButton1 = "AdBuyButton1";
inline constexpr const char* AdBuyButton2 = "AdBuyButton2";
inline constexpr const char* NextButton = "NextButton";
// Options
inline constexpr const char* RestartButton = "RestartButton";
inline constexpr const char* GdprButton = "GdprButton";
inline constexpr const char* MusicToggle = "MusicToggle";
inline constexpr const char* SoundToggle = "SoundToggle";
inline constexpr const char* VibrationToggle = "VibrationToggle";
inline constexpr const char* LiquidsToggle = "LiquidsToggle";
// Rate-us
inline constexpr const char* RateButton = "RateButton";
// Items book: tabs are named TabPrefix followed by the tab's index, from 0.
inline constexpr const char* TabPrefix = "Tab";
inline constexpr const char* NoThanksButton = "NoThanksButton";
inline constexpr const char* MultiplyButton = "MultiplyButton";
// Map
inline constexpr const char* StoreButton = "StoreButton";
inline constexpr const char* EditButton = "EditButton";
}  // namespace ScreensNames

}  // namespace content
