/*
 * Holds one process-wide screen state that the getters read directly. Both setters call Touch
 * before changing it, so the reset to defaults is registered by the time there is something to
 * undo.
 */
#include "engine/render/Screen.h"

#include "engine/core/Engine.h"
#include "engine/core/ErrorMacros.h"

#include <optional>
#include <string>

namespace engine::Screen {

namespace {

const int ScreenKey = 0;

struct State {
    int width = DefaultWidth;
    int height = DefaultHeight;
    std::optional<Rect> safeArea;  // empty: the whole screen
};

State state;

void Touch() {
    detail::EnsureSystem(
        &ScreenKey, detail::Phase::FrameStart, [] {}, [] { state = State{}; });
}

}  // namespace

int width() {
    return state.width;
}

int height() {
    return state.height;
}

Rect safeArea() {
    // Built from the current size on each call: after SetSize(800, 600) it is 0, 0, 800, 600. An
    // area that was set explicitly is not adjusted when the size changes.
    return state.safeArea.value_or(
        Rect{0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height)});
}

void SetSize(int width, int height) {
    VENDEL_FAIL_COND(width < 1 || height < 1,
                     "screen size " + std::to_string(width) + "x" + std::to_string(height));
    Touch();
    state.width = width;
    state.height = height;
}

void SetSafeArea(const Rect& area) {
    Touch();
    state.safeArea = area;
}

}  // namespace engine::Screen
