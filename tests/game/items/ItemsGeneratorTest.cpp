/*
 * Drives ItemsGenerator and DraggableItemsGenerator through a small catalogue of template items,
 * from building the spawn list to timing the run, configuring each copy and removing copies later.
 * Most tests take one path: InitWith prepares the list, GenerateItems starts a run, stepped engine
 * frames advance it, and GeneratedItems is then inspected. With both delays at zero the whole run
 * happens inside GenerateItems, so those tests read the results without stepping a frame.
 * Completion is watched through the fixture's `done` counter, which the table-driven tests set
 * back to zero for each case that counts callbacks.
 */
#include "game/items/ItemsGenerator.h"

#include "game/items/DragInputManager.h"
#include "game/items/DragWithinRoomModule.h"
#include "game/items/DraggableItemsGenerator.h"
#include "game/items/GrabHitModule.h"
#include "game/items/ItemsGeneratorSquareDistribution.h"

#include "tests/game/items/TableTestKit.h"
#include "tests/libs/RandomScript.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/UsageError.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/core/Assets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using table_test::ItemList;

// Sets up the templates that the tests name as targets. Apple and Pear form the pool for Fruits
// trash, Plum belongs to Fruits but is not available, and Carrot is the whole of Veges.
class ItemsGeneratorTest : public table_test::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        apple_ = &Template("Apple", 1);
        pear_ = &Template("Pear", 2);
        plum_ = &Template("Plum", 3);
        carrot_ = &Template("Carrot", 4);
        // The stranger gets a template but is put in no category, so asking for trash to go with
        // it finds an empty pool.
        stranger_ = &Template("Stranger", 5);
        AddCategory(ItemCategory::Fruits, {apple_, pear_}, {plum_});
        AddCategory(ItemCategory::Veges, {carrot_});
        Catalogue();
    }

    // The generator counts its callbacks in `done`.
    std::function<void()> Counter() {
        // The callback captures the fixture by pointer and adds to the same counter each time, so
        // two callbacks made here cannot be told apart except by the total.
        return [this] { ++done; };
    }

    Item* apple_ = nullptr;
    Item* pear_ = nullptr;
    Item* plum_ = nullptr;
    Item* carrot_ = nullptr;
    Item* stranger_ = nullptr;
    // Total completions seen so far in the test. A loop over cases has to clear it, or the count
    // of one case would carry into the next.
    int done = 0;
};

// The prepared list holds the targets in their given order, followed by the trash picks. Its
// length is targets plus trash count, except that a negative count or an empty pool adds nothing:
// one stranger with 3 picks still gives 1.
TEST_F(ItemsGeneratorTest, InitWithPutsTargetsFirstThenTrashFromTheirCategories) {
    struct Case {
        const char* name;
        ItemList targets;
        int trashCount;
        int expectedTotal;
        // Names a pick may take; every other name comes from the targets only.
        std::vector<std::string> trashNames;
    };
    // For the small pool, 2 targets and 5 picks make 7 entries even though only two different
    // items can be picked, so repeats are expected. The case with two categories draws from the
    // union of both pools.
    const std::vector<Case> cases = {
        {"no trash", {*apple_, *apple_}, 0, 2, {}},
        {"negative trash adds none", {*apple_}, -3, 1, {}},
        // The unavailable plum never joins; five picks over a pool of two take whole copies.
        {"pool smaller than the picks", {*apple_, *pear_}, 5, 7, {"Apple", "Pear"}},
        {"two categories", {*apple_, *carrot_}, 2, 4, {"Apple", "Pear", "Carrot"}},
        {"unknown category gives an empty pool", {*stranger_}, 3, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own generator, so no list prepared by an earlier row can be mistaken
        // for this one's.
        ItemsGenerator& generator = MakeGenerator(c.name);
        generator.InitWith(c.targets, c.trashCount);
        ASSERT_TRUE(generator.ItemsToGenerate().has_value());
        const ItemList& list = *generator.ItemsToGenerate();
        ASSERT_EQ(list.size(), static_cast<std::size_t>(c.expectedTotal));
        // This order is that of the prepared list, before any run. Tests that check the order of
        // spawned items turn shuffling off first.
        for (std::size_t i = 0; i < c.targets.size(); ++i) {
            EXPECT_EQ(list[i], c.targets[i]) << "target " << i;
        }
        // Picks are random, so the tail is checked by membership and not by position. Rows without
        // trash names have no tail once the size check has passed, and the loop does nothing.
        for (std::size_t i = c.targets.size(); i < list.size(); ++i) {
            const std::string name = list[i]->gameObject().name();
            EXPECT_NE(std::find(c.trashNames.begin(), c.trashNames.end(), name), c.trashNames.end())
                << name;
        }
        EXPECT_TRUE(generator.IsInitialized());
    }
}

// Picking goes through the pool in whole rounds before it takes a remainder. Five picks over two
// items are two full rounds and one extra, so with one target each the counts are 4 and 3 in
// either order.
TEST_F(ItemsGeneratorTest, FivePicksFromTwoItemsTakeEachTwiceAndOneMore) {
    ItemsGenerator& generator = MakeGenerator("Fruits");
    generator.InitWith(ItemList{*apple_, *pear_}, 5);
    const auto counts = CountByName(generator.ItemsToGenerate());
    EXPECT_EQ(counts.count("Plum"), 0u);
    EXPECT_EQ(counts.at("Apple") + counts.at("Pear"), 7);
    // One target plus two full rounds gives at least 3 of each. Purely independent picks could
    // fall below that, which is what these two bounds detect.
    EXPECT_GE(counts.at("Apple"), 3);
    EXPECT_GE(counts.at("Pear"), 3);

    generator.SetInitialDelay(0.0f);
    generator.SetGenerationDelay(0.0f);
    generator.GenerateItems(nullptr);
    // Compared as counts by name because shuffling is not turned off here. The run must spawn what
    // was planned, with nothing lost or added.
    EXPECT_EQ(CountByName(generator.GeneratedItems()), counts);
}

// The lid object is active while the generator has no prepared list: InitWith hides it, and Deinit
// shows it again and drops the list.
TEST_F(ItemsGeneratorTest, LidIsShownExactlyWhileNotInitialised) {
    ItemsGenerator& generator = MakeGenerator("Lidded");
    engine::Ref<engine::GameObject> lid = engine::GameObject::Create("Lid");
    generator.SetLid(lid->transform());

    generator.InitWith(ItemList{*apple_}, 0);
    EXPECT_FALSE(lid->activeSelf());
    EXPECT_TRUE(generator.IsInitialized());

    generator.Deinit();
    EXPECT_TRUE(lid->activeSelf());
    EXPECT_FALSE(generator.IsInitialized());
    // Deinit leaves the optional without a value, which differs from a list that is present but
    // empty. GenerateItems treats those two states differently.
    EXPECT_FALSE(generator.ItemsToGenerate().has_value());
}

// With a 1 s initial delay and 0.5 s between items, quarter-second frames put the spawns on frames
// 4, 6 and 8. The callback waits one more generation delay after the last item and so comes on
// frame 10.
TEST_F(ItemsGeneratorTest, SpawnsAfterTheInitialDelayThenOneItemPerGenerationDelay) {
    // 0.25 s frames are exact in binary, so the waits end on known frames.
    ItemsGenerator& generator = MakeGenerator("Timed", 1.0f, 0.5f);
    // Without this the names could not be checked against the order of the targets after the run.
    generator.SetIsShuffleEnabled(false);
    generator.InitWith(ItemList{*apple_, *pear_, *carrot_}, 0);
    generator.GenerateItems(Counter());
    EXPECT_TRUE(generator.IsGenerating());

    // Expected running totals after a frame, not the changes made in that frame.
    struct Frame {
        int spawned;
        int callbacks;
    };
    // After frames 1..10.
    const std::vector<Frame> frames = {{0, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0},
                                       {2, 0}, {2, 0}, {3, 0}, {3, 0}, {3, 1}};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        engine::Engine::Step(0.25);
        // The list may have no value before the first spawn, so a missing list is counted as zero
        // items.
        const std::size_t spawned =
            generator.GeneratedItems() ? generator.GeneratedItems()->size() : 0;
        EXPECT_EQ(spawned, static_cast<std::size_t>(frames[i].spawned));
        EXPECT_EQ(done, frames[i].callbacks);
    }
    EXPECT_FALSE(generator.IsGenerating());
    ASSERT_TRUE(generator.IsItemsGenerated());
    // Safe to dereference only after the assertion above, since the optional can be empty.
    const ItemList& items = *generator.GeneratedItems();
    EXPECT_EQ(items[0]->gameObject().name(), "Apple");
    EXPECT_EQ(items[1]->gameObject().name(), "Pear");
    EXPECT_EQ(items[2]->gameObject().name(), "Carrot");
    // Extra frames after the end show that the run is over and the callback is not repeated.
    Steps(10);
    EXPECT_EQ(done, 1);
}

// A zero generation delay removes the waits between items and also the one before the callback.
// The only wait left is the initial delay: 0.5 s is two frames, and zero means everything happens
// inside the call.
TEST_F(ItemsGeneratorTest, NoGenerationDelaySpawnsTheRestInOneFrame) {
    struct Case {
        const char* name;
        float initialDelay;
        // Frames to step until all items exist. The list must still be missing before each of
        // those steps, which also rules out an early spawn.
        int framesBeforeAll;
    };
    const std::vector<Case> cases = {
        {"no delays: inside the call", 0.0f, 0},
        {"after the initial delay", 0.5f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared here because the callbacks of both cases count into the same member.
        done = 0;
        ItemsGenerator& generator = MakeGenerator(c.name, c.initialDelay, 0.0f);
        generator.InitWith(ItemList{*apple_, *pear_, *carrot_}, 0);
        generator.GenerateItems(Counter());
        for (int frame = 0; frame < c.framesBeforeAll; ++frame) {
            EXPECT_FALSE(generator.IsItemsGenerated());
            engine::Engine::Step(0.25);
        }
        ASSERT_TRUE(generator.GeneratedItems().has_value());
        EXPECT_EQ(generator.GeneratedItems()->size(), 3u);
        EXPECT_EQ(done, 1);
    }
}

// Follows one item through all that a spawn does to it: parent, position, layer, scale, collider
// material, input sphere, push and event. A zero sphere radius adds no trigger, and a zero scale
// keeps the template's own scale of 1 instead of shrinking the item to nothing.
TEST_F(ItemsGeneratorTest, EachItemIsPlacedConfiguredPushedAndReported) {
    struct Case {
        const char* name;
        float inputColliderRad;
        float itemsScale;
        int expectedTriggers;
        float expectedScale;
    };
    const std::vector<Case> cases = {
        {"defaults", 0.5f, 1.0f, 1, 1.0f},
        {"no input sphere, template scale", 0.0f, 0.0f, 0, 1.0f},
        {"scaled", 0.5f, 2.0f, 1, 2.0f},
    };
    engine::PhysicMaterial& material = engine::Assets::Create<engine::PhysicMaterial>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemsGenerator& generator = MakeGenerator(c.name);
        // No distribution is set on this generator, so both items must appear exactly at this
        // position.
        generator.transform().SetPosition({1.0f, 2.0f, 3.0f});
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("Root");
        engine::Ref<engine::GameObject> child = engine::GameObject::Create("Child");
        // The arguments are the two zero delays, the parent for spawned items, their layer (5),
        // their scale and the material for their colliders.
        generator.SetParameters(0.0f, 0.0f, root->transform(), 5, c.itemsScale, material);
        generator.SetInputColliderRad(c.inputColliderRad);
        generator.SetGenerateForce({0.0f, 0.0f, 30.0f});
        std::vector<Item*> reported;
        // Handlers receive the spawned copy itself, so addresses can be compared with the
        // generated list afterwards.
        generator.ItemGenerated.Subscribe([&](Item& item) { reported.push_back(&item); });

        generator.InitWith(ItemList{*apple_, *pear_}, 0);
        generator.GenerateItems(nullptr);

        ASSERT_TRUE(generator.GeneratedItems().has_value());
        const ItemList& items = *generator.GeneratedItems();
        ASSERT_EQ(items.size(), 2u);
        ASSERT_EQ(reported.size(), 2u);
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& item = *items[i];
            // The event fires once for each item and in the same order in which the items enter
            // the list.
            EXPECT_EQ(reported[i], &item);
            EXPECT_EQ(item.transform().parent(), &root->transform());
            EXPECT_EQ(item.transform().position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));
            EXPECT_EQ(item.gameObject().layer(), 5);
            EXPECT_EQ(item.transform().localScale(),
                      (engine::Vector3{c.expectedScale, c.expectedScale, c.expectedScale}));
            int triggers = 0;
            for (engine::SphereCollider* sphere :
                 item.gameObject().GetComponents<engine::SphereCollider>()) {
                // The physics material belongs on solid spheres only. The added input sphere is a
                // trigger, takes no part in contacts, and must be left without one.
                EXPECT_EQ(sphere->sharedMaterial(), sphere->isTrigger() ? nullptr : &material);
                if (sphere->isTrigger()) {
                    ++triggers;
                    EXPECT_FLOAT_EQ(sphere->radius(), c.inputColliderRad);
                }
            }
            EXPECT_EQ(triggers, c.expectedTriggers);
            const engine::Rigidbody& body = *item.Rigidbody();
            // The push acts as an impulse, so the speed is force divided by mass. A body of mass 2
            // would move at 15 along z.
            EXPECT_FLOAT_EQ(body.velocity().z, 30.0f / body.mass());
        }
    }
}

// The distribution component on the same object supplies an offset that is added to the
// generator's position. Once it is removed, items appear at the generator's own position again.
TEST_F(ItemsGeneratorTest, ADistributionOnTheObjectChoosesEachPosition) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Spread");
    object->transform().SetPosition({10.0f, 0.0f, 0.0f});
    // Found when the generator wakes, so it is there first.
    auto& distribution = object->AddComponent<ItemsGeneratorSquareDistribution>();
    // Extents reach to both sides of the centre: an x extent of 2 allows offsets from -2 to 2.
    distribution.SetDistributionExtents({2.0f, 4.0f, 6.0f});
    ItemsGenerator& generator = object->AddComponent<ItemsGenerator>();
    generator.SetInitialDelay(0.0f);
    generator.SetGenerationDelay(0.0f);
    generator.SetIsShuffleEnabled(false);
    EXPECT_EQ(generator.GeneratorDistribution(), &distribution);

    generator.InitWith(ItemList{*apple_}, 0);
    {
        // The scripted draws are for x, y and z. Draw 0 gives -2, draw 1 gives +4 and draw 0.5
        // gives 0, so from (10, 0, 0) the item lands at (8, 4, 0). The enclosing block ends the
        // script before the second run.
        Tovik::test::RandomScript script;
        script.Value(0.0f).Value(1.0f).Value(0.5f);
        generator.GenerateItems(nullptr);
        // No draws left over proves that the position used one per axis.
        EXPECT_EQ(script.drawsLeft(), 0u);
    }
    ASSERT_TRUE(generator.IsItemsGenerated());
    EXPECT_EQ(generator.GeneratedItems()->front()->transform().position(),
              (engine::Vector3{8.0f, 4.0f, 0.0f}));

    // The second run appends to the list, so back() is the new item, while front() is still the
    // one placed by the distribution.
    generator.SetDistributionModule(nullptr);
    generator.GenerateItems(nullptr);
    EXPECT_EQ(generator.GeneratedItems()->back()->transform().position(),
              (engine::Vector3{10.0f, 0.0f, 0.0f}));
}

// Without a prepared list a run produces no items and no callback, however long the frames go on.
// Callers that wait for the callback must therefore call InitWith first, and again after Deinit.
TEST_F(ItemsGeneratorTest, WithNothingPreparedItEndsSilently) {
    struct Case {
        const char* name;
        bool initThenDeinit;
    };
    for (const Case& c : std::vector<Case>{{"never initialised", false}, {"deinitialised", true}}) {
        SCOPED_TRACE(c.name);
        done = 0;
        ItemsGenerator& generator = MakeGenerator(c.name, 0.25f, 0.25f);
        if (c.initThenDeinit) {
            generator.InitWith(ItemList{*apple_}, 0);
            generator.Deinit();
        }
        generator.GenerateItems(Counter());
        Steps(10);
        EXPECT_EQ(done, 0);
        EXPECT_FALSE(generator.GeneratedItems().has_value());
        EXPECT_FALSE(generator.IsItemsGenerated());
    }
}

// An empty list is still a prepared one, so this run does complete and report. With no targets
// there are no categories to draw the 4 trash picks from, and nothing is added.
TEST_F(ItemsGeneratorTest, InitialisedWithNothingStillReportsCompletion) {
    ItemsGenerator& generator = MakeGenerator("Empty", 0.5f, 0.5f);
    generator.InitWith(ItemList{}, 4);
    generator.GenerateItems(Counter());
    // The callback comes on the second quarter-second frame, when the 0.5 s initial delay ends.
    // With no item spawned, the generation delay is not waited for.
    Steps(1, 0.25);
    EXPECT_EQ(done, 0);
    Steps(1, 0.25);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(generator.IsItemsGenerated());
}

// Starting again during a run throws and leaves the first run untouched.
TEST_F(ItemsGeneratorTest, ARunNeitherRestartsNorStopsForDeinit) {
    ItemsGenerator& generator = MakeGenerator("Busy", 0.25f, 0.25f);
    generator.InitWith(ItemList{*apple_, *pear_}, 0);
    generator.GenerateItems(Counter());
    EXPECT_THROW(generator.GenerateItems(Counter()), engine::UsageError);

    // The run walks its own copy of the list.
    generator.Deinit();
    // Items are due on frames 1 and 2 and the callback on frame 3, so ten frames are more than
    // enough. A count of one also shows that the rejected call's callback was dropped.
    Steps(10, 0.25);
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(generator.GeneratedItems().has_value());
    EXPECT_EQ(generator.GeneratedItems()->size(), 2u);
}

// Destroying the object ends its run. It happens after the first frame, when the run is under way
// but its callback is not yet due, so a count of zero means the run was really cut off.
TEST_F(ItemsGeneratorTest, ADestroyedGeneratorNeverCallsBack) {
    ItemsGenerator& generator = MakeGenerator("Doomed", 0.25f, 0.25f);
    generator.InitWith(ItemList{*apple_, *pear_}, 0);
    generator.GenerateItems(Counter());
    Steps(1, 0.25);
    engine::Destroy(&generator.gameObject());
    Steps(10, 0.25);
    EXPECT_EQ(done, 0);
}

// Removal goes by object identity, not by item equality. Copies of one template compare as equal,
// so matching by equality would remove the wrong copy or too many.
TEST_F(ItemsGeneratorTest, UnlinkItemsRemovesThoseVeryObjectsOnce) {
    ItemsGenerator& generator = MakeGenerator("Copies");
    generator.SetIsShuffleEnabled(false);
    generator.UnlinkItems(ItemList{*apple_});  // no list yet: nothing
    generator.InitWith(ItemList{*apple_, *apple_, *apple_}, 0);
    generator.GenerateItems(nullptr);
    // Copied by value because UnlinkItems changes the generator's own list, and the original three
    // are needed for the comparison.
    const ItemList before = *generator.GeneratedItems();
    ASSERT_EQ(before.size(), 3u);

    // Every copy equals the others; only the listed object goes, and only once.
    generator.UnlinkItems(ItemList{before[1], before[1], *apple_});
    const ItemList& after = *generator.GeneratedItems();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[2]);
    // Destruction takes effect at a frame step, so the check for a surviving object means
    // something only after one.
    Steps(1);
    EXPECT_TRUE(before[1]) << "unlinked items are not destroyed";
}

// Checks which items each clean-up removes and that the generator can run again afterwards without
// a new InitWith.
TEST_F(ItemsGeneratorTest, DestroyOperationsAndTheNextRun) {
    ItemsGenerator& generator = MakeGenerator("Cleaner");
    generator.SetIsShuffleEnabled(false);
    generator.InitWith(ItemList{*apple_, *pear_, *carrot_}, 0);
    generator.GenerateItems(nullptr);
    const ItemList first = *generator.GeneratedItems();

    first[1]->SetIsCollected(true);
    generator.DestroyCollectedItems();
    // The list is shortened at once, but the object itself goes with the next step, after which a
    // Ref to it tests false.
    Steps(1);
    EXPECT_FALSE(first[1]);
    EXPECT_EQ(*generator.GeneratedItems(), (ItemList{first[0], first[2]}));

    // Uncollected old items stay ahead of the new run's.
    generator.GenerateItems(nullptr);
    // Two survivors plus three new items make five. This is a reference into the generator, so it
    // has to be copied before DestroyAllItems changes the list.
    const ItemList& grown = *generator.GeneratedItems();
    ASSERT_EQ(grown.size(), 5u);
    EXPECT_EQ(grown[0], first[0]);
    EXPECT_EQ(grown[1], first[2]);

    const ItemList all = grown;
    generator.DestroyAllItems();
    Steps(1);
    EXPECT_FALSE(generator.IsItemsGenerated());
    for (const engine::Ref<Item>& item : all) {
        EXPECT_FALSE(item);
    }
    generator.DestroyAllItems();  // missing items are skipped

    // The prepared list outlives both the runs and the clean-up. Exactly one of each name shows
    // that nothing from earlier runs is left.
    generator.GenerateItems(nullptr);
    EXPECT_EQ(CountByName(generator.GeneratedItems()),
              (std::map<std::string, int>{{"Apple", 1}, {"Carrot", 1}, {"Pear", 1}}));
}

// Adds an item by hand, outside a run. The first call creates the list when there is none, and the
// two calls together report the item once.
TEST_F(ItemsGeneratorTest, AddGeneratedItemMakesTheListAndIsReported) {
    ItemsGenerator& generator = MakeGenerator("Manual");
    Item* copy = engine::Instantiate(*apple_);
    int reported = 0;
    generator.ItemGenerated.Subscribe([&](Item&) { ++reported; });
    generator.AddGeneratedItem(*copy);
    generator.InvokeItemGenerated(*copy);
    ASSERT_TRUE(generator.GeneratedItems().has_value());
    EXPECT_EQ(generator.GeneratedItems()->size(), 1u);
    EXPECT_EQ(reported, 1);
    // The one sphere found is the template's own collider, so neither call did the input set-up
    // that a normal spawn does.
    EXPECT_TRUE(copy->gameObject().GetComponents<engine::SphereCollider>().size() == 1u)
        << "InvokeItemGenerated adds no input sphere";
}

// Inherits the same catalogue and counter; the tests add the draggable generator to an object
// themselves.
class DraggableItemsGeneratorTest : public ItemsGeneratorTest {};

// The drag-within-room module is added in both cases, while the grab-hit module follows its
// switch. The rotation mode set on the generator is copied to each item.
TEST_F(DraggableItemsGeneratorTest, SetupAddsTheDragModulesAndRotationMode) {
    struct Case {
        const char* name;
        bool grabHit;
    };
    for (const Case& c : std::vector<Case>{{"with grab hit", true}, {"without", false}}) {
        SCOPED_TRACE(c.name);
        // Drag modules need the input manager, or they remove themselves.
        engine::GameObject::Create("DragInput")->AddComponent<DragInputManager>();
        engine::Ref<engine::GameObject> object = engine::GameObject::Create(c.name);
        auto& generator = object->AddComponent<DraggableItemsGenerator>();
        generator.SetInitialDelay(0.0f);
        generator.SetGenerationDelay(0.0f);
        // These settings are applied while an item is being spawned, so they have to be in place
        // before GenerateItems.
        generator.SetIsGrabHitEnabled(c.grabHit);
        generator.SetDragRotationMode(Item::RotationMode::Face);
        generator.InitWith(ItemList{*apple_}, 0);
        generator.GenerateItems(nullptr);
        Item& item = *generator.GeneratedItems()->front();
        EXPECT_EQ(item.IsModuleExists<GrabHitModule>(), c.grabHit);
        EXPECT_TRUE(item.IsModuleExists<DragWithinRoomModule>());
        EXPECT_EQ(item.DragRotationMode, Item::RotationMode::Face);
    }
}

// Goes through the four modes on one item, changing only its mode. None yields no target at all,
// which is different from a target equal to the identity rotation.
TEST_F(DraggableItemsGeneratorTest, TargetRotationFollowsTheDragRotationMode) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Turner");
    // A tilt of 20 degrees and a heading of 90. Face must keep the heading and drop the tilt.
    object->transform().SetRotation(engine::Quaternion::Euler(20.0f, 90.0f, 0.0f));
    auto& generator = object->AddComponent<DraggableItemsGenerator>();
    // Turned before the copy is made, so this is the rotation that Original mode has to return.
    apple_->transform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    Item& item = *engine::Instantiate(*apple_);

    item.DragRotationMode = Item::RotationMode::None;
    EXPECT_FALSE(generator.DragTargetRotation(item).has_value());

    item.DragRotationMode = Item::RotationMode::Original;
    const auto original = generator.DragTargetRotation(item);
    ASSERT_TRUE(original.has_value());
    EXPECT_LT(engine::Quaternion::Angle(*original, engine::Quaternion::Euler(0.0f, 45.0f, 0.0f)),
              0.01f);

    // The generator's heading with its tilt taken out.
    item.DragRotationMode = Item::RotationMode::Face;
    const auto face = generator.DragTargetRotation(item);
    ASSERT_TRUE(face.has_value());
    // Up staying at +y proves the tilt is gone, and forward pointing along +x proves the 90 degree
    // heading is kept.
    const engine::Vector3 faceUp = *face * engine::Vector3::up();
    EXPECT_NEAR(faceUp.y, 1.0f, 1e-4f);
    const engine::Vector3 faceForward = *face * engine::Vector3::forward();
    EXPECT_NEAR(faceForward.x, 1.0f, 1e-4f);

    // Magnitudes 40 (draw 0) and 70 (draw 1); a sign draw above the middle is positive.
    item.DragRotationMode = Item::RotationMode::RandomDeviation;
    Tovik::test::RandomScript script;
    // Draws come in pairs, a magnitude and then a sign, for x, y and z. (0, 1) gives +40, (1, 0)
    // gives -70, and (0.5, 1) gives 40 + 0.5 * 30 = +55.
    script.Value(0.0f).Value(1.0f).Value(1.0f).Value(0.0f).Value(0.5f).Value(1.0f);
    const auto deviated = generator.DragTargetRotation(item);
    EXPECT_EQ(script.drawsLeft(), 0u);
    ASSERT_TRUE(deviated.has_value());
    // The deviation stands on the left, so it is applied on top of the Face rotation. Swapping the
    // factors would give a different result.
    const engine::Quaternion expected = engine::Quaternion::Euler(40.0f, -70.0f, 55.0f) * *face;
    EXPECT_LT(engine::Quaternion::Angle(*deviated, expected), 0.01f);
}

// No mode is set on this generator, so the test rests on the default turning a dragged item back
// to its template rotation.
TEST_F(DraggableItemsGeneratorTest, OriginalModeTurnsBackToTheTemplateRotationOnEachDrag) {
    engine::Ref<engine::GameObject> object = engine::GameObject::Create("Turner");
    auto& generator = object->AddComponent<DraggableItemsGenerator>();
    generator.SetInitialDelay(0.0f);
    generator.SetGenerationDelay(0.0f);
    generator.SetIsGrabHitEnabled(false);
    const engine::Quaternion home = engine::Quaternion::Euler(0.0f, 45.0f, 0.0f);
    apple_->transform().SetLocalRotation(home);
    generator.InitWith(ItemList{*apple_}, 0);
    generator.GenerateItems(nullptr);
    Item& item = *generator.GeneratedItems()->front();

    // The second round shows that the target stays the template rotation and is not replaced by
    // the pose the item had when a drag began.
    for (int drag = 0; drag < 2; ++drag) {
        SCOPED_TRACE("drag " + std::to_string(drag));
        // The item is knocked out of its pose and its spin cleared, so that leftover motion from
        // the previous drag cannot help or hinder the turn.
        item.Rigidbody()->SetRotation(engine::Quaternion::Euler(80.0f, 0.0f, 30.0f));
        item.Rigidbody()->SetAngularVelocity(engine::Vector3::zero());
        Steps(2, 0.02);
        engine::PointerEventData data;
        item.OnBeginDrag(data);
        // Half a second of physics time. The turn is gradual, hence the tolerance of half a
        // degree.
        Steps(25, 0.02);
        EXPECT_LT(engine::Quaternion::Angle(item.transform().rotation(), home), 0.5f);
        item.OnEndDrag(data);
    }
}

}  // namespace
