/*
 * Makes the pieces that the screen builders share: shades, labelled buttons, advert buttons and
 * switches. The functions build on one another: ShadeGroup adds a group to what ShadeImage makes,
 * and AdvertButton adds a module and two icons to a LabelledButton. Each returns the component
 * that the builder hands on to its screen.
 */
#include "content/screens/ScreensKit.h"

#include "framework/ui/PlexaToggle.h"
#include "framework/ui/RewardedVideoPlexaButtonModule.h"

namespace content::screens {

namespace {

constexpr engine::Color SwitchOn{0.30f, 0.78f, 0.35f, 1.0f};
constexpr engine::Color SwitchOff{0.75f, 0.30f, 0.30f, 1.0f};
// The back is 180 wide and the knob 80, so at 45 the knob's edge reaches 85 of the 90 available,
// leaving a margin of 5.
constexpr float KnobTravel = 45.0f;  // canvas units either side of the middle

}  // namespace

engine::Image& ShadeImage(engine::GameObject& root) {
    engine::GameObject& shade = ui::Stretched(root, "Shade");
    engine::Image& image = shade.AddComponent<engine::Image>();
    image.SetColor(ShadeBlack);
    return image;
}

// The group goes on the shade's own object, so fading it leaves the rest of the screen alone.
engine::CanvasGroup& ShadeGroup(engine::GameObject& root) {
    engine::Image& image = ShadeImage(root);
    return image.gameObject().AddComponent<engine::CanvasGroup>();
}

PlexaTools::UI::PlexaButton& LabelledButton(engine::GameObject& parent, const std::string& name,
                                            const ui::Placement& placement, engine::Color color,
                                            const std::string& text, engine::Text** label) {
    PlexaTools::UI::PlexaButton& button = ui::Button(parent, name, placement, color);
    // The label is as large as the button and centred on it, so long captions have the whole face
    // to fit in.
    engine::Text& made =
        ui::Label(button.gameObject(), "Label", {{0.5f, 0.5f}, {}, placement.size}, text, 52);
    made.SetColor(White);
    // The label is optional: callers that won't change the text later leave the pointer null.
    if (label != nullptr) {
        *label = &made;
    }
    return button;
}

PlexaTools::UI::RewardedVideoPlexaButtonModule& AdvertButton(engine::GameObject& parent,
                                                             const std::string& name,
                                                             const ui::Placement& placement,
                                                             const std::string& text) {
    PlexaTools::UI::PlexaButton& button =
        LabelledButton(parent, name, placement, ui::ButtonOrangeSide, text);
    auto& module =
        button.gameObject().AddComponent<PlexaTools::UI::RewardedVideoPlexaButtonModule>();
    module.SetButton(&button);
    // The ready and loading icons share one spot at the button's left end. Both are made active
    // here, and the module gets their objects so that it can switch between them.
    engine::Image& ready = ui::Picture(button.gameObject(), "AdIcon",
                                       {{0.0f, 0.5f}, {50.0f, 0.0f}, {60.0f, 60.0f}}, White);
    engine::Image& loading = ui::Picture(button.gameObject(), "Loading",
                                         {{0.0f, 0.5f}, {50.0f, 0.0f}, {60.0f, 60.0f}}, Gold);
    module.SetAdsReadyView(&ready.gameObject());
    module.SetAdsLoadingView(&loading.gameObject());
    return module;
}

PlexaTools::UI::PlexaToggle& Switch(engine::GameObject& parent, const std::string& name,
                                    const ui::Placement& placement, const std::string& caption) {
    engine::GameObject& row = ui::Rect(parent, name, placement);
    // The caption takes the left 60 percent of the row: 720 wide gives a centre at 216 and a width
    // of 432, so it ends at 432. The back then spans 520 to 700, clear of it.
    engine::Text& label = ui::Label(row, "Caption",
                                    {{0.0f, 0.5f},
                                     {placement.size.x * 0.3f, 0.0f},
                                     {placement.size.x * 0.6f, placement.size.y}},
                                    caption, 48);
    label.SetColor(ui::TextColor);
    engine::GameObject& back =
        ui::Rect(row, "Back", {{1.0f, 0.5f}, {-110.0f, 0.0f}, {180.0f, 90.0f}});
    engine::Image& backImage = back.AddComponent<engine::Image>();
    engine::Image& knob =
        ui::Picture(back, "Knob", {{0.5f, 0.5f}, {KnobTravel, 0.0f}, {80.0f, 80.0f}}, White);
    auto& toggle = row.AddComponent<PlexaTools::UI::PlexaToggle>();
    // Comes before the setters, so that it can't undo the wiring that follows.
    toggle.Reset();
    // The back's image has two roles: the toggle's target graphic and the part given to SetBack.
    toggle.SetTargetGraphic(&backImage);
    toggle.SetSwitch(&knob);
    toggle.SetBack(&backImage);
    toggle.SetLabel(&label);
    // The two states mirror each other about the middle of the back. The knob was made at the on
    // end, matching this one.
    toggle.SetOnState(SwitchOn, {KnobTravel, 0.0f, 0.0f});
    toggle.SetOffState(SwitchOff, {-KnobTravel, 0.0f, 0.0f});
    return toggle;
}

}  // namespace content::screens
