#include "content/tutorial/TutorialContent.h"

namespace content {

engine::Ref<TutorialController> BuildTutorialOverlay(engine::Scene& /*scene*/) {
    return {};
}

}  // namespace content
