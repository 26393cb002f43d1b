/*
 * Builds the options screen: a shade, a panel with a column of title, switches and buttons, and a
 * close button in the corner. The panel's vertical layout places its children, so the order in
 * which they are made is their order from top to bottom. The screen component is handed the layout
 * groups and the fitter as well as the controls.
 */
#include "content/screens/ScreensContent.h"
#include "content/screens/ScreensKit.h"

#include "game/ui/OptionsScreen.h"

#include "framework/ui/PlexaToggle.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace content {

namespace {

// Localization keys, looked up through Word during the build. The vibration switch takes its key
// from OptionsScreen instead.
constexpr const char* OptionsKey = "options";
constexpr const char* MusicKey = "music";
constexpr const char* SoundKey = "sound";
constexpr const char* LiquidsKey = "realistic_liquids";
constexpr const char* RestartKey = "restart";
constexpr const char* PrivacyKey = "privacy";

}  // namespace

void BuildOptionsScreen(engine::Scene& /*scene*/) {
    using namespace screens;
    auto& screen = Screen<OptionsScreen>("OptionsScreen");
    engine::GameObject& root = screen.gameObject();
    screen.SetShade(&ShadeImage(root));

    engine::GameObject& panel = ui::Rect(root, "Panel", {{0.5f, 0.5f}, {}, {860.0f, 1200.0f}});
    engine::Image& back = panel.AddComponent<engine::Image>();
    back.SetColor(ui::PanelColor);
    screen.SetBack(&back);
    auto& content = panel.AddComponent<engine::VerticalLayoutGroup>();
    content.SetSpacing(24.0f);
    content.SetChildAlignment(engine::TextAnchor::UpperCenter);
    screen.SetContentGroup(&content);
    // Sets the panel's height from what the layout group on the same object asks for, so the 1200
    // given above is just a starting value.
    auto& fitter = panel.AddComponent<engine::ContentSizeFitter>();
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    screen.SetContentFitter(&fitter);

    engine::Text& title =
        ui::Label(panel, "Title", {{0.5f, 0.5f}, {}, {760.0f, 140.0f}}, Word(OptionsKey), 80);
    title.SetColor(ui::TextColor);
    screen.SetTitle(&title);

    // One placement for all four switches: the layout sets where each row goes, so the position
    // stays zero and the size is what counts.
    const ui::Placement row{{0.5f, 0.5f}, {}, {720.0f, 120.0f}};
    screen.SetBgmToggle(&Switch(panel, ScreensNames::MusicToggle, row, Word(MusicKey)));
    screen.SetSfxToggle(&Switch(panel, ScreensNames::SoundToggle, row, Word(SoundKey)));
    screen.SetHapticToggle(
        &Switch(panel, ScreensNames::VibrationToggle, row, Word(OptionsScreen::VibrationKey)));
    screen.SetLiquidsToggle(&Switch(panel, ScreensNames::LiquidsToggle, row, Word(LiquidsKey)));

    // A row inside the column: the panel's layout places it as one child, and its own horizontal
    // layout centres what is in it.
    engine::GameObject& buttons = ui::Rect(panel, "Buttons", {{0.5f, 0.5f}, {}, {720.0f, 140.0f}});
    auto& buttonsGroup = buttons.AddComponent<engine::HorizontalLayoutGroup>();
    buttonsGroup.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    screen.SetButtonsGroup(&buttonsGroup);
    screen.SetRestartButton(&LabelledButton(buttons, ScreensNames::RestartButton,
                                            {{0.5f, 0.5f}, {}, {480.0f, 130.0f}},
                                            ui::ButtonOrangeSide, Word(RestartKey)));
    // A child of the panel, not of the button row, so it gets a line of its own below the restart
    // button.
    screen.SetGdprButton(&LabelledButton(panel, ScreensNames::GdprButton,
                                         {{0.5f, 0.5f}, {}, {480.0f, 110.0f}}, ui::ButtonBlue,
                                         Word(PrivacyKey)));

    // Made empty; the screen component receives the text object to write to.
    engine::Text& version =
        ui::Label(panel, "Version", {{0.5f, 0.5f}, {}, {720.0f, 60.0f}}, "", 36);
    version.SetColor(ui::TextColor);
    screen.SetVersion(&version);

    // Hangs on the root, outside the panel's layout, so its corner placement holds whatever height
    // the panel takes.
    screen.SetCloseButton(&LabelledButton(root, ScreensNames::CloseButton,
                                          {{1.0f, 1.0f}, {-120.0f, -160.0f}, {130.0f, 130.0f}},
                                          ui::ButtonBlue, "X"));
}

}  // namespace content
