#pragma once

namespace content {

// Registers the till: its table with the money generators, the till box and the display.
void RegisterCashBoxTemplate();

}  // namespace content
