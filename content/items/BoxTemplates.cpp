#include "content/items/BoxTemplates.h"

#include "content/items/ContentShapes.h"
#include "content/items/ItemsContent.h"

#include "game/items/FlyFromToAction.h"
#include "game/items/Item.h"
#include "game/items/OrderTray.h"
#include "game/items/TargetBox.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/TemplateRegistry.h"

#include <string>
#include <vector>

namespace content {

namespace {

using engine::Vector3;

/// The measures of one box kind, in the box's own space (origin at the bottom centre).
struct BoxLook {
    const char* id = "";
    const char* shownName = "";
    Vector3 bodySize;
    engine::Color colour;
    // The catching volume; it reaches above the body to where dragged items float.
    Vector3 triggerCenter;
    Vector3 triggerSize;
    // Where the lid waits while the box is open (Euler degrees), and where it closes.
    Vector3 lidOpenPosition;
    Vector3 lidOpenRotation;
    Vector3 lidClosedPosition;
};

constexpr engine::Color Cardboard{0.76f, 0.6f, 0.42f, 1.0f};
constexpr engine::Color Paper{0.85f, 0.72f, 0.5f, 1.0f};

// The parts every target box needs: a kinematic body with its trigger, the box's own item, the
// graphics that bounce and a lid that flies shut when the box completes.
TargetBox& BuildTargetBox(engine::GameObject& root, const BoxLook& look) {
    engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    root.AddComponent<engine::BoxCollider>(look.triggerCenter, look.triggerSize).SetIsTrigger(true);
    Item& own = root.AddComponent<Item>();
    own.SetIdText(look.id);
    own.SetItemName(look.shownName);
    own.SetRigidbody(&body);

    engine::GameObject& graphics =
        TemplateChild(root, "Graphics", {0.0f, look.bodySize.y * 0.5f, 0.0f});
    Dress(graphics, MakeBoxMesh(std::string(look.shownName) + " body", look.bodySize), look.colour);
    own.SetRenderer(graphics.GetComponent<engine::MeshRenderer>());

    engine::GameObject& lidObject = TemplateChild(root, "Lid", look.lidOpenPosition);
    lidObject.transform().SetLocalRotation(engine::Quaternion::Euler(look.lidOpenRotation));
    const Vector3 lidSize{look.bodySize.x, 0.06f, look.bodySize.z};
    Dress(lidObject, MakeBoxMesh(std::string(look.shownName) + " lid", lidSize), look.colour);
    FlyFromToAction& lid = lidObject.AddComponent<FlyFromToAction>();
    lid.SetEndLocalPose(look.lidClosedPosition, Vector3::zero());

    TargetBox& box = root.AddComponent<TargetBox>();
    box.SetGraphics(engine::Ref<engine::Transform>(&graphics.transform()));
    box.SetLid(engine::Ref<FlyFromToAction>(&lid));
    box.SetOnCompleteInteraction(engine::Ref<ActionModule>(&lid));
    box.SetCounterOffset({0.0f, look.triggerCenter.y + look.triggerSize.y * 0.5f + 0.4f, 0.0f});
    return box;
}

// Boxes stand in a row along their local Z with the table behind their local -X: unwanted
// items are thrown up and back onto the table.
void BuildOrderBox(engine::GameObject& root) {
    constexpr BoxLook Look{.id = "4961d538-a71e-4f57-8426-dc6c2fa34b65",
                           .shownName = "Order box",
                           .bodySize = {1.6f, 0.9f, 1.6f},
                           .colour = Cardboard,
                           .triggerCenter = {0.0f, 1.0f, 0.0f},
                           .triggerSize = {1.8f, 2.0f, 1.8f},
                           .lidOpenPosition = {-0.85f, 0.9f, 0.0f},
                           .lidOpenRotation = {0.0f, 0.0f, -90.0f},
                           .lidClosedPosition = {0.0f, 0.95f, 0.0f}};
    TargetBox& box = BuildTargetBox(root, Look);
    box.SetThrowItemsVector({-1.0f, 1.0f, 0.0f});
    box.SetCollectiblesScale(0.7f);
}

// The customer's bag; the result screen fills it from a generator at (0, 1, 0) under it.
void BuildBag(engine::GameObject& root) {
    constexpr BoxLook Look{.id = "45091c39-c517-42fd-9aa1-6d8dd23820a5",
                           .shownName = "Bag",
                           .bodySize = {1.2f, 1.6f, 0.8f},
                           .colour = Paper,
                           .triggerCenter = {0.0f, 1.0f, 0.0f},
                           .triggerSize = {1.3f, 2.0f, 0.9f},
                           .lidOpenPosition = {0.0f, 1.6f, -0.45f},
                           .lidOpenRotation = {-90.0f, 0.0f, 0.0f},
                           .lidClosedPosition = {0.0f, 1.63f, 0.0f}};
    TargetBox& box = BuildTargetBox(root, Look);
    box.SetThrowItemsVector({0.0f, 1.0f, -1.0f});
}

// Two boxes take the middle places; more fill a grid of six, the rest are dropped.
void BuildOrderTray(engine::GameObject& root) {
    Dress(root, MakeBoxMesh("Tray", {6.0f, 0.15f, 4.0f}), {0.55f, 0.35f, 0.2f, 1.0f});
    OrderTray& tray = root.AddComponent<OrderTray>();
    constexpr float Top = 0.08f;
    OrderTray::Placements two;
    for (const float x : {-1.0f, 1.0f}) {
        two.emplace_back(&TemplateChild(root, "TwoPlace", {x, Top, 0.0f}).transform());
    }
    OrderTray::Placements grid;
    for (const float z : {-1.0f, 1.0f}) {
        for (const float x : {-1.9f, 0.0f, 1.9f}) {
            grid.emplace_back(&TemplateChild(root, "Place", {x, Top, z}).transform());
        }
    }
    tray.SetTwoOrdersPlacements(std::move(two));
    tray.SetMaxOrdersPlacements(std::move(grid));
}

}  // namespace

void RegisterBoxTemplates() {
    engine::TemplateRegistry::Register(OrderBoxTemplate, &BuildOrderBox);
    engine::TemplateRegistry::Register(BagTemplate, &BuildBag);
    engine::TemplateRegistry::Register(OrderTrayTemplate, &BuildOrderTray);
}

}  // namespace content
