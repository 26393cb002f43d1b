#pragma once

#include "framework/ui/IScreen.h"
#include "framework/ui/UiScreenLayout.h"
#include "framework/ui/detail/ScreenSupport.h"

#include "framework/app/IBackButtonPressedEventArgs.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace PlexaTools::UI {

/// The type argument of a screen that takes no parameters or gives no result: callers pass
/// `Nothing{}` and get `std::nullopt`.
struct Nothing {};

/// Base of every full-screen dialog. A screen lives in a scene of its own named exactly like
/// TScreen's short name (`engine::TypeName<TScreen>::Short`), with the screen on a root object,
/// a root canvas group and a canvas. `Show` loads that scene, hands the screen its parameters,
/// and gives the caller the result once the screen has closed and its scene is gone. While
/// enabled, a screen sits in the screen stack and is a back-key handler.
///
/// States: requested, loaded (input locked, `OnLoaded` running), shown (the base `OnLoaded` ran),
/// closing (`ScreenClosing` raised, input locked), unloaded (`ScreenClosed` raised).
template <class TScreen, class TParameters, class TResult>
class UiScreen : public engine::Behaviour, public IScreen {
public:
    using ResultCallback = std::function<void(const std::optional<TResult>&)>;
    using ShownCallback = std::function<void(TScreen&)>;

    // Loads the screen's scene additively, first behind the HUD's transit shade when asked.
    // `transitCallback` runs just before the load starts: inside this call without the shade,
    // once the shade covers the screen with it. `shownCallback` gets the screen when it reports
    // itself opened; `callback` gets the result after the screen's scene has unloaded, or no
    // result when the scene could not be loaded or has no screen. A caller does not ask for a
    // screen type again before the last request's screen has loaded: every pending request of a
    // type takes the first scene of that name to finish loading.
    static void Show(TParameters parameters, ResultCallback callback = {},
                     bool showTransitShadow = false, std::function<void()> transitCallback = {},
                     ShownCallback shownCallback = {}) {
        detail::ScreenRequest request;
        request.sceneName = std::string(engine::TypeName<TScreen>::Short);
        request.showTransitShadow = showTransitShadow;
        request.transitCallback = std::move(transitCallback);
        request.bind = [parameters = std::move(parameters), callback,
                        shownCallback = std::move(shownCallback)](
                           engine::Scene& scene) -> std::function<void()> {
            TScreen* const screen = FindOnRoots(scene);
            if (screen == nullptr) {
                return {};
            }
            return [screen = engine::Ref<TScreen>(screen), parameters, callback, shownCallback] {
                if (TScreen* const opened = screen.get()) {
                    static_cast<UiScreen&>(*opened).Open(parameters, callback, shownCallback);
                }
            };
        };
        request.callBackWithoutResult = [callback] {
            if (callback) {
                callback(std::nullopt);
            }
        };
        detail::RequestScreen(std::move(request));
    }

    // The screen stack's view: the canvas's sorting order and plane distance.
    int Order() const final { return _canvas ? _canvas->sortingOrder() : 0; }
    void SetOrder(int value) final {
        if (engine::Canvas* const canvas = _canvas.get()) {
            canvas->SetSortingOrder(value);
        }
    }
    float PlaneDistance() const final { return _canvas ? _canvas->planeDistance() : 0.0f; }
    void SetPlaneDistance(float value) final {
        if (engine::Canvas* const canvas = _canvas.get()) {
            canvas->SetPlaneDistance(value);
        }
    }

    // Sets no result, which the back-key stack takes as holding the key: an open screen that
    // does not handle the key absorbs it.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& /*args*/) override {}

    // Once, when closing starts.
    engine::Event<TScreen&> ScreenClosing;
    // After the screen's scene has unloaded. Handlers run when the screen is already gone, so
    // they capture what they need, never the screen.
    engine::Event<const std::optional<TResult>&> ScreenClosed;

    bool IsClosingInvoked() const { return _isClosingInvoked; }

    // Authored
    bool ExcludeFromLayout() const { return _excludeFromLayout; }
    // Such a screen keeps its authored order and plane distance and is no back-key handler.
    void SetExcludeFromLayout(bool value) { _excludeFromLayout = value; }
    engine::Canvas* Canvas() const { return _canvas.get(); }
    void SetCanvas(engine::Canvas* value) { _canvas = value; }
    engine::GraphicRaycaster* GraphicRaycaster() const { return _graphicRaycaster.get(); }
    void SetGraphicRaycaster(engine::GraphicRaycaster* value) { _graphicRaycaster = value; }
    engine::CanvasGroup* RootGroup() const { return _rootGroup.get(); }
    void SetRootGroup(engine::CanvasGroup* value) { _rootGroup = value; }
    engine::AudioClip* OpenedSfx() const { return _openedSfx.get(); }
    void SetOpenedSfx(engine::AudioClip* value) { _openedSfx = value; }

    // Takes the canvas and raycaster from this object when unset, renders the canvas through
    // the UI camera, and joins the screen stack. Subclasses call the base first.
    void OnEnable() override {
        if (_canvas.get() == nullptr) {
            _canvas = GetComponent<engine::Canvas>();
        }
        if (_graphicRaycaster.get() == nullptr) {
            _graphicRaycaster = GetComponent<engine::GraphicRaycaster>();
        }
        detail::RenderThroughUiCamera(gameObject(), _canvas.get());
        if (!_excludeFromLayout) {
            UiScreenLayout::AddScreen(*this);
        }
    }

    // Leaves the screen stack; subclasses call the base last.
    void OnDisable() override {
        if (!_excludeFromLayout) {
            UiScreenLayout::RemoveScreen(*this);
        }
    }

protected:
    // Called once after the scene has loaded, with the input locked. A subclass sets itself up,
    // plays its opening animation, then calls this base, which ends the opening: input unlocked,
    // shown callbacks run and cleared, opening sound played.
    virtual void OnLoaded(const TParameters& /*parameters*/) {
        SetInputActive(true);
        if (!_screenShown.empty()) {
            const std::vector<ShownCallback> shown = std::exchange(_screenShown, {});
            for (const ShownCallback& callback : shown) {
                callback(static_cast<TScreen&>(*this));
            }
        }
        if (engine::AudioClip* const clip = _openedSfx.get()) {
            detail::PlayOpenedSfx(gameObject(), *clip);
        }
    }

    // Starts closing (unless a subclass already did), unloads the scene, then raises
    // `ScreenClosed(result)` and frees the assets no longer referenced. A subclass with a
    // closing animation calls `ClosingStarted()` as it starts and this base when it ends. Only
    // the first call closes.
    virtual void Close(std::optional<TResult> result) {
        if (closeRequested_) {
            return;
        }
        closeRequested_ = true;
        ClosingStarted();
        engine::Scene* const scene = gameObject().scene();
        VENDEL_FAIL_COND(scene == nullptr, gameObject().name() + ": the screen is in no scene");
        // The handlers leave with the close: the screen's memory goes with its scene.
        detail::UnloadScreenScene(
            *scene, std::make_unique<ClosedRaise>(std::move(ScreenClosed), std::move(result)));
    }

    // Once per screen: locks the input and raises `ScreenClosing`.
    void ClosingStarted() {
        if (_isClosingInvoked) {
            return;
        }
        _isClosingInvoked = true;
        SetInputActive(false);
        ScreenClosing.Raise(static_cast<TScreen&>(*this));
    }

    // The root group's interactable flag is the screen's input lock.
    void SetInputActive(bool value) {
        detail::SetInputActive(gameObject(), _rootGroup.get(), value);
    }

    // Authored, read by subclasses.
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _rootGroup;

private:
    /// The closed event and the result, kept until the scene has unloaded.
    class ClosedRaise final : public detail::PendingClose {
    public:
        ClosedRaise(engine::Event<const std::optional<TResult>&> closed,
                    std::optional<TResult> result)
            : closed_(std::move(closed)), result_(std::move(result)) {}

        void Finish() override { closed_.Raise(result_); }

    private:
        engine::Event<const std::optional<TResult>&> closed_;
        std::optional<TResult> result_;
    };

    static TScreen* FindOnRoots(const engine::Scene& scene) {
        for (engine::GameObject* root : scene.RootObjects()) {
            if (TScreen* const screen = root->GetComponent<TScreen>()) {
                return screen;
            }
        }
        return nullptr;
    }

    // The loaded scene's screen takes over the request: shown callback, result callback in
    // place of anything subscribed before, input locked, then `OnLoaded`.
    void Open(const TParameters& parameters, const ResultCallback& callback,
              const ShownCallback& shownCallback) {
        if (shownCallback) {
            _screenShown.push_back(shownCallback);
        }
        ScreenClosed.Clear();
        if (callback) {
            ScreenClosed.Subscribe(callback);
        }
        SetInputActive(false);
        OnLoaded(parameters);
    }

    bool _excludeFromLayout = false;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<engine::AudioClip> _openedSfx;

    // Run-time state
    std::vector<ShownCallback> _screenShown;
    bool _isClosingInvoked = false;  // never reset: a screen closes once
    bool closeRequested_ = false;
};

}  // namespace PlexaTools::UI
