#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

class ClickTutorial;
class SlideTutorial;
class TutorialRectHoleShade;

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

/// The hint overlay of the play scene: the tapping hand, the sliding hand and the hole shade on
/// one canvas above the gameplay. Hint positions are points of its surface rectangle.
class TutorialController : public engine::Behaviour {
public:
    // The play scene's overlay: the controller's reference, else the first one loaded; null
    // when there is none.
    static TutorialController* Current();

    // Hides the shade and both hands; safe when any of them is missing or already hidden.
    void HideAll();

    engine::Canvas* Canvas() const;
    engine::RectTransform* Surface() const;
    ::TutorialRectHoleShade* RectHoleShade() const;
    ::ClickTutorial* ClickTutorial() const;
    ::SlideTutorial* SlideTutorial() const;

    // Local point of `point` (seen through `srcCamera`) in `dstSurface` as seen through the
    // canvas's camera; the origin when the mapping fails.
    static engine::Vector2 WorldToSurfacePoint(engine::Vector3 point,
                                               const engine::Camera* srcCamera,
                                               const engine::Canvas* canvas,
                                               const engine::RectTransform* dstSurface);
    // A point of the game world, through the game camera. Null surface: the controller's own.
    static engine::Vector2 GameSpaceToSurfacePoint(engine::Vector3 point,
                                                   const engine::RectTransform* surface = nullptr);
    // A point of a HUD element, through the HUD canvas's camera. Null surface: the controller's.
    static engine::Vector2 UiToSurfacePoint(engine::Vector3 point,
                                            const engine::RectTransform* surface = nullptr);

    // Authored
    void SetCanvasRef(engine::Canvas* value);
    void SetRectHoleShade(::TutorialRectHoleShade* value);
    void SetClickTutorial(::ClickTutorial* value);
    void SetSlideTutorial(::SlideTutorial* value);
    void SetSurface(engine::RectTransform* value);

    void Awake() override;

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<::TutorialRectHoleShade> _rectHoleShade;
    engine::Ref<::ClickTutorial> _clickTutorial;
    engine::Ref<::SlideTutorial> _slideTutorial;
    engine::Ref<engine::RectTransform> _surface;
};
