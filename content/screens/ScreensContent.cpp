#include "content/screens/ScreensContent.h"

namespace content {

void RegisterScreensContent() {}

}  // namespace content
