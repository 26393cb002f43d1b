/*
 * Builds the start, well-done and category-unlock screens, and registers templates for the VIP
 * background and the gift. Each screen function gets a root with its component from Screen, hangs
 * the parts under that root and passes pointers to them through setters. The reward control is
 * built by one helper for both end screens, and the confetti by another, so a change there shows
 * in both. RegisterScreenTemplates has to run before the start and unlock screens are built,
 * because they load those templates by name and would otherwise be given null.
 */
#include "content/ui/UiParts.h"

#include "content/ui/UiContent.h"
#include "content/ui/UiKit.h"

#include "game/ui/Announcer.h"
#include "game/ui/Confetti.h"
#include "game/ui/OrdersCategoryGiftControl.h"
#include "game/ui/RewardControl.h"
#include "game/ui/StartScreen.h"
#include "game/ui/Ui3dGiftView.h"
#include "game/ui/UnlockOrdersCategoryScreen.h"
#include "game/ui/VipBackground.h"
#include "game/ui/WellDoneScreen.h"

#include "game/shared/Layers.h"

#include "framework/ui/PlexaButton.h"
#include "framework/ui/RewardedVideoPlexaButtonModule.h"
#include "framework/ui/UiIntTextValue.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace content::ui {
namespace {

// Used both to register and to load, so a builder and its user must share the constant.
constexpr const char* VipBackgroundTemplate = "VipBackground";
constexpr const char* GiftTemplate = "Gift_Box";
// Indexed by the orders category's value: one past the last category.
constexpr int GiftSlots = 24;

// Localised words of the authored labels.
constexpr const char* WellDoneKey = "well_done";
constexpr const char* ContinueKey = "continue";
constexpr const char* NextKey = "next";
constexpr const char* NoThanksKey = "no_thanks";
constexpr const char* RewardKey = "reward";
constexpr const char* NextCategoryKey = "next_category";

constexpr engine::Color ShadeBlack{0.0f, 0.0f, 0.0f, 0.65f};
constexpr engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color Gold{1.0f, 0.84f, 0.2f, 1.0f};

// The word is looked up while the screen is being built and handed over as plain text, so the
// label starts with the language in force at that moment.
std::string Word(const char* key) {
    return engine::Localization::Get(key);
}

// Returns null when the name loads nothing or the object has no T; the callers pass that null on
// to the screen.
template <class T>
T* Loaded(const char* name) {
    engine::GameObject* go = engine::Resources::Load<engine::GameObject>(name);
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

// The screen's component on its root, with the root group as its input lock.
template <class T>
T& Screen(const std::string& name) {
    // Counts on ScreenRoot to supply the CanvasGroup that is fetched two lines below.
    engine::GameObject& root = ScreenRoot(name);
    T& screen = root.AddComponent<T>();
    screen.SetRootGroup(root.GetComponent<engine::CanvasGroup>());
    return screen;
}

// A full-screen shade behind the screen's content; it also keeps touches off the HUD.
engine::CanvasGroup& Backdrop(engine::GameObject& root) {
    // Call this before adding other content: siblings are drawn in order, so a later call would
    // lay the shade over the screen. The returned group lets the shade fade apart from the
    // content.
    engine::GameObject& back = Stretched(root, "Back");
    back.AddComponent<engine::Image>().SetColor(ShadeBlack);
    return back.AddComponent<engine::CanvasGroup>();
}

engine::Text& ButtonLabel(PlexaTools::UI::PlexaButton& button, const std::string& text) {
    // The label takes the button's size at the time of the call and does not follow later changes.
    // sizeDelta equals the real size only while the anchors coincide in one point, as they do for
    // the buttons built here.
    const engine::Vector2 size =
        button.gameObject().GetComponent<engine::RectTransform>()->sizeDelta();
    engine::Text& label = Label(button.gameObject(), "Label", {{0.5f, 0.5f}, {}, size}, text, 56);
    label.SetColor(White);
    return label;
}

// A root burst and two side bursts, still until shown.
Confetti& BuildConfetti(engine::GameObject& parent, engine::Vector2 position) {
    // The side systems are children of the root one and sit 300 units to either side, so the three
    // bursts move as one object.
    engine::GameObject& go = Rect(parent, "Confetti", {{0.5f, 0.5f}, position, {10.0f, 10.0f}});
    auto& root = go.AddComponent<engine::ParticleSystem>();
    root.main().duration = 1.0f;
    auto& left =
        Rect(go, "Left", {{0.5f, 0.5f}, {-300.0f, 0.0f}}).AddComponent<engine::ParticleSystem>();
    auto& right =
        Rect(go, "Right", {{0.5f, 0.5f}, {300.0f, 0.0f}}).AddComponent<engine::ParticleSystem>();
    for (engine::ParticleSystem* system : {&root, &left, &right}) {
        // Turning off play on awake prevents a start on activation; the stop with clearing also
        // removes particles that may exist already.
        system->main().playOnAwake = false;
        system->Stop(true, engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
    }
    auto& confetti = go.AddComponent<Confetti>();
    confetti.SetParticles(&root, &left, &right);
    // The two end angles mirror each other; change them together to keep the side bursts
    // symmetrical.
    confetti.SetLeftEndAngle(-30.0f);
    confetti.SetRightEndAngle(30.0f);
    confetti.SetEndVelocity(2);
    return confetti;
}

void VipBackgroundBuilder(engine::GameObject& root) {
    // The Default layer is not in the HUD camera's culling mask, so that camera leaves this
    // background to the ones that draw the room.
    root.SetLayer(Layers::Default);
    auto& renderer = root.AddComponent<engine::MeshRenderer>();
    // A new material is made on each run of the builder, so changes to it don't reach other
    // renderers.
    renderer.SetSharedMaterial(&engine::Assets::Create<engine::Material>(nullptr));
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    particles.main().playOnAwake = false;
    auto& backdrop = root.AddComponent<VipBackground>();
    backdrop.SetMeshRenderer(&renderer);
    backdrop.SetParticleSystem(&particles);
}

// A gift filmed by its own camera: a holder turning the model.
void GiftBuilder(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>().SetSizeDelta({520.0f, 520.0f});
    auto& view = root.AddComponent<Ui3dGiftView>();
    view.SetMaterial(&engine::Assets::Create<engine::Material>(nullptr));
    // The gift is only looked at, so touches pass through its 520-unit square.
    view.SetRaycastTarget(false);
    view.SetTopBound(0.85f);
    view.SetBottomBound(0.1f);
    view.SetInactiveFillColor({0.35f, 0.35f, 0.4f, 1.0f});

    const engine::Ref<engine::GameObject> cameraObject =
        engine::GameObject::CreateTemplate("Camera");
    cameraObject->transform().SetParent(&root.transform(), false);
    // The projection is orthographic, so this distance only keeps the model in front of the
    // camera; its size in the picture comes from the model's scale of 300.
    cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -600.0f});
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // Must be the layer given to the model below, or the camera would film an empty picture.
    camera.SetCullingMask(Layers::Mask(Layers::Ui3Dto2D));
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Zero alpha leaves everything around the model transparent, so the gift appears without a
    // square behind it.
    camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 0.0f});
    view.SetCamera(&camera);

    const engine::Ref<engine::GameObject> holder = engine::GameObject::CreateTemplate("Holder");
    holder->transform().SetParent(&root.transform(), false);
    const engine::Ref<engine::GameObject> model = engine::GameObject::CreateTemplate("Model");
    // Turning the holder leaves the model's own position and scale untouched.
    model->transform().SetParent(&holder->transform(), false);
    model->transform().SetLocalScale(engine::Vector3::one() * 300.0f);
    model->SetLayer(Layers::Ui3Dto2D);
    view.SetHolder(&holder->transform());
    view.SetGiftObject(&model->transform());
}

PlexaTools::UI::PlexaButton& AdvertButton(engine::GameObject& parent, const std::string& name,
                                          const Placement& placement) {
    // The button's own image takes the darker side colour; a caller that wants a raised face adds
    // its own picture on top.
    PlexaTools::UI::PlexaButton& button = Button(parent, name, placement, ButtonOrangeSide);
    auto& module =
        button.gameObject().AddComponent<PlexaTools::UI::RewardedVideoPlexaButtonModule>();
    module.SetButton(&button);
    // The ready icon and the loading mark occupy the same 70-unit square. The module is given both
    // objects, so it can swap them without any change to the layout.
    engine::Image& ready = Picture(button.gameObject(), "AdIcon",
                                   {{0.0f, 0.5f}, {60.0f, 0.0f}, {70.0f, 70.0f}}, White);
    engine::Image& loading = Picture(button.gameObject(), "Loading",
                                     {{0.0f, 0.5f}, {60.0f, 0.0f}, {70.0f, 70.0f}}, Gold);
    module.SetAdsReadyView(&ready.gameObject());
    module.SetAdsLoadingView(&loading.gameObject());
    return button;
}

}  // namespace

void RegisterScreenTemplates() {
    engine::TemplateRegistry::Register(VipBackgroundTemplate, &VipBackgroundBuilder);
    engine::TemplateRegistry::Register(GiftTemplate, &GiftBuilder);
}

void BuildStartScreen(engine::Scene& /*scene*/) {
    auto& screen = Screen<StartScreen>("StartScreen");
    engine::GameObject& root = screen.gameObject();

    engine::GameObject& level =
        Rect(root, "Level", {{0.5f, 1.0f}, {0.0f, -300.0f}, {800.0f, 180.0f}});
    screen.SetLevelGroup(&level.AddComponent<engine::CanvasGroup>());
    engine::Text& day = Label(level, "DayText", {{0.5f, 0.5f}, {}, {800.0f, 180.0f}}, "", 120);
    day.SetColor(White);
    screen.SetLevelText(&day);

    // The start and VIP buttons both use the face rectangle below, so they coincide, with the VIP
    // button in front as the later sibling. Nothing in this function hides either of them.
    engine::GameObject& buttons =
        Rect(root, "Buttons", {{0.5f, 0.0f}, {0.0f, 480.0f}, {620.0f, 200.0f}});
    screen.SetStartButtonsRoot(&buttons.transform());
    const Placement face{{0.5f, 0.5f}, {}, {620.0f, 200.0f}};
    // Makes a button look raised. The face is 200 high and reaches from -100 to 100; the top is
    // 170 high and lifted by 12, so it reaches from -73 to 97. That leaves a 27-unit strip of side
    // colour below, 3 above and 10 at each side.
    const Placement top{{0.5f, 0.5f}, {0.0f, 12.0f}, {600.0f, 170.0f}};

    PlexaTools::UI::PlexaButton& start =
        Button(buttons, UiNames::StartButton, face, ButtonGreenSide);
    engine::Image& startTop = Picture(start.gameObject(), "Top", top, ButtonGreen);
    // The label is created after the top picture, so it is drawn over it.
    screen.SetStartButton(&start, start.gameObject().GetComponent<engine::Image>(), &startTop,
                          &ButtonLabel(start, Word(StartScreen::StartKey)));

    PlexaTools::UI::PlexaButton& vip = AdvertButton(buttons, UiNames::VipAdButton, face);
    engine::Image& vipTop = Picture(vip.gameObject(), "Top", top, ButtonOrange);
    // AdvertButton has added the module to the button object, so this lookup finds it.
    screen.SetRewardedVideoModule(
        vip.gameObject().GetComponent<PlexaTools::UI::RewardedVideoPlexaButtonModule>(),
        vip.gameObject().GetComponent<engine::Image>(), &vipTop,
        &ButtonLabel(vip, StartScreen::VipText));

    PlexaTools::UI::PlexaButton& decline = Button(
        root, UiNames::DeclineButton, {{0.5f, 0.0f}, {0.0f, 260.0f}, {420.0f, 110.0f}}, ButtonBlue);
    ButtonLabel(decline, Word(NoThanksKey));
    screen.SetNoButton(&decline);
    screen.SetStoreButton(&Button(root, UiNames::StoreButton,
                                  {{0.0f, 0.0f}, {140.0f, 480.0f}, {190.0f, 190.0f}}, ButtonBlue));
    screen.SetMetagameButton(&Button(
        root, UiNames::MapButton, {{1.0f, 0.0f}, {-140.0f, 480.0f}, {190.0f, 190.0f}}, ButtonBlue));
    // The template itself is handed over, not a copy placed in the scene; it is null if the
    // template was not registered.
    screen.SetVipBackgroundAsset(Loaded<VipBackground>(VipBackgroundTemplate));
}

// Assembles the reward panel for whichever screen is the parent. It has two groups: one on the
// panel root, which covers everything, and one on the figures, which covers only the caption,
// reward and tips. The number labels start empty and wait for the control to fill them.
RewardControl& BuildRewardControl(engine::GameObject& parent) {
    engine::GameObject& go =
        Rect(parent, "RewardControl", {{0.5f, 0.0f}, {0.0f, 460.0f}, {900.0f, 640.0f}});
    auto& control = go.AddComponent<RewardControl>();
    control.SetRootPanel(&go.AddComponent<engine::CanvasGroup>());

    engine::GameObject& figures =
        Rect(go, "Figures", {{0.5f, 1.0f}, {0.0f, -110.0f}, {900.0f, 220.0f}});
    control.SetRewardPanel(&figures.AddComponent<engine::CanvasGroup>());
    Label(figures, "Caption", {{0.5f, 1.0f}, {0.0f, -30.0f}, {600.0f, 60.0f}}, Word(RewardKey), 44)
        .SetColor(White);
    engine::Text& reward =
        Label(figures, "Reward", {{0.5f, 0.5f}, {0.0f, -10.0f}, {500.0f, 100.0f}}, "", 90);
    reward.SetColor(Gold);
    engine::Text& tips =
        Label(figures, "Tips", {{0.5f, 0.0f}, {0.0f, 25.0f}, {500.0f, 50.0f}}, "", 40);
    tips.SetColor(White);
    // The multiplier and the larger reward hang under the panel root and not under the figures, so
    // they keep their opacity when the figures fade.
    engine::Text& multiplier =
        Label(go, "Multiplier", {{0.5f, 0.5f}, {-250.0f, 0.0f}, {160.0f, 80.0f}}, "", 56);
    engine::Text& bigReward =
        Label(go, "BigReward", {{0.5f, 0.5f}, {80.0f, 0.0f}, {400.0f, 80.0f}}, "", 56);
    multiplier.SetColor(Gold);
    bigReward.SetColor(Gold);
    control.SetTexts(&reward, &tips, &multiplier, &bigReward);

    // The advert and the next button share the middle row; only one shows at a time.
    engine::GameObject& bounce =
        Rect(go, "Bounce", {{0.5f, 0.0f}, {0.0f, 230.0f}, {560.0f, 170.0f}});
    control.SetRewardedVideoButtonRoot(&bounce.transform());
    PlexaTools::UI::PlexaButton& advert =
        AdvertButton(bounce, UiNames::MultiplyButton, {{0.5f, 0.5f}, {}, {560.0f, 170.0f}});
    control.SetRewardedVideoButton(
        advert.gameObject().GetComponent<PlexaTools::UI::RewardedVideoPlexaButtonModule>());

    // Centred at the same height of 230 as the advert's wrapper; the decline button below reaches
    // up to 110, which leaves 40 units under this one.
    PlexaTools::UI::PlexaButton& next = Button(
        go, UiNames::NextButton, {{0.5f, 0.0f}, {0.0f, 230.0f}, {520.0f, 160.0f}}, ButtonGreen);
    ButtonLabel(next, Word(NextKey));
    control.SetNextButton(&next);
    PlexaTools::UI::PlexaButton& noThanks = Button(
        go, UiNames::NoThanksButton, {{0.5f, 0.0f}, {0.0f, 60.0f}, {420.0f, 100.0f}}, ButtonBlue);
    ButtonLabel(noThanks, Word(NoThanksKey));
    control.SetNoThanksButton(&noThanks);
    return control;
}

void BuildWellDoneScreen(engine::Scene& /*scene*/) {
    auto& screen = Screen<WellDoneScreen>("WellDoneScreen");
    engine::GameObject& root = screen.gameObject();
    // The shade is made first so that the title, the render and the buttons are drawn in front of
    // it.
    screen.SetBack(&Backdrop(root));
    engine::Text& title = Label(root, "Title", {{0.5f, 1.0f}, {0.0f, -300.0f}, {900.0f, 160.0f}},
                                Word(WellDoneKey), 110);
    title.SetColor(White);
    screen.SetItemTitle(&title);

    auto& render = Rect(root, "OrderRender", {{0.5f, 0.5f}, {0.0f, 150.0f}, {760.0f, 760.0f}})
                       .AddComponent<engine::RawImage>();
    // The picture is 760 units square in the middle of the screen and has nothing to press, so it
    // lets touches through.
    render.SetRaycastTarget(false);
    screen.SetOrderRender(&render);

    // The box's own little set, away from the room and from the UI: the box turns on its
    // placement in front of a camera that films it into the render above.
    const engine::Ref<engine::GameObject> set = engine::GameObject::Create("OrderSet");
    set->transform().SetParent(&root.transform(), false);
    set->transform().SetLocalPosition({5000.0f, 0.0f, 0.0f});
    const engine::Ref<engine::GameObject> placement = engine::GameObject::Create("OrderPlacement");
    placement->transform().SetParent(&set->transform(), false);
    screen.SetOrderPlacement(&placement->transform());
    screen.SetAngularSpeed(40.0f);
    const engine::Ref<engine::GameObject> rig = engine::GameObject::Create("CameraRig");
    rig->transform().SetParent(&set->transform(), false);
    // The rig carries the offset and tilt, and the camera sits at its origin. From 0.35 up and 1.2
    // back, a 12 degree tilt drops the line of sight by about 0.26, so it passes roughly 0.09
    // above the placement's origin.
    rig->transform().SetLocalPosition({0.0f, 0.35f, -1.2f});
    rig->transform().SetLocalEulerAngles({12.0f, 0.0f, 0.0f});
    const engine::Ref<engine::GameObject> cameraObject = engine::GameObject::Create("OrderCamera");
    cameraObject->transform().SetParent(&rig->transform(), false);
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.SetFieldOfView(40.0f);
    // Only objects on this layer are filmed, so a box put on the placement has to be on it to
    // appear in the render.
    camera.SetCullingMask(Layers::Mask(Layers::Ui3Dto2D));
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    // A transparent background lets the shade show around the box in the render.
    camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 0.0f});
    screen.SetOrderCamera(&camera);

    PlexaTools::UI::PlexaButton& next =
        Button(root, UiNames::ContinueButton, {{0.5f, 0.0f}, {0.0f, 420.0f}, {560.0f, 170.0f}},
               ButtonGreen);
    ButtonLabel(next, Word(ContinueKey));
    screen.SetNextButton(&next);
    screen.SetRewardControl(&BuildRewardControl(root));
    // Added last, so the bursts come after the buttons and the reward panel among the siblings;
    // they start 300 units above the centre.
    screen.SetConfetti(&BuildConfetti(root, {0.0f, 300.0f}));
}

void BuildUnlockOrdersCategoryScreen(engine::Scene& /*scene*/) {
    auto& screen = Screen<UnlockOrdersCategoryScreen>("UnlockOrdersCategoryScreen");
    engine::GameObject& root = screen.gameObject();
    screen.SetBack(&Backdrop(root));
    engine::Text& title = Label(root, "Title", {{0.5f, 1.0f}, {0.0f, -260.0f}, {900.0f, 140.0f}},
                                Word(NextCategoryKey), 90);
    title.SetColor(White);
    engine::Text& percent =
        Label(root, "PercentTitle", {{0.5f, 1.0f}, {0.0f, -380.0f}, {600.0f, 90.0f}}, "", 70);
    percent.SetColor(Gold);
    screen.SetTitles(&title, &percent);

    engine::GameObject& giftObject =
        Rect(root, "Gift", {{0.5f, 0.5f}, {0.0f, 200.0f}, {560.0f, 560.0f}});
    // The gift control owns no drawing of its own here: it is given the percent value, the name,
    // the confetti and the gift views, each built below.
    auto& gift = giftObject.AddComponent<OrdersCategoryGiftControl>();
    engine::GameObject& labelObject =
        Rect(giftObject, "Percent", {{0.5f, 0.0f}, {0.0f, -40.0f}, {300.0f, 80.0f}});
    // The value wakes once its text is wired.
    labelObject.SetActive(false);
    engine::Text& labelText = labelObject.AddComponent<engine::Text>();
    labelText.SetFontSize(64);
    labelText.SetAlignment(engine::TextAnchor::MiddleCenter);
    labelText.SetColor(White);
    labelText.SetRaycastTarget(false);
    auto& value = labelObject.AddComponent<PlexaTools::UI::UiIntTextValue>();
    value.SetText(&labelText);
    // Appended to the number, so a value of 45 reads as "45%".
    value.SetPostfix("%");
    labelObject.SetActive(true);
    gift.SetGiftProgressValue(&value);
    engine::Text& name =
        Label(giftObject, "Name", {{0.5f, 1.0f}, {0.0f, 40.0f}, {560.0f, 70.0f}}, "", 56);
    name.SetColor(White);
    gift.SetSettingText(&name);
    gift.SetConfetti(&BuildConfetti(giftObject, {}));
    gift.SetAngularSpeed(90.0f);
    Ui3dGiftView* box = Loaded<Ui3dGiftView>(GiftTemplate);
    // Every slot points to the same template, so categories with values 0 to 23 can be looked up
    // directly. A category of value 24 would need GiftSlots raised first. If the template did not
    // load, all the slots and the default are null.
    gift.SetGifts(std::vector<Ui3dGiftView*>(GiftSlots, box));
    gift.SetDefaultGift(box);
    screen.SetGiftControl(&gift);

    // Centred on the same point as the gift and created after it, so the praise is drawn across
    // the gift.
    engine::GameObject& announcerObject =
        Rect(root, "Announcer", {{0.5f, 0.5f}, {0.0f, 200.0f}, {900.0f, 200.0f}});
    engine::Text& announcerText = announcerObject.AddComponent<engine::Text>();
    announcerText.SetFontSize(110);
    announcerText.SetAlignment(engine::TextAnchor::MiddleCenter);
    announcerText.SetColor(Gold);
    announcerText.SetRaycastTarget(false);
    auto& outline = announcerObject.AddComponent<engine::Outline>();
    outline.SetEffectDistance({6.0f, 6.0f});
    auto& announcer = announcerObject.AddComponent<Announcer>();
    announcer.SetText(&announcerText);
    announcer.SetOutline(&outline);
    announcer.SetGood({"Great!", "Awesome!", "Perfect!", "Amazing!"});
    announcer.SetBad({"Oops!"});
    screen.SetAnnouncer(&announcer);

    screen.SetRewardControl(&BuildRewardControl(root));
}

}  // namespace content::ui
