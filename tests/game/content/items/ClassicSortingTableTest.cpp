/*
 * Plays a classic sorting part from the spawning of items to the filling of the last box, using
 * injected finger input instead of direct calls on the items. SetUp assembles camera, room, table
 * and boxes; StartPart then hands one order to both the boxes and the table and waits for the
 * items to land. DragInto turns world positions into screen points through the same camera that
 * the drag input works with, so the camera pose must be settled before anything is pressed.
 * Counters record how often generation and overall completion are reported.
 */
#include "tests/game/content/items/ItemsContentKit.h"

#include "content/items/TableTemplates.h"

#include "game/customers/CustomersOrder.h"
#include "game/flow/GameCamera.h"
#include "game/flow/SingleViewRoom.h"
#include "game/flow/TablesManager.h"
#include "game/flow/TargetBoxesManager.h"
#include "game/items/DragInputManager.h"
#include "game/items/DragWithinRoomModule.h"
#include "game/items/FlyFromToAction.h"
#include "game/items/Table.h"
#include "game/items/TargetBox.h"
#include "game/shared/Layers.h"

#include "tests/engine/input/PointerTestKit.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"

#include <map>
#include <set>

namespace items_content_test {
namespace {

using engine::Vector2;
using engine::Vector3;

/// The play scene's share of a classic sorting part, built around the authored table: the game
/// camera at the table's gameplay pose, the room and drag input bound by the tables manager,
/// the boxes manager where the play scene stands it, and a finger that presses items through
/// a raycaster that knows their screen squares.
class ClassicSortingTableTest : public ItemsContentFixture {
protected:
    static constexpr int Finger = 0;
    // Beyond the 60 spawns and their fall.
    static constexpr int SpawnSteps = 200;

    void SetUp() override {
        ItemsContentFixture::SetUp();
        SetInputMode(InputModuleType::Drag);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        raycaster_ = &engine::GameObject::Create("Raycaster")
                          ->AddComponent<engine::test::RectRaycaster>(
                              engine::test::RectRaycaster::Kind::World);
        engine::GameObject& cameraObject = *engine::GameObject::Create("GameCamera").get();
        camera_ = &cameraObject.AddComponent<engine::Camera>();
        GameCamera& gameCamera = cameraObject.AddComponent<GameCamera>(60.0f, 4.0f);
        engine::GameObject::Create("DragInput")->AddComponent<DragInputManager>();
        room_ = &engine::GameObject::Create("Room")->AddComponent<SingleViewRoom>();

        // The room and the templates are handed over before InitTable, which builds the table from
        // them and binds the room to it. The table pointer is only read after that call has
        // succeeded.
        tables_ = &engine::GameObject::Create("Tables")->AddComponent<TablesManager>();
        tables_->SetRoom(engine::Ref<SingleViewRoom>(room_));
        tables_->SetTableTemplates(content::LoadTableTemplates());
        ASSERT_TRUE(tables_->InitTable(TargetSetting::BaseBoxes, false));
        table_ = tables_->Table();
        ASSERT_NE(table_, nullptr);
        ASSERT_NE(table_->GameplayCamera(), nullptr);
        // Puts the camera straight at the gameplay pose, so screen points computed in the tests
        // match the view from the first frame.
        gameCamera.JumpTo(*table_->GameplayCamera());

        engine::GameObject& anchor = *engine::GameObject::Create("BoxesAnchor").get();
        anchor.transform().SetPosition(content::ClassicBoxesAnchorPosition);
        anchor.transform().SetRotation(
            engine::Quaternion::Euler(content::ClassicBoxesAnchorRotation));
        engine::GameObject& boxesObject = *engine::GameObject::Create("Boxes").get();
        // Passing false keeps the local pose instead of the world one, so the boxes take on the
        // anchor's position and rotation.
        boxesObject.transform().SetParent(&anchor.transform(), false);
        boxes_ = &boxesObject.AddComponent<TargetBoxesManager>();
        boxes_->SetDistanceBetweenBoxes(content::ClassicDistanceBetweenBoxes);
        boxes_->AllTargetsCompleted.Subscribe([this] { ++allCompleted_; });

        // These are catalogue entries, used to write orders and to recognise kinds. The pieces
        // lying on the table are separate objects, found through Loose.
        apple_ = CatalogueItem("Apple");
        bread_ = CatalogueItem("Bread");
        ASSERT_NE(apple_, nullptr);
        ASSERT_NE(bread_, nullptr);
    }

    static CustomersOrder OrderOf(const std::vector<Item*>& items) {
        CustomersOrder::ItemList list(items.begin(), items.end());
        return CustomersOrder(TargetSetting::BaseBoxes, OrdersCategory{}, std::move(list),
                              SortMode::OneItemOneBox, std::nullopt);
    }

    // Boxes in, items out: the part as the game flow starts it.
    void StartPart(const CustomersOrder& order, int trashCount) {
        // The boxes are set up from the order before any item is spawned, so every target already
        // has a box waiting. The closing steps let the items fall and come to rest, since DragInto
        // presses them where they lie.
        boxes_->Init(order, false);
        for (const engine::Ref<TargetBox>& box : boxes_->Boxes()) {
            box->PlayAnimateIn();
        }
        table_->InitWith(*order.TargetItems(), trashCount);
        table_->GenerateItems([this] { ++generated_; });
        Steps(SpawnSteps);
    }

    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 screen = camera_->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    // The first table item of that kind not yet collected.
    Item* Loose(const Item& kind) const {
        // Items are compared by value, not by address, so a catalogue entry matches its copies on
        // the table. Collected ones are passed over, which lets a test ask for the next piece of
        // the same kind; null means none is left.
        for (const engine::Ref<Item>& item : table_->Items()) {
            if (item && *item == kind && !item->IsCollected()) {
                return item.get();
            }
        }
        return nullptr;
    }

    static void Frame() { engine::Engine::Step(Dt); }

    // Presses the item where it lies, drags it over the box, lets the body follow and lets go.
    void DragInto(Item& item, const TargetBox& box) {
        const Vector2 from = ScreenOf(item.transform().position());
        // The raycaster knows only the squares it is given, so one of 60 by 60 is centred on the
        // item: a press at (300, 200) gets a square starting at (270, 170). It does not follow the
        // item, so each drag adds a new one at the current position.
        raycaster_->Add(&item.gameObject(), {from.x - 30.0f, from.y - 30.0f, 60.0f, 60.0f});
        // Where the finger puts the item on the drag plane, right over the box.
        const Vector3 over = box.transform().position() + Vector3{0.0f, 0.5f, 0.0f};
        engine::InputInjector::Down(Finger, from);
        Frame();
        // The short move and the long one each get a frame of their own, so the drag is under way
        // before the finger jumps to the box.
        engine::InputInjector::Move(Finger, from + Vector2{0.0f, 40.0f});
        Frame();
        engine::InputInjector::Move(Finger, ScreenOf(over));
        Frame();
        Steps(40);
        engine::InputInjector::Up(Finger);
        Frame();
    }

    TargetBox& BoxAt(std::size_t index) const { return *boxes_->Boxes().at(index).get(); }

    engine::test::RectRaycaster* raycaster_ = nullptr;
    engine::Camera* camera_ = nullptr;
    SingleViewRoom* room_ = nullptr;
    TablesManager* tables_ = nullptr;
    Table* table_ = nullptr;
    TargetBoxesManager* boxes_ = nullptr;
    Item* apple_ = nullptr;
    Item* bread_ = nullptr;
    int generated_ = 0;
    int allCompleted_ = 0;
};

TEST_F(ClassicSortingTableTest, TableBindsTheRoomToItsSurfaceAndView) {
    // The pointers are compared, so the room must use the table's own camera and not one with an
    // equal pose.
    EXPECT_EQ(room_->Camera(), table_->GameplayCamera());
    EXPECT_TRUE(room_->IsBoundsCalculated());
    for (const Vector3 corner : {room_->Points().BottomLeft(), room_->Points().BottomRight()}) {
        EXPECT_NEAR(corner.y, content::ClassicTableTop, 1e-3f)
            << "the view's bottom corners lie on the surface";
    }
    EXPECT_NE(room_->LeftBorder(), nullptr);
    EXPECT_NE(room_->RightBorder(), nullptr);
}

TEST_F(ClassicSortingTableTest, GeneratesTheTargetsAndTrashOfTheirCategoriesOntoTheSurface) {
    // The order brings five targets and asks for ten pieces of trash. The expected count is read
    // from the settings, not written as 15, because the part is filled up to their minimum.
    const CustomersOrder order = OrderOf({apple_, apple_, apple_, bread_, bread_});
    StartPart(order, 10);

    EXPECT_EQ(generated_, 1);
    const Table::ItemList items = table_->Items();
    ASSERT_EQ(items.size(), static_cast<std::size_t>(settings_->MinItemsCountForDays()))
        << "trash tops the part up to the settings' minimum";
    std::map<std::string, int> counts;
    for (const engine::Ref<Item>& item : items) {
        ASSERT_TRUE(item);
        SCOPED_TRACE(item->Name());
        ++counts[item->Name()];
        const ItemCategory category = library_->GetCategoryFor(item->Id());
        EXPECT_TRUE(category == ItemCategory::Fruits || category == ItemCategory::Food)
            << "trash comes from the targets' categories";
        EXPECT_TRUE(library_->GetItem(item->Id())->IsAvailable()) << "trash the player owns";
        EXPECT_NE(item->TryGetModule<DragWithinRoomModule>(true), nullptr);
        // An item may carry several sphere colliders, so the search accepts it as soon as one of
        // them is a trigger.
        bool hasInputSphere = false;
        for (const engine::SphereCollider* sphere :
             item->gameObject().GetComponents<engine::SphereCollider>()) {
            hasInputSphere = hasInputSphere || sphere->isTrigger();
        }
        EXPECT_TRUE(hasInputSphere);
        const Vector3 at = item->transform().position();
        EXPECT_GT(at.y, content::ClassicTableTop) << "resting on the surface, not through it";
        EXPECT_LT(at.y, content::ClassicTableTop + 2.0f) << "come to rest";
        EXPECT_LT(std::abs(at.x), content::ClassicSurfaceSize.x * 0.5f);
    }
    // These are lower bounds because trash shares the targets' categories and may add more apples
    // or bread.
    EXPECT_GE(counts["Apple"], 3);
    EXPECT_GE(counts["Bread"], 2);
    for (const char* locked : {"Lemon", "Banana", "Egg"}) {
        // Indexing the map with an absent name inserts a zero, so a kind that was never spawned
        // passes the check.
        EXPECT_EQ(counts[locked], 0) << locked << " is not the player's yet";
    }
    // Five items make two boxes because equal items share one. The boxes follow the order's list:
    // three apples first, then two loaves of bread.
    ASSERT_EQ(boxes_->BoxesCount(), 2);
    EXPECT_EQ(BoxAt(0).ItemsTarget(), 3);
    EXPECT_EQ(BoxAt(1).ItemsTarget(), 2);
}

TEST_F(ClassicSortingTableTest, ItemDraggedIntoTheBoxThatWantsItIsCollected) {
    StartPart(OrderOf({apple_, apple_, bread_}), 0);
    ASSERT_EQ(boxes_->BoxesCount(), 2);
    TargetBox& apples = BoxAt(0);
    TargetBox& breads = BoxAt(1);

    Item* apple = Loose(*apple_);
    ASSERT_NE(apple, nullptr);
    DragInto(*apple, apples);
    EXPECT_TRUE(apple->IsCollected());
    EXPECT_TRUE(apple->transform().IsChildOf(apples.transform()));
    EXPECT_EQ(apple->gameObject().layer(), Layers::CollectedItems);
    EXPECT_EQ(apples.ItemsLeft(), 1);
    EXPECT_EQ(breads.ItemsLeft(), 1);

    Item* bread = Loose(*bread_);
    ASSERT_NE(bread, nullptr);
    // Bread goes to the wrong box on purpose. Its upward speed is read soon after the release,
    // before gravity has used it up, and the apple count must stay at 1.
    DragInto(*bread, apples);
    Steps(1);
    EXPECT_FALSE(bread->IsCollected()) << "the apple box throws bread back out";
    EXPECT_GT(bread->Rigidbody()->velocity().y, 1.0f);
    EXPECT_EQ(apples.ItemsLeft(), 1);
    // Gives the rejected bread time to land before the next drag begins.
    Steps(100);

    Item* second = Loose(*apple_);
    ASSERT_NE(second, nullptr);
    DragInto(*second, apples);
    EXPECT_EQ(apples.ItemsLeft(), 0);
    EXPECT_TRUE(apples.Lid()->IsFlown());
    // The apple box is full and its lid has flown, but the bread box still waits for one item, so
    // completion must not be reported yet.
    EXPECT_EQ(allCompleted_, 0);
    // This is the same bread that was thrown out earlier, so a rejected item has to remain
    // draggable. It fills the last box, and completion is reported once.
    DragInto(*bread, breads);
    EXPECT_TRUE(bread->IsCollected());
    EXPECT_EQ(allCompleted_, 1);
}

}  // namespace
}  // namespace items_content_test
