#pragma once

#include "framework/app/IBackButtonHandler.h"

namespace PlexaTools::UI {

/// An open screen as the screen stack sees it: where its canvas sorts and how far it stands
/// from the UI camera. Every screen is also a back-key handler.
class IScreen : public IBackButtonHandler {
public:
    // The canvas's sorting order.
    virtual int Order() const = 0;
    virtual void SetOrder(int value) = 0;
    // The canvas's plane distance.
    virtual float PlaneDistance() const = 0;
    virtual void SetPlaneDistance(float value) = 0;
};

}  // namespace PlexaTools::UI
