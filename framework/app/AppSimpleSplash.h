#pragma once

#include "framework/app/AppSimpleSplashOptions.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Image.h"

#include <functional>

namespace PlexaTools {

/// The full-screen picture over the play scene while the game starts: it stays until the
/// publisher SDK is ready and a minimum time has passed, calls the caller's initialisation
/// behind it, then fades out and destroys its object.
class AppSimpleSplash : public engine::Behaviour {
public:
    static constexpr float DefaultMinDuration = 1.2f;
    // Scaled seconds.
    static constexpr float HideDuration = 0.6f;

    // Shows the splash and starts the wait on this component.
    void Show(const AppSimpleSplashOptions& options);
    // The form the game uses: the default minimum and `callback` when the splash starts to hide.
    void Show(std::function<void()> callback);
    void Show(std::function<engine::Routine(const AppSimpleSplashOptions&)> initializationRoutine,
              std::function<void()> callback);

    // Authored; each change updates the view, as the editor does.
    engine::Image* Image() const { return _image.get(); }
    void SetImage(engine::Image* value);
    engine::AspectRatioFitter* Fitter() const { return _fitter.get(); }
    void SetFitter(engine::AspectRatioFitter* value);
    engine::Sprite* Sprite() const { return _sprite.get(); }
    void SetSprite(engine::Sprite* value);

protected:
    // Activates the object and updates the view.
    virtual void DoShowAnimation(const AppSimpleSplashOptions& options);
    // Fades the picture out over HideDuration with InExpo on scaled time, then destroys the
    // object; without an image there is nothing to fade and the object goes at once.
    virtual void DoHideAnimation(const AppSimpleSplashOptions& options);

private:
    // By value: the routine outlives the caller's options.
    engine::Routine WaitForOstrelKitReady(AppSimpleSplashOptions options);
    // The picture covers the screen, cropped rather than letterboxed, and swallows touches.
    void UpdateView();

    engine::Ref<engine::Image> _image;
    engine::Ref<engine::AspectRatioFitter> _fitter;
    engine::Ref<engine::Sprite> _sprite;
};

}  // namespace PlexaTools
