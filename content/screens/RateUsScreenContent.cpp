/*
 * Builds the rate-us screen: a shade, a logo, a row of stars, a text, and the rate and close
 * buttons, each handed to the screen component. The stars are plain pictures under one group; the
 * screen gets the group and not the single stars.
 */
#include "content/screens/ScreensContent.h"
#include "content/screens/ScreensKit.h"

#include "game/ui/RateUsScreen.h"

namespace content {

namespace {

constexpr const char* RateTextKey = "rate_us_text";
constexpr const char* RateKey = "rate";
constexpr int Stars = 5;

}  // namespace

void BuildRateUsScreen(engine::Scene& /*scene*/) {
    using namespace screens;
    auto& screen = Screen<RateUsScreen>("RateUsScreen");
    engine::GameObject& root = screen.gameObject();
    // The shade's group serves as the screen's back, so shade and back are one object.
    screen.SetBack(&ShadeGroup(root));

    screen.SetLogo(
        &ui::Picture(root, "Logo", {{0.5f, 0.5f}, {0.0f, 480.0f}, {520.0f, 320.0f}}, Gold));
    engine::GameObject& stars =
        ui::Rect(root, "Stars", {{0.5f, 0.5f}, {0.0f, 180.0f}, {800.0f, 150.0f}});
    screen.SetStarGroup(&stars.AddComponent<engine::CanvasGroup>());
    for (int i = 0; i < Stars; ++i) {
        // Centres the row on its parent: with five stars the middle index is 2, so star 0 is at
        // -300, star 2 at 0 and star 4 at 300. Stars 130 wide and 150 apart leave gaps of 20.
        const float x = (static_cast<float>(i) - (Stars - 1) * 0.5f) * 150.0f;
        ui::Picture(stars, "Star" + std::to_string(i), {{0.5f, 0.5f}, {x, 0.0f}, {130.0f, 130.0f}},
                    Gold);
    }
    engine::Text& text = ui::Label(root, "Text", {{0.5f, 0.5f}, {0.0f, -60.0f}, {860.0f, 240.0f}},
                                   Word(RateTextKey), 56);
    text.SetColor(White);
    screen.SetText(&text);

    screen.SetRateButton(&LabelledButton(root, ScreensNames::RateButton,
                                         {{0.5f, 0.0f}, {0.0f, 520.0f}, {560.0f, 170.0f}},
                                         ui::ButtonGreenSide, Word(RateKey)));
    screen.SetCloseButton(&LabelledButton(root, ScreensNames::CloseButton,
                                          {{1.0f, 1.0f}, {-120.0f, -160.0f}, {130.0f, 130.0f}},
                                          ui::ButtonBlue, "X"));
}

}  // namespace content
