#pragma once

namespace content {

// Registers the order box, the customer's bag and the order tray.
void RegisterBoxTemplates();

}  // namespace content
