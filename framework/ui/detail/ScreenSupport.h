#pragma once

// The parts of the screen base that do not depend on its type arguments.

#include <functional>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Canvas;
class CanvasGroup;
class GameObject;
class Scene;
}  // namespace engine

namespace PlexaTools::UI::detail {

/// One `Show` on its way to an open screen, with the typed parts as callables.
struct ScreenRequest {
    std::string sceneName;
    bool showTransitShadow = false;
    std::function<void()> transitCallback;
    // Looks for the screen on a loaded scene's root objects and returns how to open it, or an
    // empty function when no root object carries it.
    std::function<std::function<void()>(engine::Scene&)> bind;
    // Hands the caller no result.
    std::function<void()> callBackWithoutResult;
};

// Behind the HUD's transit shade when asked: runs the transit callback, loads the scene
// additively and opens the screen at the first scene of that name to finish loading. A scene
// without the screen, or one that cannot be loaded, logs one error, hides the shade and calls
// back without a result.
void RequestScreen(ScreenRequest request);

/// The rest of a close, run once the screen's scene has unloaded.
class PendingClose {
public:
    virtual ~PendingClose() = default;
    virtual void Finish() = 0;
};

// Unloads the scene; once that is done, finishes the close, then frees the assets that nothing
// references any more. The close outlives the screen, whose memory goes with its scene.
void UnloadScreenScene(engine::Scene& scene, std::unique_ptr<PendingClose> close);

// Puts the canvas in screen space in front of the UI camera; a missing canvas or UI camera is
// logged and the canvas is left as authored.
void RenderThroughUiCamera(const engine::GameObject& screen, engine::Canvas* canvas);

// The root group's interactable flag; without a group, the warning every screen gives.
void SetInputActive(const engine::GameObject& screen, engine::CanvasGroup* rootGroup, bool value);

// Once, through the sound manager, lowering the music while it plays.
void PlayOpenedSfx(const engine::GameObject& screen, engine::AudioClip& clip);

}  // namespace PlexaTools::UI::detail
