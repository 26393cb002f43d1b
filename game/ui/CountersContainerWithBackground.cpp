/*
 * Gives the backdrop a step of its own in the staggered show and hide, ahead of the first counter
 * and behind the last.
 */
#include "game/ui/CountersContainerWithBackground.h"

#include "game/ui/ContainerBackground.h"

void CountersContainerWithBackground::SetContainerBackground(ContainerBackground* value) {
    _containerBackground = value;
}

ContainerBackground* CountersContainerWithBackground::Background() const {
    return _containerBackground.get();
}

void CountersContainerWithBackground::InternalShow(float delay, bool reinit) {
    if (ContainerBackground* background = _containerBackground.get();
        background != nullptr && !reinit) {
        // From 0 the backdrop shows at 0.1 and the first counter at 0.2.
        delay += StaggerStep;
        background->Show(delay);
    }
    CountersContainerBase::InternalShow(delay, reinit);
}

void CountersContainerWithBackground::InternalHide(float& delay, bool reinit) {
    CountersContainerBase::InternalHide(delay, reinit);
    if (ContainerBackground* background = _containerBackground.get();
        background != nullptr && !reinit) {
        // Moves the caller's delay as well, so the container outlives the backdrop's hide: two
        // counters from 0 hide at 0.1 and 0.2, the backdrop at 0.3, and removal comes at 0.7.
        delay += StaggerStep;
        background->Hide(delay, nullptr);
    }
}
