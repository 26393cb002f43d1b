#pragma once

namespace content {

// The sorting table with its two-, three- and four-box layouts, and the insects that may crawl
// on it.
void RegisterSortingTableTemplate();

}  // namespace content
