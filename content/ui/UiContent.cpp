#include "content/ui/UiContent.h"

namespace content {

void RegisterUiContent() {}

void BuildHud(engine::Scene& /*scene*/) {}

}  // namespace content
