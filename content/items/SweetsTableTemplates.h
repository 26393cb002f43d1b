#pragma once

namespace content {

// Resource name of the candies box the catalogue names; the customer takes it.
inline constexpr const char* CandiesBoxTemplate = "boxes/CandiesBox";

// The sweets and candy-shovel tables and the candies box.
void RegisterSweetsTableTemplates();

}  // namespace content
