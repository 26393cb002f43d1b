/*
 * Builds the play HUD: a camera for the UI, a canvas root with the manager on it, and the widgets
 * the manager is given. RegisterHudTemplates has to run before BuildHudInto, because the popup
 * pools and the counter links load their templates by name during the build. Each helper creates
 * one widget under the HUD root, wires its component to its parts and returns a reference, or
 * fills its pools in place. BuildHudInto passes the references to the manager while the root is
 * inactive and activates it last. Since siblings are drawn in order, the sequence of helper calls
 * is also the layering.
 */
#include "content/ui/UiParts.h"

#include "content/ui/UiContent.h"
#include "content/ui/UiKit.h"

#include "game/ui/Announcer.h"
#include "game/ui/ContainersCountersManager.h"
#include "game/ui/UIEmojiAnnouncer.h"
#include "game/ui/UIEmojiAnnouncerFactory.h"
#include "game/ui/UIFlareFx.h"
#include "game/ui/UITipAnnouncer.h"
#include "game/ui/UITipAnnouncerFactory.h"
#include "game/ui/VendelHudManager.h"
#include "game/ui/VignetteEffect.h"

#include "game/customers/IconSpeechBubble.h"
#include "game/customers/MenuBoard.h"
#include "game/customers/MenuBoardItem.h"
#include "game/customers/TextSpeechBubble.h"
#include "game/items/ItemSpriteOption.h"
#include "game/items/UiItemPlacement.h"
#include "game/shared/Layers.h"

#include "framework/core/CurrencyDefinition.h"
#include "framework/ui/CurrencyControl.h"
#include "framework/ui/PlexaButton.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/UiCamera.h"
#include "framework/ui/UiIntTextValue.h"
#include "framework/ui/UiShadow.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace content::ui {
namespace {

constexpr const char* CoinTemplate = "MoneyParticleItem";
constexpr const char* EmojiTemplate = "HudPopup_Emoji";
constexpr const char* RightTipTemplate = "HudPopup_RightTip";
constexpr const char* WrongTipTemplate = "HudPopup_WrongTip";

// The UI camera sits far from the room and sees only the UI layers.
constexpr engine::Vector3 UiCameraPosition{0.0f, 0.0f, -2000.0f};
// Measured from the camera, so with the camera at z -2000 the HUD plane lies at about z -1900,
// well inside the clip range of 1000 either way.
constexpr float HudPlaneDistance = 100.0f;
// Above every screen the stack can open, so the shade covers scene changes.
constexpr int ShadeSortingOrder = 500;

constexpr engine::Color GoodOutline{0.15f, 0.55f, 0.15f, 1.0f};
constexpr engine::Color BadOutline{0.75f, 0.12f, 0.12f, 1.0f};
constexpr engine::Color AnnouncerText{1.0f, 0.95f, 0.35f, 1.0f};
constexpr engine::Color BubbleWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color BarBack{0.2f, 0.2f, 0.25f, 0.8f};
constexpr engine::Color BarFill{0.35f, 0.75f, 1.0f, 1.0f};
constexpr engine::Color CoinGold{1.0f, 0.84f, 0.2f, 1.0f};
constexpr engine::Color FlareWhite{1.0f, 1.0f, 1.0f, 0.5f};
constexpr engine::Color TipRight{0.3f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color TipWrong{0.9f, 0.25f, 0.2f, 1.0f};

void CoinBuilder(engine::GameObject& root) {
    root.SetLayer(Layers::UI);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({64.0f, 64.0f});
    auto& image = root.AddComponent<engine::Image>();
    image.SetColor(CoinGold);
    // Coins are only decoration, so they must not take touches meant for the buttons below them.
    image.SetRaycastTarget(false);
}

// Stretched over its root by the effect itself (size delta 0).
void VignetteBuilder(engine::GameObject& root) {
    root.SetLayer(Layers::UI);
    Stretch(root.AddComponent<engine::RectTransform>());
    auto& image = root.AddComponent<engine::Image>();
    image.SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    // The image covers the whole screen; as a raycast target it would take the touches of
    // everything beneath it.
    image.SetRaycastTarget(false);
}

// The face is a child of the object with the CanvasGroup, so fading that group fades the picture
// too.
void EmojiBuilder(engine::GameObject& root) {
    root.SetLayer(Layers::UI);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({120.0f, 120.0f});
    auto& popup = root.AddComponent<UIEmojiAnnouncer>(0);
    popup.SetCanvas(&root.AddComponent<engine::CanvasGroup>());
    popup.SetEmoji(&Picture(root, "Face", {{0.5f, 0.5f}, {}, {120.0f, 120.0f}}, BubbleWhite));
}

// Having the type as a template parameter gives each tip kind a plain function of its own to
// register, with nothing captured. The one value reaches the component's constructor and picks the
// text colour, so the two can't disagree.
template <int Type>
void TipBuilder(engine::GameObject& root) {
    root.SetLayer(Layers::UI);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 80.0f});
    auto& tip = root.AddComponent<UITipAnnouncer>(Type);
    tip.SetCanvas(&root.AddComponent<engine::CanvasGroup>());
    engine::Text& text = Label(root, "Text", {{0.5f, 0.5f}, {}, {200.0f, 80.0f}}, "", 56);
    text.SetColor(Type == UITipAnnouncer::RightTipType ? TipRight : TipWrong);
    tip.SetText(&text);
}

// Gives null both when the name loads nothing and when the object lacks a T, so callers test one
// pointer for both cases.
template <class T>
T* Loaded(const char* name) {
    engine::GameObject* go = engine::Resources::Load<engine::GameObject>(name);
    return go != nullptr ? go->GetComponent<T>() : nullptr;
}

// The camera is created in the scene by itself, outside the HUD root, so it is not switched off
// while the HUD is being wired.
engine::Camera& BuildUiCamera(engine::Scene& scene) {
    engine::GameObject& go = *engine::GameObject::Create(UiNames::UiCamera, &scene);
    go.transform().SetPosition(UiCameraPosition);
    auto& camera = go.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    // An orthographic camera can have a negative near plane. Here it lets 3D items that reach
    // behind the camera's own position still be drawn.
    camera.SetNearClipPlane(-1000.0f);
    camera.SetFarClipPlane(1000.0f);
    // Only depth is cleared, so the picture of the cameras drawn earlier stays as the background;
    // the depth of 10 set below places this one after cameras with a lower value.
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    // Flat widgets and the 3D items shown among them are on two different layers, so both bits are
    // needed.
    camera.SetCullingMask(Layers::Mask(Layers::UI) | Layers::Mask(Layers::Ui3Dto2D));
    camera.SetDepth(10.0f);
    go.AddComponent<PlexaTools::UiCamera>().SetCamera(&camera);
    return camera;
}

PlexaTools::UI::CurrencyControl& BuildMoney(engine::GameObject& hud) {
    engine::GameObject& money =
        Rect(hud, "Money", {{0.0f, 1.0f}, {200.0f, -90.0f}, {320.0f, 110.0f}});
    // Its own canvas lets the reward screens lift it above themselves.
    auto& canvas = money.AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's sorting unless this is set, and the order given next
    // would then have no effect.
    canvas.SetOverrideSorting(true);
    // Taken from the control's own constant, so the canvas starts at the order the control regards
    // as its default.
    canvas.SetSortingOrder(PlexaTools::UI::CurrencyControl::InitialDefaultSorting);
    auto& control = money.AddComponent<PlexaTools::UI::CurrencyControl>();
    control.SetChildCanvas(&canvas);
    engine::GameObject& body = Stretched(money, "Body");
    control.SetRoot(body.GetComponent<engine::RectTransform>());
    Picture(body, "Back", {{0.5f, 0.5f}, {}, {320.0f, 100.0f}}, {0.0f, 0.0f, 0.0f, 0.35f});
    control.SetIcon(
        &Picture(body, "Icon", {{0.0f, 0.5f}, {55.0f, 0.0f}, {90.0f, 90.0f}}, CoinGold));
    engine::Text& amount =
        Label(body, "Amount", {{0.5f, 0.5f}, {40.0f, 0.0f}, {220.0f, 90.0f}}, "0", 60);
    amount.SetColor(BubbleWhite);
    // The number goes through this component, which writes it into the label; the "0" above is
    // what the label holds from the build.
    auto& value = amount.gameObject().AddComponent<PlexaTools::UI::UiIntTextValue>();
    value.SetText(&amount);
    control.SetValueText(&value);

    // A flare sweeps over the coin now and then, masked to the counter.
    auto& flareMask = Rect(body, "FlareMask", {{0.0f, 0.5f}, {55.0f, 0.0f}, {90.0f, 90.0f}});
    flareMask.AddComponent<engine::RectMask2D>();
    // At 120 units the strip is taller than the 90-unit mask, so its upper and lower ends are cut
    // off and don't show.
    engine::Image& flare =
        Picture(flareMask, "Flare", {{0.5f, 0.5f}, {}, {30.0f, 120.0f}}, FlareWhite);
    auto& fx = money.AddComponent<UIFlareFx>();
    fx.SetTargetTransform(flareMask.GetComponent<engine::RectTransform>());
    fx.SetFlareTransform(flare.rectTransform());
    fx.SetDuration(0.6f);
    fx.SetDelay(4.0f);
    fx.SetAutoplayPredelay(2.0f);
    return control;
}

// One menu button: face, item drawn flat or in 3D, and its name.
MenuBoardItem& BuildMenuItem(engine::GameObject& panel, int index) {
    // Lays the buttons out three to a row around the panel's centre. Index 0 gives column -1, row
    // 0, so x -300, y 40; index 4 gives column 0, row 1, so x 0, y -240. Steps of 300 and 280
    // leave gaps of 40 and 30 between buttons of 260 by 250. Every index from 3 up falls in the
    // second row, so index 6 would land exactly on index 3: the grid holds six.
    const float column = static_cast<float>(index % 3) - 1.0f;
    const float row = index < 3 ? 0.0f : 1.0f;
    const Placement place{{0.5f, 0.5f}, {column * 300.0f, 40.0f - row * 280.0f}, {260.0f, 250.0f}};
    // The index in the name makes each button distinct, so one can be found by prefix and number.
    PlexaTools::UI::PlexaButton& button =
        Button(panel, UiNames::MenuItemPrefix + std::to_string(index), place, BubbleWhite);
    engine::GameObject& go = button.gameObject();
    engine::Image* face = go.GetComponent<engine::Image>();

    engine::GameObject& iconObject =
        Rect(go, "Icon", {{0.5f, 0.5f}, {0.0f, 20.0f}, {200.0f, 180.0f}});
    auto& option = iconObject.AddComponent<ItemSpriteOption>();
    // The 3D placement and the flat sprite are both centred on the icon object, so an item appears
    // in the same spot whichever way it is drawn.
    engine::GameObject& placementObject = Rect(iconObject, "Placement");
    placementObject.transform().SetLocalScale(engine::Vector3::one() * ItemIconScale);
    auto& placement = placementObject.AddComponent<UiItemPlacement>();
    engine::Image& sprite =
        Picture(iconObject, "Sprite", {{0.5f, 0.5f}, {}, {180.0f, 180.0f}}, BubbleWhite);
    engine::Text& name = Label(go, "Name", {{0.5f, 0.0f}, {0.0f, 30.0f}, {240.0f, 50.0f}}, "", 30);
    // The option receives both ways of drawing, the name label, and the button's face as the only
    // entry of its image list.
    option.SetParts(&placement, &sprite, &name, {face});

    auto& item = go.AddComponent<MenuBoardItem>();
    item.SetParts(button.Group(), &option, &button);
    return item;
}

// The menu board is a permanent object with a hidden panel inside it. The title and the items hang
// under the panel, so the one active flag and the one CanvasGroup on it cover them all.
MenuBoard& BuildMenuBoard(engine::GameObject& hud) {
    // The board object stays active so that it listens to its buttons from the load on; its
    // panel is what shows and hides.
    engine::GameObject& boardObject =
        Rect(hud, UiNames::MenuBoard, {{0.5f, 0.0f}, {0.0f, 420.0f}, {1000.0f, 720.0f}});
    auto& board = boardObject.AddComponent<MenuBoard>();
    engine::GameObject& panel = Stretched(boardObject, "Panel");
    // Hidden before its contents are built, so they are inactive in the hierarchy from the start,
    // even after the HUD root is activated.
    panel.SetActive(false);
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    // The panel takes the touches that miss its buttons, so no tap leaks into the room.
    panel.AddComponent<engine::Image>().SetColor(PanelColor);
    engine::Text& title =
        Label(panel, "Title", {{0.5f, 1.0f}, {0.0f, -60.0f}, {900.0f, 90.0f}}, "", 64);
    // Filled in index order, so position i in the list is the button whose name ends in i.
    std::vector<MenuBoardItem*> items;
    for (int i = 0; i < UiNames::MenuItemCount; ++i) {
        items.push_back(&BuildMenuItem(panel, i));
    }
    board.SetParts(&group, &title, items);
    return board;
}

// Bubbles start hidden; Show activates them.
template <class T>
T& BuildBubble(engine::GameObject& hud, const std::string& name) {
    // Shared frame of both bubbles. T needs a SetParts that takes the group, the background and
    // the pointer. The caller adds its own content afterwards, while the object is already
    // inactive, and that content is drawn over the frame because it comes later among the
    // siblings.
    engine::GameObject& go = Rect(hud, name, {{0.5f, 1.0f}, {160.0f, -520.0f}, {360.0f, 300.0f}});
    auto& group = go.AddComponent<engine::CanvasGroup>();
    auto& bubble = go.AddComponent<T>();
    engine::Image& back =
        Picture(go, "Background", {{0.5f, 0.5f}, {}, {360.0f, 300.0f}}, BubbleWhite);
    engine::Image& pointer =
        Picture(go, "Pointer", {{0.0f, 0.0f}, {30.0f, -20.0f}, {60.0f, 60.0f}}, BubbleWhite);
    bubble.SetParts(&group, &back, &pointer);
    go.SetActive(false);
    return bubble;
}

TextSpeechBubble& BuildTextBubble(engine::GameObject& hud) {
    auto& bubble = BuildBubble<TextSpeechBubble>(hud, "TextBubble");
    // At 320 by 260 in a 360 by 300 bubble, the text keeps a margin of 20 units on every side.
    bubble.SetTextLabel(
        &Label(bubble.gameObject(), "Text", {{0.5f, 0.5f}, {}, {320.0f, 260.0f}}, "", 40));
    return bubble;
}

IconSpeechBubble& BuildIconBubble(engine::GameObject& hud) {
    auto& bubble = BuildBubble<IconSpeechBubble>(hud, "IconBubble");
    engine::GameObject& iconObject =
        Rect(bubble.gameObject(), "Icon", {{0.5f, 0.5f}, {}, {240.0f, 240.0f}});
    auto& option = iconObject.AddComponent<ItemSpriteOption>();
    engine::GameObject& placementObject = Rect(iconObject, "Placement");
    placementObject.transform().SetLocalScale(engine::Vector3::one() * ItemIconScale);
    // Built like a menu item's icon, but a bubble has no name label and no face image, hence the
    // null and the empty list.
    option.SetParts(
        &placementObject.AddComponent<UiItemPlacement>(),
        &Picture(iconObject, "Sprite", {{0.5f, 0.5f}, {}, {220.0f, 220.0f}}, BubbleWhite), nullptr,
        {});
    bubble.SetIconPlacement(&option);
    return bubble;
}

Announcer& BuildAnnouncer(engine::GameObject& hud) {
    engine::GameObject& go =
        Rect(hud, "Announcer", {{0.5f, 0.5f}, {0.0f, 350.0f}, {900.0f, 200.0f}});
    engine::Text& text = go.AddComponent<engine::Text>();
    text.SetFontSize(110);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(AnnouncerText);
    // The rectangle is 900 units wide even when no word is shown, so it must let touches through.
    text.SetRaycastTarget(false);
    auto& outline = go.AddComponent<engine::Outline>();
    outline.SetEffectDistance({6.0f, 6.0f});
    auto& announcer = go.AddComponent<Announcer>();
    announcer.SetText(&text);
    announcer.SetOutline(&outline);
    // The outline's colour is not set directly; the announcer gets one colour for praise and one
    // for mistakes, alongside the matching word lists.
    announcer.SetGoodOutlineColor(GoodOutline);
    announcer.SetBadOutlineColor(BadOutline);
    announcer.SetGood({"Great!", "Awesome!", "Perfect!", "Well done!", "Amazing!"});
    announcer.SetBad({"Oops!", "Wrong!", "Not quite!"});
    return announcer;
}

// Back, fill and percent are created in that order so that the number is drawn over the fill and
// the fill over the back. The bar stays hidden until something activates it.
PlexaTools::UI::ProgressBar& BuildBottleBar(engine::GameObject& hud) {
    engine::GameObject& go =
        Rect(hud, "BottleProgressBar", {{0.5f, 0.5f}, {0.0f, -300.0f}, {600.0f, 70.0f}});
    auto& bar = go.AddComponent<PlexaTools::UI::ProgressBar>();
    bar.SetGroup(&go.AddComponent<engine::CanvasGroup>());
    Picture(go, "Back", {{0.5f, 0.5f}, {}, {600.0f, 70.0f}}, BarBack);
    // Smaller than the back by 20 and 18 units, which leaves a frame of 10 at the sides and 9
    // above and below.
    engine::Image& fill = Picture(go, "Fill", {{0.5f, 0.5f}, {}, {580.0f, 52.0f}}, BarFill);
    // A filled image is cut by its fill amount instead of being resized, so progress changes no
    // rectangle.
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar.SetFill(&fill);
    engine::Text& percent = Label(go, "Percent", {{0.5f, 0.5f}, {}, {200.0f, 60.0f}}, "", 40);
    percent.SetColor(BubbleWhite);
    bar.SetText(&percent);
    go.SetActive(false);
    return bar;
}

// The emoji and tip pools; popups fly under the HUD's tip root.
void BuildPools(engine::GameObject& hud) {
    engine::GameObject& pools = Rect(hud, "Pools");
    auto& emojis = pools.AddComponent<UIEmojiAnnouncerFactory>();
    // A template that did not load is skipped, since the entry is made from a dereferenced
    // pointer; the pool then lacks that kind, and the build goes on.
    if (auto* emoji = Loaded<UIEmojiAnnouncer>(EmojiTemplate)) {
        emojis.templates.emplace_back(*emoji);
    }
    auto& tips = pools.AddComponent<UITipAnnouncerFactory>();
    for (const char* name : {RightTipTemplate, WrongTipTemplate}) {
        if (auto* tip = Loaded<UITipAnnouncer>(name)) {
            tips.templates.emplace_back(*tip);
        }
    }
}

PlexaTools::UI::UiShadow& BuildTransitShade(engine::GameObject& hud) {
    engine::GameObject& go = Stretched(hud, "TransitShade");
    auto& canvas = go.AddComponent<engine::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(ShadeSortingOrder);
    // A nested canvas needs a raycaster of its own for its graphics to be hit. With it, the shade
    // stops touches while its image is enabled.
    go.AddComponent<engine::GraphicRaycaster>();
    auto& image = go.AddComponent<engine::Image>();
    image.SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    // Clear until the first show enables it.
    image.SetEnabled(false);
    auto& shade = go.AddComponent<PlexaTools::UI::UiShadow>();
    shade.SetShadow(&image);
    return shade;
}

}  // namespace

// Only records builders under their names. The counter templates are registered from here too, so
// this one call covers all that BuildHudInto loads.
void RegisterHudTemplates() {
    engine::TemplateRegistry::Register(CoinTemplate, &CoinBuilder);
    engine::TemplateRegistry::Register(VignetteEffect::VignetteObjectPath, &VignetteBuilder);
    engine::TemplateRegistry::Register(EmojiTemplate, &EmojiBuilder);
    engine::TemplateRegistry::Register(RightTipTemplate, &TipBuilder<UITipAnnouncer::RightTipType>);
    engine::TemplateRegistry::Register(WrongTipTemplate, &TipBuilder<UITipAnnouncer::WrongTipType>);
    RegisterCounterTemplates();
}

void BuildHudInto(engine::Scene& scene) {
    // The camera comes first because the canvas is given a pointer to it below.
    engine::Camera& uiCamera = BuildUiCamera(scene);

    engine::GameObject& hud = *engine::GameObject::Create(UiNames::Hud, &scene);
    // Wired whole before anything wakes.
    hud.SetActive(false);
    hud.SetLayer(Layers::UI);
    auto& rootRect = hud.AddComponent<engine::RectTransform>();
    auto& canvas = hud.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&uiCamera);
    canvas.SetPlaneDistance(HudPlaneDistance);
    auto& scaler = hud.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(ReferenceResolution);
    // Equal weight for width and height, so the layout follows neither side alone when the aspect
    // ratio differs from the reference.
    scaler.SetMatchWidthOrHeight(0.5f);
    hud.AddComponent<engine::GraphicRaycaster>();
    auto& manager = hud.AddComponent<VendelHudManager>();
    manager.SetCanvas(&canvas);
    manager.SetCanvasScaler(&scaler);
    manager.SetRootTransform(&rootRect);

    // Drawn in child order: counters at the back, the shade in front of all.
    engine::GameObject& host = Stretched(hud, "Counters");
    auto& counters = host.AddComponent<ContainersCountersManager>();
    // Loads the container templates at this point, so they must already be registered.
    counters.SetContainerLinks(CounterLinks());
    manager.SetContainersCountersManager(&counters);

    // The later of two overlapping siblings is in front: the menu board covers the bubbles, and
    // the bar and the announcer come over the board.
    manager.SetTextBubble(&BuildTextBubble(hud));
    manager.SetIconBubble(&BuildIconBubble(hud));
    manager.SetMenuBoard(&BuildMenuBoard(hud));
    manager.SetBottleProgressBar(&BuildBottleBar(hud));
    manager.SetAnnouncer(&BuildAnnouncer(hud));

    PlexaTools::UI::CurrencyControl& money = BuildMoney(hud);
    // The currency definition is created here as an asset; it and the money control are the single
    // entries of their two lists.
    manager.SetCurrencyDefinitions(
        {&engine::Assets::Create<PlexaTools::CurrencyDefinition>("Bucks", "")});
    manager.SetCurrencyControls({&money});

    manager.SetPauseButton(&Button(hud, UiNames::PauseButton,
                                   {{1.0f, 1.0f}, {-90.0f, -90.0f}, {120.0f, 120.0f}}, ButtonBlue));

    // An empty rectangle that only marks where the popups belong; the factories live on a separate
    // object, made by BuildPools.
    engine::GameObject& tips = Rect(hud, "Tips", {{0.5f, 0.5f}, {0.0f, 100.0f}, {700.0f, 500.0f}});
    manager.SetTipAnnouncerBase(tips.GetComponent<engine::RectTransform>());
    BuildPools(hud);

    // Has to remain the last child so that it also comes after every other widget in sibling
    // order.
    manager.SetShadow(&BuildTransitShade(hud));
    // Wakes the components now that the manager has all its parts. The menu panel, the bubbles and
    // the bottle bar have flags of their own and stay hidden.
    hud.SetActive(true);
}

}  // namespace content::ui
