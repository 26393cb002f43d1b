#include "content/items/ItemsContent.h"

namespace content {

void RegisterItemsContent() {}

std::vector<engine::Ref<Table>> LoadTableTemplates() {
    return {};
}

}  // namespace content
