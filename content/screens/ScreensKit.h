#pragma once

// What the screens of this folder are built from, on top of the UI kit.

#include "content/ui/UiKit.h"

#include "framework/ui/PlexaButton.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace PlexaTools::UI {
class PlexaToggle;
class RewardedVideoPlexaButtonModule;
}  // namespace PlexaTools::UI

namespace content::screens {

inline constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color Gold{1.0f, 0.84f, 0.2f, 1.0f};
inline constexpr engine::Color ShadeBlack{0.0f, 0.0f, 0.0f, 0.65f};

inline std::string Word(const char* key) {
    return engine::Localization::Get(key);
}

// The screen's component on its root, with the root group as its input lock.
template <class T>
T& Screen(const std::string& name) {
    engine::GameObject& root = ui::ScreenRoot(name);
    T& screen = root.AddComponent<T>();
    screen.SetRootGroup(root.GetComponent<engine::CanvasGroup>());
    return screen;
}

// A full-screen shade that also keeps touches off whatever lies below.
engine::Image& ShadeImage(engine::GameObject& root);
engine::CanvasGroup& ShadeGroup(engine::GameObject& root);

// A framework button with a white label over its face.
PlexaTools::UI::PlexaButton& LabelledButton(engine::GameObject& parent, const std::string& name,
                                            const ui::Placement& placement, engine::Color color,
                                            const std::string& text,
                                            engine::Text** label = nullptr);
// A button that plays a rewarded advert, with its ready and loading views.
PlexaTools::UI::RewardedVideoPlexaButtonModule& AdvertButton(engine::GameObject& parent,
                                                             const std::string& name,
                                                             const ui::Placement& placement,
                                                             const std::string& text);
// An on/off switch: a back, a knob sliding between the ends and a caption on the left.
PlexaTools::UI::PlexaToggle& Switch(engine::GameObject& parent, const std::string& name,
                                    const ui::Placement& placement, const std::string& caption);

}  // namespace content::screens
