#pragma once

#include "framework/ui/IScreen.h"

#include <vector>

namespace PlexaTools::UI {

/// The stack of open screens: each newly enabled screen sorts above every open one, one step
/// further along the plane-distance axis, and becomes the top back-key handler.
class UiScreenLayout {
public:
    UiScreenLayout() = delete;

    static constexpr int DefaultOrderStart = 0;
    static constexpr float DefaultUiPlaneStart = -50.0f;
    static constexpr float DefaultUiPlaneDistance = -1.0f;

    // The order the first screen sorts above; the game puts its HUD canvas's order here.
    static int OrderStart();
    static void SetOrderStart(int value);
    // The plane distance of the first screen.
    static float UiPlaneStart();
    static void SetUiPlaneStart(float value);
    // The step between screens' plane distances.
    static float UiPlaneDistance();
    static void SetUiPlaneDistance(float value);

    // The open screens, oldest first.
    static std::vector<IScreen*> Screens();

    // Order = the highest open order + 1, plane distance from how far that order is above
    // OrderStart; then the screen goes on top of the back-key stack.
    static void AddScreen(IScreen& screen);
    // Takes out the screen's first entry and its back-key entry; the others keep their places.
    static void RemoveScreen(IScreen& screen);

    // The oldest open screen that is a T, or null.
    template <class T>
    static T* FindScreen() {
        for (IScreen* screen : Screens()) {
            if (T* const found = dynamic_cast<T*>(screen)) {
                return found;
            }
        }
        return nullptr;
    }

private:
    // The highest order among open screens; OrderStart when none is open. It reads each
    // screen's current order, so a screen that re-sorts itself moves the base for the next.
    static int GetMaxOrder();
};

}  // namespace PlexaTools::UI
