#include "content/play/PlayContent.h"

namespace content {

void RegisterPlayContent() {}

void BuildGameScene(engine::Scene& /*scene*/) {}

}  // namespace content
