#pragma once

#include "game/items/ActionModule.h"

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class BaseBox;

/// Flies its item once into a bound box: up by the box's collect height, then over the box at
/// that height, from where it falls in.
class CollectAction : public ActionModule {
public:
    static constexpr float LiftTime = 0.1f;
    static constexpr float MoveTime = 0.4f;

    engine::Event<> CollectionStarted;
    engine::Event<> CollectionEnded;

    void BindContainer(engine::Ref<BaseBox> container) { _container = container; }
    BaseBox* Container() const;
    bool IsCollected() const { return _isCollected; }

    void DoThing() override { Collect(); }
    void Collect();

private:
    engine::Ref<BaseBox> _container;
    bool _isCollected = false;
};
