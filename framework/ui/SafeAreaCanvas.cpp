/*
 * Fits a panel to the screen's safe area by setting its anchors. Awake finds the panel and applies
 * the area at once, unless the component is set to wait, in which case Start schedules the work
 * one frame later. ApplySafeArea checks its references and the canvas size, then passes plain
 * numbers to CalculateAnchors, which uses no component state.
 */
#include "framework/ui/SafeAreaCanvas.h"

#include "engine/core/Delayed.h"
#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace PlexaTools {

void SafeAreaCanvas::Awake() {
    // Done before ApplySafeArea can run, since that needs a panel.
    if (_safeZoneRectTransform.get() == nullptr) {
        _safeZoneRectTransform = gameObject().GetComponent<engine::RectTransform>();
    }
    if (!_callInStart) {
        ApplySafeArea();
    }
}

void SafeAreaCanvas::Start() {
    if (_callInStart) {
        // The canvas has its final pixel size only after its first update.
        engine::DelayedFrames(
            *this, [this] { ApplySafeArea(); }, 1);
    }
}

void SafeAreaCanvas::ApplySafeArea() {
    engine::Canvas* const canvas = _canvas.get();
    engine::RectTransform* const panel = _safeZoneRectTransform.get();
    VENDEL_FAIL_COND(canvas == nullptr, gameObject().name() + ": SafeAreaCanvas has no canvas");
    VENDEL_FAIL_COND(panel == nullptr, gameObject().name() + ": SafeAreaCanvas has no panel");
    const engine::Rect pixels = canvas->pixelRect();
    // The anchors are divided by this size, so a zero side would give infinite or undefined
    // values.
    VENDEL_FAIL_COND(pixels.width <= 0.0f || pixels.height <= 0.0f,
                     gameObject().name() + ": SafeAreaCanvas's canvas covers no pixels");

    const Anchors anchors = CalculateAnchors(engine::Screen::safeArea(), engine::Screen::width(),
                                             engine::Screen::height(), _negateSafeZoneBy,
                                             engine::Vector2{pixels.width, pixels.height});
    panel->SetAnchorMin(anchors.min);
    panel->SetAnchorMax(anchors.max);
}

SafeAreaCanvas::Anchors SafeAreaCanvas::CalculateAnchors(engine::Rect safeArea, int screenWidth,
                                                         int screenHeight, engine::Vector4 negateBy,
                                                         engine::Vector2 canvasSize) {
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    float left = safeArea.xMin();
    float bottom = safeArea.yMin();
    float right = safeArea.xMax();
    float top = safeArea.yMax();
    // Without an inset the area is the screen and there is nothing to give back.
    if (safeArea.width != width || safeArea.height != height) {
        // Each side moves outwards by its allowance but stops at the screen's edge. On a 1000 by
        // 2000 screen and canvas, a full-width area from y 100 to 1900 with only a top allowance
        // of 40 gets top 1940, so the anchors are (0, 0.05) and (1, 0.97).
        left = std::max(0.0f, left - negateBy.x);
        top = std::min(height, top + negateBy.y);
        right = std::min(width, right + negateBy.z);
        bottom = std::max(0.0f, bottom - negateBy.w);
    }
    return Anchors{
        engine::Vector2{left / canvasSize.x, bottom / canvasSize.y},
        engine::Vector2{right / canvasSize.x, top / canvasSize.y},
    };
}

}  // namespace PlexaTools
