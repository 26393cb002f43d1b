#include "game/ui/ContainerCounterVariousBackground.h"

#include "engine/core/ErrorMacros.h"
#include "engine/core/GameObject.h"

void ContainerCounterVariousBackground::InitWith(int counterOrder) {
    engine::Image* image = _backgroundImage.get();
    VENDEL_FAIL_COND(image == nullptr, gameObject().name() + ": no background image");
    // At least one sprite is an authoring rule; an empty list must not divide by zero.
    VENDEL_FAIL_COND(_backgrounds.empty(), gameObject().name() + ": no background sprites");
    const int count = static_cast<int>(_backgrounds.size());
    const int index = counterOrder < 0 ? 0 : counterOrder % count;
    image->SetSprite(_backgrounds[static_cast<std::size_t>(index)].get());
    image->SetNativeSize();
}
