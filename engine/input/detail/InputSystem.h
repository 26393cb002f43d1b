#pragma once

namespace engine::detail {

// Plugs input and the event system into the frame; every entry point of the facility calls it.
void EnsureInputSystem();

}  // namespace engine::detail
