#pragma once

#include "game/ui/ContainerCounterBackgroundBase.h"

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <vector>

/// A counter backdrop that cycles through its sprites by counter order.
class ContainerCounterVariousBackground : public ContainerCounterBackgroundBase {
public:
    // An order past the last sprite wraps round; no sprites leaves the image as it is.
    void InitWith(int counterOrder) override;

    // Authored
    void SetBackgroundImage(engine::Image* value) { _backgroundImage = value; }
    void SetBackgrounds(std::vector<engine::Ref<engine::Sprite>> value) {
        _backgrounds = std::move(value);
    }

private:
    engine::Ref<engine::Image> _backgroundImage;
    std::vector<engine::Ref<engine::Sprite>> _backgrounds;
};
