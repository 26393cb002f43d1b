/*
 * Runs the four content registrations one after another: items, then UI, then screens, then play.
 */
#include "content/Content.h"

#include "content/items/ItemsContent.h"
#include "content/play/PlayContent.h"
#include "content/screens/ScreensContent.h"
#include "content/ui/UiContent.h"

namespace content {

void RegisterAll() {
    RegisterItemsContent();
    RegisterUiContent();
    RegisterScreensContent();
    RegisterPlayContent();
}

}  // namespace content
