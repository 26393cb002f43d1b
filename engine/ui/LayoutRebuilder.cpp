/*
 * Passes an on-demand layout request straight to detail::RebuildLayout; marking a rect does no
 * work.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/detail/CanvasUpdate.h"

namespace engine::LayoutRebuilder {

void ForceRebuildLayoutImmediate(RectTransform& rect) {
    detail::RebuildLayout(rect);
}

void MarkLayoutForRebuild(RectTransform& /*rect*/) {}

}  // namespace engine::LayoutRebuilder
