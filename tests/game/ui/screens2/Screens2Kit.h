#pragma once

// Shared by the tests of the mini shop, options, rate-us, items book and map screens: the
// screens as the game's content builds them, found again by their objects' names.

#include "tests/game/ui/ScreenTestKit.h"

#include "content/screens/ScreensContent.h"

#include "framework/app/BackButtonPressedEventResult.h"
#include "framework/ui/UiScreenLayout.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

#include <string>

namespace screens2_test {

using screens_test::Active;
using screens_test::BackPress;
using screens_test::Frame;

class Screens2Fixture : public screens_test::ScreenFixture {
protected:
    void RegisterScenes() override { content::RegisterScreensContent(); }

    // The first loaded component of that type on an object of that name, inactive ones too.
    template <class T>
    static T* Named(const std::string& name) {
        for (T* component : engine::FindAll<T>(true)) {
            if (component->gameObject().name() == name) {
                return component;
            }
        }
        return nullptr;
    }

    // The same, below an object named `ancestor`.
    template <class T>
    static T* Named(const std::string& name, const std::string& ancestor) {
        for (T* component : engine::FindAll<T>(true)) {
            if (component->gameObject().name() != name) {
                continue;
            }
            for (const engine::Transform* up = component->transform().parent(); up != nullptr;
                 up = up->parent()) {
                if (up->gameObject().name() == ancestor) {
                    return component;
                }
            }
        }
        return nullptr;
    }

    template <class T>
    static T* Current() {
        return PlexaTools::UI::UiScreenLayout::FindScreen<T>();
    }

    // A back-key press handed to the screen; the answer it gave.
    template <class T>
    static PlexaTools::BackButtonPressedEventResult PressBack(T& screen) {
        BackPress press;
        screen.OnBackButtonPressed(press);
        return press.Result();
    }
};

}  // namespace screens2_test
