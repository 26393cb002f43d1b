/*
 * Builds the objects that gift tests work on, wired through setters in place of a loaded scene.
 * Views from MakeGiftTemplate are passed to MakeGiftControl as its gift list and default gift.
 * MakeGiftControl creates the control first, hangs the label, name and confetti beneath it, and
 * connects them at the end. It returns pointers to the inner parts so that a test can inspect them
 * directly.
 */
#pragma once

// A gift control as the unlock scene has it: its label, name text, confetti and gift templates.

#include "tests/game/ui/ScreenTestKit.h"

#include "game/ui/Confetti.h"
#include "game/ui/OrdersCategoryGiftControl.h"
#include "game/ui/Ui3dGiftView.h"

#include "framework/ui/UiIntTextValue.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace screens_test {

/// The parts of one built gift control.
struct GiftParts {
    // These are plain pointers into the object tree under the parent. They own nothing and dangle
    // once the gift object is destroyed. MakeGiftControl fills every one of them.
    OrdersCategoryGiftControl* control = nullptr;
    PlexaTools::UI::UiIntTextValue* label = nullptr;
    engine::Text* name = nullptr;
    Confetti* confetti = nullptr;
    engine::ParticleSystem* left = nullptr;
    engine::ParticleSystem* right = nullptr;
};

// A gift template named after what it stands for, with its camera and model.
inline Ui3dGiftView& MakeGiftTemplate(const std::string& name) {
    const engine::Ref<engine::GameObject> go = engine::GameObject::CreateTemplate(name);
    go->AddComponent<engine::RectTransform>();
    Ui3dGiftView& view = go->AddComponent<Ui3dGiftView>();
    // Each template gets a material of its own, so a change made through one view cannot show up
    // in another.
    view.SetMaterial(&engine::Assets::Create<engine::Material>(nullptr));
    engine::GameObject& cameraObject = *engine::GameObject::Create("Camera");
    cameraObject.transform().SetParent(&go->transform(), false);
    view.SetCamera(&cameraObject.AddComponent<engine::Camera>());
    // The model hangs under the holder while the camera is the holder's sibling. Turning or moving
    // the holder therefore carries the model along and leaves the viewpoint still.
    engine::GameObject& holder = *engine::GameObject::Create("Holder");
    holder.transform().SetParent(&go->transform(), false);
    engine::GameObject& model = *engine::GameObject::Create("Model");
    model.transform().SetParent(&holder.transform(), false);
    view.SetHolder(&holder.transform());
    view.SetGiftObject(&model.transform());
    return view;
}

// Gifts and defaultGift go to the control as they are, so an empty list or a null default reaches
// it unchanged.
inline GiftParts MakeGiftControl(engine::Transform& parent, const std::vector<Ui3dGiftView*>& gifts,
                                 Ui3dGiftView* defaultGift) {
    GiftParts parts;
    engine::GameObject& go = MakeChild("Gift", parent);
    // The control has to exist before its parts because they are children of its object. Its
    // references stay unset until the setters at the end of this function.
    parts.control = &go.AddComponent<OrdersCategoryGiftControl>();
    engine::GameObject& labelObject = MakeChild("Percent", go.transform());
    // The label wakes once its text is set.
    labelObject.SetActive(false);
    engine::Text& labelText = labelObject.AddComponent<engine::Text>();
    parts.label = &labelObject.AddComponent<PlexaTools::UI::UiIntTextValue>();
    parts.label->SetText(&labelText);
    parts.label->SetPostfix("%");
    labelObject.SetActive(true);
    parts.name = &MakeText("Name", go.transform());

    engine::GameObject& confetti = MakeChild("Confetti", go.transform());
    engine::ParticleSystem& root = confetti.AddComponent<engine::ParticleSystem>();
    root.main().duration = 1.0f;
    root.main().playOnAwake = false;
    parts.left = &MakeChild("Left", confetti.transform()).AddComponent<engine::ParticleSystem>();
    parts.right = &MakeChild("Right", confetti.transform()).AddComponent<engine::ParticleSystem>();
    // The side systems were added to their objects before playOnAwake was turned off here.
    // Stopping with a clear removes anything they may have emitted by then, so a test starts with
    // no particles and any it sees come from the confetti being played.
    for (engine::ParticleSystem* system : {&root, parts.left, parts.right}) {
        system->main().playOnAwake = false;
        system->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    }
    parts.confetti = &confetti.AddComponent<Confetti>();
    parts.confetti->SetParticles(&root, parts.left, parts.right);
    // The end angles mirror each other, 30 to either side of zero, so swapping left and right
    // would show up as a change of sign.
    parts.confetti->SetLeftEndAngle(-30.0f);
    parts.confetti->SetRightEndAngle(30.0f);
    parts.confetti->SetEndVelocity(2);

    OrdersCategoryGiftControl& control = *parts.control;
    control.SetGiftProgressValue(parts.label);
    control.SetSettingText(parts.name);
    control.SetConfetti(parts.confetti);
    control.SetAngularSpeed(90.0f);
    control.SetGifts(gifts);
    control.SetDefaultGift(defaultGift);
    return parts;
}

}  // namespace screens_test
