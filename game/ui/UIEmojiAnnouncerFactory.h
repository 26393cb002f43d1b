#pragma once

#include "game/ui/UIEmojiAnnouncer.h"

#include "game/flow/pools/TypedFactory.h"

/// The play scene's pool of emoji popups; the popups use type index 0.
class UIEmojiAnnouncerFactory : public TypedFactory<UIEmojiAnnouncerFactory, UIEmojiAnnouncer> {
public:
    using TypedFactory<UIEmojiAnnouncerFactory, UIEmojiAnnouncer>::TypedFactory;
};
