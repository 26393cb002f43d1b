#pragma once

#include "game/items/IDragProcessor.h"

#include "engine/core/Ref.h"
#include "game/levels/sorting/Magnet.h"

/// The sorting level's drag: a magnet object follows the finger and holds what it grabbed;
/// the items move themselves, so the physics step does nothing here.
class MagnetDragProcessor : public IDragProcessor {
public:
    static constexpr const char* GrabberName = "ItemsGrabber";
    // The magnet sits this far along world X from the drag point.
    static constexpr float GrabberShiftX = 0.7f;

    MagnetDragProcessor() = default;
    ~MagnetDragProcessor() override;
    MagnetDragProcessor(const MagnetDragProcessor&) = delete;
    MagnetDragProcessor& operator=(const MagnetDragProcessor&) = delete;

    Magnet* Grabber() const { return _grabber.get(); }

    void Init() override;
    void Deinit() override;
    void Grab(engine::Rigidbody& rigidbody, engine::Vector3 position,
              engine::Vector3 grabPoint) override;
    void Move(engine::Vector3 position) override;
    void Free() override;
    void FixedUpdate() override {}

private:
    engine::Ref<Magnet> _grabber;
};
