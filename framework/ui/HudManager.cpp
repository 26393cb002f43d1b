/*
 * Keeps two parallel lists, currency definitions and their counters, and passes shade requests on
 * with a completion callback. Awake checks that the lists have equal length, then hands the
 * control at each index the definition at the same index and a start amount of 0. Both lists must
 * be in place before Awake runs, since their setters store them without initialising anything.
 * Lookups by index share one bounds-checked helper, and a shade request made while no shade is
 * assigned completes at once.
 */
#include "framework/ui/HudManager.h"

#include "framework/ui/CurrencyControl.h"
#include "framework/ui/UiShadow.h"

#include "framework/core/CurrencyDefinition.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <utility>

namespace PlexaTools::UI {
namespace {

// The error covers the index alone: a null entry at a valid index comes back as null without a log
// line. With 3 entries, 0 to 2 pass, while -1 and 3 are logged.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int idx, const char* what) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= list.size()) {
        engine::Log::Error(engine::Format("HUD Manager: no currency {0} at index {1} ({2} set)",
                                          what, idx, list.size()));
        return nullptr;
    }
    return list[static_cast<std::size_t>(idx)].get();
}

}  // namespace

void HudManager::Awake() {
    if (_currencyDefinitions.size() != _currencyControls.size()) {
        engine::Log::Error(
            "HUD Manager: Wrong currencies setup. Each definition should be paired with a "
            "control!");
        // Leaves even the pairs that do match uninitialised, because InitCurrencyControls indexes
        // both lists with one counter and relies on equal lengths.
        return;
    }
    InitCurrencyControls();
}

void HudManager::InitCurrencyControls() {
    for (std::size_t i = 0; i < _currencyControls.size(); ++i) {
        CurrencyControl* const control = _currencyControls[i].get();
        const CurrencyDefinition* const definition = _currencyDefinitions[i].get();
        if (control == nullptr || definition == nullptr) {
            engine::Log::Error(engine::Format("HUD Manager: currency {0} is missing its {1}", i,
                                              control == nullptr ? "control" : "definition"));
            // One incomplete pair is skipped, so the currencies after it still get set up.
            continue;
        }
        control->Init(*definition, 0);
    }
}

void HudManager::ShowTransitShadow(std::function<void()> callback, float delay) {
    UiShadow* const shade = _shadow.get();
    if (shade == nullptr) {
        // Screens wait for the cover before they load; without a shade they go on at once.
        engine::Log::Error(gameObject().name() + ": HUD Manager has no transit shade");
        if (callback) {
            // Runs inside this call with the delay ignored, so whatever the callback uses must be
            // ready before the caller asks for the shade.
            callback();
        }
        return;
    }
    shade->Show(std::move(callback), delay);
}

void HudManager::HideTransitShadow(std::function<void()> callback) {
    UiShadow* const shade = _shadow.get();
    if (shade == nullptr) {
        engine::Log::Error(gameObject().name() + ": HUD Manager has no transit shade");
        if (callback) {
            callback();
        }
        return;
    }
    shade->Hide(std::move(callback));
}

CurrencyDefinition* HudManager::GetCurrencyDefinition(int idx) const {
    return At(_currencyDefinitions, idx, "definition");
}

CurrencyControl* HudManager::GetCurrencyControl(int idx) const {
    return At(_currencyControls, idx, "control");
}

void HudManager::SetCurrencyDefinitions(std::vector<engine::Ref<CurrencyDefinition>> value) {
    _currencyDefinitions = std::move(value);
}

void HudManager::SetCurrencyControls(std::vector<engine::Ref<CurrencyControl>> value) {
    _currencyControls = std::move(value);
}

}  // namespace PlexaTools::UI
