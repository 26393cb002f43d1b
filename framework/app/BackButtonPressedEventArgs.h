#pragma once

#include "framework/app/IBackButtonPressedEventArgs.h"

namespace PlexaTools {

/// The press record the controller makes for each press; the result starts at None.
class BackButtonPressedEventArgs final : public IBackButtonPressedEventArgs {
public:
    BackButtonPressedEventResult Result() const override { return result_; }
    void SetResult(BackButtonPressedEventResult result) override { result_ = result; }

private:
    BackButtonPressedEventResult result_ = BackButtonPressedEventResult::None;
};

}  // namespace PlexaTools
