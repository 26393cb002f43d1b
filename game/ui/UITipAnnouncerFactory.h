#pragma once

#include "game/ui/UITipAnnouncer.h"

#include "game/flow/pools/TypedFactory.h"

/// The play scene's pool of tip popups: type 0 is the "right" tip, 1 the "wrong" one.
class UITipAnnouncerFactory : public TypedFactory<UITipAnnouncerFactory, UITipAnnouncer> {
public:
    using TypedFactory<UITipAnnouncerFactory, UITipAnnouncer>::TypedFactory;
};
