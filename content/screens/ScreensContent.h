#pragma once

namespace content {

void RegisterScreensContent();

}  // namespace content
