#pragma once

#include "game/ui/ContainerCounterContentBase.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

/// The liquid picture of a drink counter, taken from the catalogue's UI addition of the item.
class LiquidContainerCounterContent : public ContainerCounterContentBase {
public:
    // An item without a UI addition leaves the content empty.
    void InitWith(const Item& item) override;
    void Show(float delay) override;

    // Authored
    void SetContentImage(engine::Image* value) { _contentImage = value; }
    engine::Image* ContentImage() const { return _contentImage.get(); }

    void OnDestroy() override;

private:
    engine::Ref<engine::Image> _contentImage;
};
