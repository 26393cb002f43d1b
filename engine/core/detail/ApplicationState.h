/*
 * Declares internal functions through which the engine drives application-wide state.
 */
#pragma once

#include <vector>

namespace engine::detail {

void RunBeforeFirstScene();
std::vector<bool> TakePendingPauses();
void ResetApplication();

}  // namespace engine::detail
