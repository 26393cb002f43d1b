#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/AuthoredFields.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/RaycastResult.h"

namespace engine {

class Camera;

/// Finds what lies under a pointer for the event system. Every enabled raycaster on an active
/// object takes part; the event system orders their results (see `EventSystem::RaycastAll`).
class BaseRaycaster : public Behaviour {
public:
    // Raycasters of this priority or above come before every 3D one: canvases.
    static constexpr int UiSortPriority = 100;
    static constexpr int PhysicsSortPriority = 0;

    BaseRaycaster();
    BaseRaycaster(const BaseRaycaster& other);

    // Appends the hits at `eventData.position`, in any order; `module` may be left empty.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) = 0;
    // The camera the hits were seen through; nullptr for a screen-overlay canvas.
    virtual Camera* eventCamera() const = 0;
    // Results of a higher priority come first, whatever their distance. UI raycasters return
    // UiSortPriority or more; 3D ones stay below it.
    virtual int sortOrderPriority() const { return PhysicsSortPriority; }

    // Enabled raycasters on active objects in scenes, in creation order.
    static std::vector<BaseRaycaster*> ActiveRaycasters();

private:
    // Nothing authored of its own; the raycaster list is run-time state.
    // The fields a clone carries.
    friend struct AuthoredAccess;
    static constexpr auto AuthoredFields() { return Authored<BaseRaycaster>(); }
};

namespace detail {
void ResetRaycasters();
}

}  // namespace engine
