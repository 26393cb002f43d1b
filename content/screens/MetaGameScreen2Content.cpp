/*
 * Builds the map screen: a flat green backdrop over the whole root, a title and three buttons,
 * which are handed to the screen component. The component comes first, since its object is the
 * root that the rest hangs on.
 */
#include "content/screens/ScreensContent.h"
#include "content/screens/ScreensKit.h"

#include "game/metagame/MetaGameScreen2.h"

namespace content {

namespace {

// Localization keys, looked up through Word during the build.
constexpr const char* MapTitleKey = "my_town";
constexpr const char* EditKey = "edit";

}  // namespace

void BuildMetaGameScreen2(engine::Scene& /*scene*/) {
    using namespace screens;
    auto& screen = Screen<Quorvi::MetaGame::V2::MetaGameScreen2>("MetaGameScreen2");
    engine::GameObject& root = screen.gameObject();
    // The map's own backdrop until the map scene comes in.
    ui::Stretched(root, "MapBack")
        .AddComponent<engine::Image>()
        .SetColor({0.45f, 0.70f, 0.45f, 1.0f});
    ui::Label(root, "Title", {{0.5f, 1.0f}, {0.0f, -200.0f}, {900.0f, 140.0f}}, Word(MapTitleKey),
              90)
        .SetColor(White);

    // The three buttons stand in one row, centred 200 units above the bottom edge: close 150 in
    // from the right, store 150 in from the left and edit in the middle.
    screen.SetCloseButton(&LabelledButton(root, ScreensNames::CloseButton,
                                          {{1.0f, 0.0f}, {-150.0f, 200.0f}, {190.0f, 190.0f}},
                                          ui::ButtonBlue, "X"));
    // Made with an empty label, so it shows a plain blue face without a caption.
    screen.SetStoreButton(&LabelledButton(root, ScreensNames::StoreButton,
                                          {{0.0f, 0.0f}, {150.0f, 200.0f}, {190.0f, 190.0f}},
                                          ui::ButtonBlue, ""));
    screen.SetEditButton(&LabelledButton(root, ScreensNames::EditButton,
                                         {{0.5f, 0.0f}, {0.0f, 200.0f}, {300.0f, 150.0f}},
                                         ui::ButtonOrangeSide, Word(EditKey)));
}

}  // namespace content
