#pragma once

// The game's HUD with just its money counter, for screens that lift the counter while open.

#include "tests/game/ui/ScreenTestKit.h"

#include "game/ui/VendelHudManager.h"

#include "framework/core/CurrencyDefinition.h"
#include "framework/ui/CurrencyControl.h"
#include "framework/ui/UiIntTextValue.h"

#include "engine/core/Assets.h"
#include "engine/ui/Canvas.h"

namespace screens_test {

// The money counter's own canvas; its sorting order tells whether it is on top.
inline engine::Canvas& MakeHudMoneyCounter() {
    engine::GameObject& hud = *engine::GameObject::Create("Hud");
    hud.SetActive(false);
    hud.AddComponent<engine::RectTransform>();
    VendelHudManager& manager = hud.AddComponent<VendelHudManager>();
    engine::GameObject& money = MakeChild("Money", hud.transform());
    engine::Canvas& canvas = money.AddComponent<engine::Canvas>();
    PlexaTools::UI::UiIntTextValue& value = money.AddComponent<PlexaTools::UI::UiIntTextValue>();
    value.SetText(&MakeText("Amount", money.transform()));
    PlexaTools::UI::CurrencyControl& control =
        money.AddComponent<PlexaTools::UI::CurrencyControl>();
    control.SetChildCanvas(&canvas);
    control.SetValueText(&value);
    manager.SetCurrencyControls({engine::Ref<PlexaTools::UI::CurrencyControl>(&control)});
    manager.SetCurrencyDefinitions({engine::Ref<PlexaTools::CurrencyDefinition>(
        &engine::Assets::Create<PlexaTools::CurrencyDefinition>("Bucks", ""))});
    hud.SetActive(true);
    control.SetOnTop(false);
    return canvas;
}

}  // namespace screens_test
