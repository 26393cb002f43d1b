#pragma once

#include "game/ui/Confetti.h"
#include "game/ui/IScreenFluidsModule.h"
#include "game/ui/RewardControl.h"

#include "game/items/TargetBox.h"

#include "framework/ui/PlexaButton.h"
#include "framework/ui/UiScreen.h"

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/fluid/FluidParticleRenderer.h"
#include "engine/fluid/FluidRendererSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the game controller hands the well-done screen (`WellDoneScreen::Input`).
struct WellDoneScreenInput {
    engine::Ref<TargetBox> OrderForCustomer;  // shown, then given back
    // One per collected bottle, with its renderer settings at the same index; empty when none.
    std::vector<engine::Ref<engine::FluidParticleRenderer>> FluidParticles;
    std::vector<engine::Ref<engine::FluidRendererSettings>> FluidRendererData;
    bool AppendRenderers = false;
    std::string Caption;  // empty: the title keeps its text
    float OrderOffsetY = 0.0f;
    std::optional<RewardControl::Input> Reward;  // the order's last part with no unlock screen
};

class WellDoneScreen;

template <>
struct engine::TypeName<WellDoneScreen> {
    static constexpr std::string_view Short = "WellDoneScreen";
    static constexpr std::string_view Full = "WellDoneScreen";
};

/// Shows a finished part's box lifted into the screen's own 3D set-up, filmed into the UI and
/// spun with confetti; a next button or the reward panel closes it, and the box goes back.
class WellDoneScreen : public PlexaTools::UI::UiScreen<WellDoneScreen, WellDoneScreenInput,
                                                       PlexaTools::UI::Nothing> {
public:
    using Input = WellDoneScreenInput;
    using Result = std::optional<PlexaTools::UI::Nothing>;
    using FluidsModuleMaker = std::function<std::unique_ptr<IScreenFluidsModule>(engine::Camera&)>;

    static constexpr float Duration = 0.6f;
    static constexpr engine::Ease ShowEase = engine::Ease::OutBack;
    static constexpr engine::Ease HideEase = engine::Ease::InBack;
    static constexpr engine::Ease FadeInEase = engine::Ease::OutQuad;
    static constexpr engine::Ease FadeOutEase = engine::Ease::InQuad;
    static constexpr float Shift = 150.0f;  // UI units
    static constexpr engine::Vector3 ShiftTop{0.0f, Shift, 0.0f};
    static constexpr engine::Vector3 ShiftBottom{0.0f, -Shift, 0.0f};
    static constexpr float BannerLift = 150.0f;
    static constexpr int TextureDepth = 16;
    static constexpr int TextureSamples = 2;

    // The level types register the fluids module at start-up; without one the screen films the
    // box without liquids.
    static void SetFluidsModuleMaker(FluidsModuleMaker maker);
    static void ClearFluidsModuleMaker();

    void Close(Result result) override;
    void OnBackButtonPressed(PlexaTools::IBackButtonPressedEventArgs& args) override;
    engine::Vector3 GetRewardControlPosition() const;

    bool IsInputActive() const { return _rootGroup && _rootGroup->interactable(); }
    bool IsSpinning() const { return spin_.IsRunning(); }
    engine::RenderTexture* RenderTexture() const { return _renderTexture.get(); }
    IScreenFluidsModule* FluidsModule() const { return fluids_.get(); }

    // Authored
    void SetBack(engine::CanvasGroup* value) { _back = value; }
    void SetItemTitle(engine::Text* value) { _itemTitle = value; }
    void SetNextButton(PlexaTools::UI::PlexaButton* value) { _nextButton = value; }
    void SetRewardControl(RewardControl* value) { _rewardControl = value; }
    void SetConfetti(Confetti* value) { _confetti = value; }
    void SetOrderPlacement(engine::Transform* value) { _orderPlacement = value; }
    void SetAngularSpeed(float value) { _angularSpeed = value; }
    void SetOrderCamera(engine::Camera* value) { _orderCamera = value; }
    void SetOrderRender(engine::RawImage* value) { _orderRender = value; }

protected:
    void OnLoaded(const Input& input) override;

private:
    void TakeBox(TargetBox& box);
    void AddFluids(const Input& input);
    void BindButtons(const Input& input);
    void MakeRenderTexture();
    void AnimateIn();
    void OnBoxShown();
    engine::Routine Spin();
    void Dispose();

    engine::Ref<engine::CanvasGroup> _back;
    engine::Ref<engine::Text> _itemTitle;
    engine::Ref<PlexaTools::UI::PlexaButton> _nextButton;
    engine::Ref<RewardControl> _rewardControl;
    engine::Ref<Confetti> _confetti;
    engine::Ref<engine::Transform> _orderPlacement;
    float _angularSpeed = 0.0f;  // degrees per second
    engine::Ref<engine::Camera> _orderCamera;
    engine::Ref<engine::RawImage> _orderRender;

    // Run-time state
    engine::Ref<TargetBox> _box;
    engine::Ref<engine::Transform> _baseOrderParent;
    int _baseOrderLayer = 0;
    engine::RoutineHandle spin_;
    engine::Ref<engine::RenderTexture> _renderTexture;
    engine::Vector3 placementScale_{1.0f, 1.0f, 1.0f};
    std::unique_ptr<IScreenFluidsModule> fluids_;
};
