#pragma once

#include "game/ui/CountersContainerBase.h"

#include "engine/core/Ref.h"

class ContainerBackground;

/// A container whose optional backdrop shows before its counters and hides after them; a
/// rebuild between stages (`reinit`) leaves the backdrop where it is.
class CountersContainerWithBackground : public CountersContainerBase {
public:
    void InternalShow(float delay, bool reinit) override;
    void InternalHide(float& delay, bool reinit) override;

    // Authored
    void SetContainerBackground(ContainerBackground* value);
    ContainerBackground* Background() const;

private:
    engine::Ref<ContainerBackground> _containerBackground;
};
