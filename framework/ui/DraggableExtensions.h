#pragma once

#include "engine/core/Event.h"
#include "engine/input/PointerEventData.h"

#include <functional>
#include <vector>

namespace PlexaTools {

/// A drag step handler: true asks to cancel the step.
using DragHandler = std::function<bool(engine::PointerEventData&)>;
/// The handlers of one kind of drag event, in subscription order.
using DragHandlers = engine::Event<bool(engine::PointerEventData&)>;

/// Runs drag handlers that may veto a step.
namespace DraggableExtensions {

// Calls every handler in order, also after one has said true; true when any did. Empty: false.
bool Invoke(const std::vector<DragHandler>& delegates, engine::PointerEventData& eventData);
bool Invoke(DragHandlers& delegates, engine::PointerEventData& eventData);

}  // namespace DraggableExtensions

}  // namespace PlexaTools
