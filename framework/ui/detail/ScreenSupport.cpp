/*
 * Carries screens from a request to an open scene and from a close to an unloaded one. Every
 * request and close waits in a map under a ticket, and the engine and HUD callbacks capture only
 * that ticket, so a callback that arrives after its entry has gone finds nothing and does nothing.
 * A request passes through the optional shade and the transit callback to an additive load, and is
 * then settled either by the scene-loaded event or by the load's failure. The remaining functions
 * set up a screen's canvas, input and opening sound, and log instead of failing when something
 * they need is absent.
 */
#include "framework/ui/detail/ScreenSupport.h"

#include "framework/ui/HudManager.h"
#include "framework/ui/UiCamera.h"

#include "libs/sound/SoundTovikger.h"

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

#include <cstdint>
#include <map>
#include <utility>

namespace PlexaTools::UI::detail {
namespace {

// `subscription` is filled in only when the load starts; `shadeShown` tells whoever settles the
// request that the shade has to be hidden again.
struct PendingRequest {
    ScreenRequest request;
    bool shadeShown = false;
    engine::SubscriptionId subscription;
};

struct ScreensState {
    std::map<std::uint64_t, PendingRequest> requests;
    std::map<std::uint64_t, std::unique_ptr<PendingClose>> closes;
};

bool screensHooked = false;  // the clear is due at this engine run's shutdown
ScreensState screens;
// Never reset: a ticket from an earlier engine run must not match one of a later run.
std::uint64_t nextTicket = 1;

// The first use in an engine run registers the shutdown clear. The handler also resets the flag,
// so the next run registers its own.
ScreensState& State() {
    if (!screensHooked) {
        screensHooked = true;
        engine::Engine::OnShutdown([] {
            screens.requests.clear();
            screens.closes.clear();
            screensHooked = false;
        });
    }
    return screens;
}

void HideShade() {
    // The shade belongs to the HUD; once that is gone there is no shade left to hide.
    if (HudManager* const hud = HudManager::Instance()) {
        hud->HideTransitShadow({});
    }
}

// Takes a request out of the pending list and stops it listening; false once it was settled.
bool Take(std::uint64_t ticket, PendingRequest& out) {
    ScreensState& state = State();
    const auto it = state.requests.find(ticket);
    if (it == state.requests.end()) {
        return false;
    }
    // Moved out before the erase, which destroys the entry; the subscription is then read from the
    // caller's copy.
    out = std::move(it->second);
    state.requests.erase(it);
    engine::Scenes::sceneLoaded().Unsubscribe(out.subscription);
    return true;
}

void Fail(PendingRequest& taken) {
    if (taken.shadeShown) {
        HideShade();
    }
    if (taken.request.callBackWithoutResult) {
        taken.request.callBackWithoutResult();
    }
}

// Every waiting request hears of every loaded scene, so one with another name leaves the request
// waiting.
void OnSceneLoaded(std::uint64_t ticket, engine::Scene& scene) {
    ScreensState& state = State();
    const auto it = state.requests.find(ticket);
    if (it == state.requests.end() || it->second.request.sceneName != scene.name()) {
        return;
    }
    // Settled before any callable runs, because those may request further screens; the load's own
    // completion then finds no entry under this ticket.
    PendingRequest taken;
    Take(ticket, taken);
    const std::function<void()> open = taken.request.bind(scene);
    if (!open) {
        engine::Log::Error(taken.request.sceneName +
                           ": no root object of the loaded scene carries the screen");
        Fail(taken);
        return;
    }
    if (taken.shadeShown) {
        // Not awaited: the screen opens while the shade fades away.
        HideShade();
    }
    open();
}

void OnLoadDone(std::uint64_t ticket, const engine::Scene* scene) {
    PendingRequest taken;
    // A loaded scene was settled at its notification; only a failed load is left here, and the
    // engine has already logged it.
    if (scene != nullptr || !Take(ticket, taken)) {
        return;
    }
    Fail(taken);
}

// Runs straight from the request or later from the shade's callback, when a shutdown may already
// have cleared the entry.
void StartLoad(std::uint64_t ticket) {
    ScreensState& state = State();
    auto it = state.requests.find(ticket);
    if (it == state.requests.end()) {
        return;
    }
    // A copy, so that the callable stays alive even if its entry is erased while it runs.
    if (const std::function<void()> transit = it->second.request.transitCallback) {
        transit();
        // The callback may open or settle other screens; look this request up again.
        it = state.requests.find(ticket);
        if (it == state.requests.end()) {
            return;
        }
    }
    // Subscribed before the load starts, so that the notification cannot be missed however soon
    // the scene arrives.
    it->second.subscription = engine::Scenes::sceneLoaded().Subscribe(
        [ticket](engine::Scene& scene) { OnSceneLoaded(ticket, scene); });
    engine::Scenes::LoadAdditive(it->second.request.sceneName,
                                 [ticket](engine::Scene* scene) { OnLoadDone(ticket, scene); });
}

}  // namespace

void RequestScreen(ScreenRequest request) {
    ScreensState& state = State();
    const std::uint64_t ticket = nextTicket++;
    // Both values are read here because the request is moved into the pending entry below.
    const bool withShade = request.showTransitShadow;
    const std::string sceneName = request.sceneName;
    PendingRequest pending;
    pending.request = std::move(request);
    state.requests.emplace(ticket, std::move(pending));
    if (!withShade) {
        StartLoad(ticket);
        return;
    }
    HudManager* const hud = HudManager::Instance();
    if (hud == nullptr) {
        engine::Log::Error(sceneName + ": no HUD to show the transit shade; loading without it");
        StartLoad(ticket);
        return;
    }
    // Set before the shade is asked for: the callback might run at once, and the load it starts
    // must already know that there is a shade to hide.
    state.requests.at(ticket).shadeShown = true;
    hud->ShowTransitShadow([ticket] { StartLoad(ticket); }, 0.0f);
}

// The map owns the close while the scene unloads. If the engine shuts down first, the close is
// destroyed without being finished.
void UnloadScreenScene(engine::Scene& scene, std::unique_ptr<PendingClose> close) {
    const std::uint64_t ticket = nextTicket++;
    State().closes.emplace(ticket, std::move(close));
    engine::Scenes::UnloadAsync(scene, [ticket] {
        ScreensState& state = State();
        const auto it = state.closes.find(ticket);
        if (it == state.closes.end()) {
            return;
        }
        // Taken out of the map first, so that finishing may start another close without disturbing
        // this one. The unused assets go last, once the finished close has had its chance to drop
        // references.
        const std::unique_ptr<PendingClose> finishing = std::move(it->second);
        state.closes.erase(it);
        finishing->Finish();
        engine::Resources::UnloadUnused();
    });
}

void RenderThroughUiCamera(const engine::GameObject& screen, engine::Canvas* canvas) {
    if (canvas == nullptr) {
        engine::Log::Error(screen.name() + ": the screen has no canvas");
        return;
    }
    // Both the canvas and the camera are checked before the first change, so a failure never
    // leaves the canvas half switched.
    const UiCamera* const uiCamera = UiCamera::Instance();
    engine::Camera* const camera = uiCamera != nullptr ? uiCamera->Camera() : nullptr;
    if (camera == nullptr) {
        engine::Log::Error(screen.name() + ": no UI camera to render the screen through");
        return;
    }
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
}

void SetInputActive(const engine::GameObject& screen, engine::CanvasGroup* rootGroup, bool value) {
    if (rootGroup == nullptr) {
        engine::Log::Warning(screen.name() + " doesn't have Root Group! PLease, fix!");
        return;
    }
    rootGroup->SetInteractable(value);
}

void PlayOpenedSfx(const engine::GameObject& screen, engine::AudioClip& clip) {
    Tovik::SoundTovikger::SoundTovikger* const sound =
        Tovik::SoundTovikger::SoundTovikger::Instance();
    if (sound == nullptr) {
        engine::Log::Warning(screen.name() + ": no sound manager for the opening sound");
        return;
    }
    sound->PlaySfx(&clip, Tovik::SoundTovikger::SoundTovikger::DuckType::MusicOnly);
}

}  // namespace PlexaTools::UI::detail
