/*
 * Checks the behaviour a level inherits from BaseLevel, and the registry that turns a target
 * setting into a level. A small probe subclass opens the protected hooks, and the fixture records
 * SDK calls so that stage reports can be compared in order. Preparing a level hooks it to the
 * generators of its table, after which spawned items may be fitted for tapping; building the
 * customer's box creates a separate generator that fills it. Spawning takes engine steps, so items
 * are read after Steps. The registry is shared between tests and is cleared around each of them.
 */
#include "game/flow/BaseLevel.h"

#include "game/flow/AnalyticsHelper.h"
#include "game/flow/LevelSetting.h"
#include "game/items/DragInputManager.h"
#include "game/items/DragWithinRoomModule.h"
#include "game/items/ExtendedCollectAction.h"
#include "game/items/ItemsGeneratorSquareDistribution.h"
#include "game/items/SimpleTapModule.h"
#include "game/shared/Layers.h"
#include "tests/engine/EngineFixture.h"
#include "tests/game/flow/LevelTestKit.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/services/SdkRecorder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace level_test {
namespace {

using engine::Vector3;
using engine::test::Near;

/// A level type of its own name that opens the base's protected hooks.
class ProbeLevel : public BaseLevel {
public:
    // The defaults give a level tracked as "probe" that spreads its order items. Having defaults
    // for both arguments also lets Register<ProbeLevel> create one without arguments.
    explicit ProbeLevel(std::string name = "probe", bool distribute = true)
        : name_(std::move(name)), distribute_(distribute) {}

    using BaseLevel::FinalOrderItemsCount;
    using BaseLevel::LidPosition;
    using BaseLevel::LidRotation;
    using BaseLevel::SetUIType;

    std::string TrackingName() const override { return name_; }
    bool DistributeFakeOrderItems() const override { return distribute_; }
    // The qualified call bypasses the override above, so the test sees the base's own answer and
    // not distribute_.
    bool BaseDistributes() const { return BaseLevel::DistributeFakeOrderItems(); }
    // Takes the stage name first and the callback second; an empty callback is allowed, as the
    // stage report test shows.
    void RunStage(std::string_view stage, std::function<void()> callback) {
        RunNextStageInternal(stage, std::move(callback));
    }

private:
    std::string name_;
    bool distribute_;
};

class BaseLevelTest : public LevelFixture {
protected:
    // Clearing on entry as well as on exit means a maker registered elsewhere cannot answer a
    // lookup made here.
    void SetUp() override {
        LevelFixture::SetUp();
        LevelSetting::Clear();
    }
    void TearDown() override {
        LevelSetting::Clear();
        LevelFixture::TearDown();
    }

    // Each SDK report as "Name(arg, arg)".
    std::vector<std::string> Reports() const {
        // Joins the arguments with a comma and a space, so a LevelStart call with the argument 3
        // becomes "LevelStart(3)". The order of the calls is kept, which lets a test compare a
        // whole sequence at once.
        std::vector<std::string> reports;
        for (const engine::RecordedCall& call : recorder_.calls()) {
            std::string text = call.call + "(";
            for (std::size_t i = 0; i < call.arguments.size(); ++i) {
                text += (i == 0 ? "" : ", ") + call.arguments[i];
            }
            reports.push_back(text + ")");
        }
        return reports;
    }

    // A live table with one generator.
    TestTable& MakeTable(bool tapAvailable) {
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Table");
        TestTable& table = object->AddComponent<TestTable>();
        table.SetIsTapInputAvailable(tapAvailable);
        table.generators.emplace_back(&MakeGenerator(object->transform(), "Gen"));
        return table;
    }

    engine::SdkRecorder recorder_;
};

TEST_F(BaseLevelTest, SettingsMapToTheirRegisteredLevelsElseTheFallback) {
    LevelSetting::Register(TargetSetting::Blender,
                           [] { return std::make_unique<ProbeLevel>("juice"); });
    LevelSetting::Register(TargetSetting::Sorting,
                           [] { return std::make_unique<ProbeLevel>("sorting"); });
    LevelSetting::RegisterFallback([] { return std::make_unique<ProbeLevel>("old"); });

    // Blender is value 1 and Sorting is value 9, so those two reach their own makers. The rest,
    // including 99 and -1, fall through to the fallback instead of failing.
    const std::map<int, std::string> expected = {
        {0, "old"},  {1, "juice"}, {9, "sorting"}, {14, "old"}, {15, "old"}, {16, "old"},
        {17, "old"}, {18, "old"},  {19, "old"},    {20, "old"}, {99, "old"}, {-1, "old"},
    };
    engine::LogCapture log;
    for (const auto& [value, name] : expected) {
        SCOPED_TRACE(value);
        const std::unique_ptr<BaseLevel> level = LevelSetting::GetFor(TargetSetting(value));
        ASSERT_NE(level, nullptr);
        // The downcast is valid because both makers and the fallback registered above create a
        // ProbeLevel.
        EXPECT_EQ(static_cast<ProbeLevel&>(*level).TrackingName(), name);
    }
    EXPECT_EQ(static_cast<ProbeLevel&>(*LevelSetting::GetFor(TargetSetting::Juice)).TrackingName(),
              "juice")
        << "an alias reads its first name's maker";
    // Using the fallback is a normal result, so it must not write to the log.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(BaseLevelTest, EachCallMakesANewLevel) {
    LevelSetting::Register<ProbeLevel>(TargetSetting::Burger);
    // Both levels are held at the same time; if the first were freed early, the second could land
    // at its address and the comparison would mean nothing.
    const std::unique_ptr<BaseLevel> first = LevelSetting::GetFor(TargetSetting::Burger);
    const std::unique_ptr<BaseLevel> second = LevelSetting::GetFor(TargetSetting::Burger);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), second.get());
}

// A lookup can come out empty in two ways: no maker and no fallback is registered, or the maker
// itself returns null. Both must give null and exactly one error, so callers have to check the
// result.
TEST_F(BaseLevelTest, NoMakerGivesNullWithOneError) {
    struct Case {
        const char* name;
        bool registerNullMaker;
    };
    for (const Case& c : {Case{"nothing registered", false}, Case{"maker makes nothing", true}}) {
        SCOPED_TRACE(c.name);
        // The fixture clears the registry once per test, so the loop has to do it again between
        // cases.
        LevelSetting::Clear();
        if (c.registerNullMaker) {
            LevelSetting::Register(TargetSetting::Brew,
                                   [] { return std::unique_ptr<BaseLevel>(); });
        }
        engine::LogCapture log;
        EXPECT_EQ(LevelSetting::GetFor(TargetSetting::Brew), nullptr);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
}

TEST_F(BaseLevelTest, BaseHooksKeepTheirDefaults) {
    ProbeLevel level;
    EXPECT_EQ(level.UIType(), UIContainerType::Jointed);
    EXPECT_FLOAT_EQ(level.DelayInTheEnd(), 1.0f);
    EXPECT_FALSE(level.FinalOrderGenerationDelayed());
    EXPECT_FLOAT_EQ(level.ResultScreenOrderOffsetY(), 0.0f);
    EXPECT_EQ(level.FinalOrderItemsCount(), 7);
    // Asked through BaseDistributes because the probe overrides the hook, and its own answer would
    // only repeat the constructor argument.
    EXPECT_TRUE(level.BaseDistributes());
    EXPECT_TRUE(Near(level.LidPosition(), Vector3::zero()));
    EXPECT_TRUE(Near(level.LidRotation(), {0.0f, -90.0f, 0.0f}));
    // The boxes are an optional that stays empty until PrepareLevelToStart hands them over.
    EXPECT_FALSE(level.TargetBoxes().has_value());

    TestTable& table = MakeTable(true);
    // Even with no boxes and an empty order the call must return an answer; both halves are false
    // because the base has no further stage.
    const BaseLevel::StageAnswer answer = level.RunNextStage(table, {}, OrderOf({}));
    EXPECT_FALSE(answer.first) << "a single-stage level ends";
    EXPECT_FALSE(answer.second);

    level.SetUIType(UIContainerType::Scales);
    EXPECT_EQ(level.UIType(), UIContainerType::Scales);
}

TEST_F(BaseLevelTest, StagesAreReportedAroundTheStageInterstitial) {
    ProbeLevel level;
    AnalyticsHelper::TrackLevelStarted(3, false);
    level.LevelStarted();
    // Starts at zero, so a callback that is not run also fails the check for four reports.
    std::size_t reportsAtCallback = 0;
    // The four reports before the callback are LevelStart, StageStart, StageComplete and the
    // advert query. The StageStart of the new stage comes fifth, once the callback has run.
    level.RunStage("second", [&] { reportsAtCallback = recorder_.calls().size(); });
    EXPECT_EQ(reportsAtCallback, 4u) << "no advert: the callback at once, before the new stage";
    level.PrepareLevelToEnd();
    AnalyticsHelper::TrackLevelCompleted();

    // The first stage is tracked by the level's name alone, while a later one adds an underscore
    // and the stage name and counts up from 1: "probe" with 1, then "probe_second" with 2.
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{
                  "LevelStart(3)", "StageStart(probe, 1)", "StageComplete(probe, 1)",
                  "IsInterstitialAvailable(ad_interstitial_stage)", "StageStart(probe_second, 2)",
                  "StageComplete(probe_second, 2)", "LevelComplete(3, 0)"}));

    // Without a callback the new stage is still reported.
    recorder_.Clear();
    AnalyticsHelper::TrackLevelStarted(4, false);
    level.LevelStarted();
    level.RunStage("next", {});
    // The same level object is used again, yet the stage is "probe_next" with number 2. Neither
    // the count nor the suffix of the first run carries over.
    EXPECT_EQ(Reports().back(), "StageStart(probe_next, 2)");
}

TEST_F(BaseLevelTest, GeneratedItemsTurnTapOnlyInTapModeOnTapTables) {
    struct Case {
        const char* name;
        InputModuleType mode;
        bool tapAvailable;
        bool wanted;
        bool configured;
    };
    const Case cases[] = {
        {"tap mode, wanted item", InputModuleType::Tap, true, true, true},
        {"tap mode, item no box wants", InputModuleType::Tap, true, false, true},
        {"drag mode", InputModuleType::Drag, true, true, false},
        {"table without tap input", InputModuleType::Tap, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh world, so the engine is shut down and the fixture set up again
        // by hand. Otherwise the tables, boxes and templates of the previous case would still be
        // there.
        engine::Engine::Shutdown();
        SetUp();
        SetInputMode(c.mode);
        // Drag modules keep themselves only beside an input manager.
        engine::GameObject::Create("Input")->AddComponent<DragInputManager>();
        Item& apple = Template("Apple", 1);
        // The drag module sits on the template, so generated copies start with one. A configured
        // item must have lost it, and an item left alone must still have it.
        apple.gameObject().AddComponent<DragWithinRoomModule>();
        Item& pear = Template("Pear", 2);
        // The pear box comes first in the list, so a level that just took the first box would give
        // the apple the wrong container.
        TargetBox& pearBox = BoxOf<TargetBox>("PearBox", true, 901);
        pearBox.InitWith(BaseBox::ItemList{engine::Ref<Item>(&pear)});
        TargetBox& appleBox = BoxOf<TargetBox>("AppleBox", true, 902);
        appleBox.InitWith(BaseBox::ItemList{engine::Ref<Item>(&apple)});
        TestTable& table = MakeTable(c.tapAvailable);

        ProbeLevel level;
        const std::vector<engine::Ref<TargetBox>> boxes{engine::Ref(&pearBox),
                                                        engine::Ref(&appleBox)};
        // With wanted set to false only the pear box is passed, so no box has a use for the apple.
        level.PrepareLevelToStart(table, c.wanted ? boxes : std::vector{boxes[0]});
        ASSERT_TRUE(level.TargetBoxes().has_value());
        EXPECT_EQ(level.LevelTable(), &table);
        ItemsGenerator& generator = *table.GetItemsGenerators().at(0);
        // The level was prepared before this, so it is already listening when the apple spawns.
        // One listed item gives one generated item.
        generator.InitWith(BaseBox::ItemList{engine::Ref<Item>(&apple)}, 0);
        generator.GenerateItems({});
        Steps(2);
        ASSERT_TRUE(generator.GeneratedItems().has_value());
        ASSERT_EQ(generator.GeneratedItems()->size(), 1u);
        Item& item = *generator.GeneratedItems()->at(0).get();

        SimpleTapModule* tap = item.TryGetModule<SimpleTapModule>();
        EXPECT_EQ(tap != nullptr, c.configured);
        EXPECT_EQ(item.gameObject().GetComponent<DragWithinRoomModule>() == nullptr, c.configured);
        // The remaining checks read the tap module, which the drag mode and no-tap cases do not
        // have.
        if (tap == nullptr) {
            continue;
        }
        EXPECT_TRUE(tap->AcceptDragAttempt());
        // The statement is checked for a target before it is called, so a missing one is reported
        // as a plain test failure.
        ASSERT_TRUE(tap->Statement);
        // The statement lets items through whether or not a box wants them; it even accepts the
        // pear template. What differs for an unwanted item is the container of its action, which
        // is null.
        EXPECT_TRUE(tap->Statement(item));
        EXPECT_TRUE(tap->Statement(pear));
        const ExtendedCollectAction* action = item.TryGetModule<ExtendedCollectAction>();
        ASSERT_NE(action, nullptr);
        // The tap must start the same collect action that is found on the item, since that is the
        // one whose container was set.
        EXPECT_EQ(tap->Action(), action);
        EXPECT_EQ(action->Container(), c.wanted ? &appleBox : nullptr);
    }
}

TEST_F(BaseLevelTest, DroppedLevelNoLongerHearsTheGenerators) {
    SetInputMode(InputModuleType::Tap);
    Item& apple = Template("Apple", 1);
    TestTable& table = MakeTable(true);
    auto level = std::make_unique<ProbeLevel>();
    // Preparing twice checks that the second call does not leave an extra subscription behind: one
    // missed handler would keep the count below above zero.
    level->PrepareLevelToStart(table, {});
    level->PrepareLevelToStart(table, {});
    // The generators outlive the level, so it has to unsubscribe when destroyed; a handler left
    // behind would call into a dead object.
    level.reset();

    ItemsGenerator& generator = *table.GetItemsGenerators().at(0);
    EXPECT_EQ(generator.ItemGenerated.count(), 0u);
    generator.InitWith(BaseBox::ItemList{engine::Ref<Item>(&apple)}, 0);
    generator.GenerateItems({});
    Steps(2);
    ASSERT_EQ(generator.GeneratedItems()->size(), 1u);
    // Tap mode is on and the table takes taps, so a missing tap module shows that no level handled
    // the item.
    EXPECT_EQ(generator.GeneratedItems()->at(0)->TryGetModule<SimpleTapModule>(), nullptr);
}

TEST_F(BaseLevelTest, CustomerBoxIsClosedAndFilledWithWholeCopiesFirst) {
    TargetBox& boxTemplate = RegisterOrderBox();
    // Set on the template, and expected again further down as the generator's item scale.
    boxTemplate.SetCollectiblesScale(0.5f);
    Item& a = Template("A", 1);
    Item& b = Template("B", 2);
    Item& c = Template("C", 3);
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Root");
    engine::PhysicMaterial& samples = engine::Assets::Create<engine::PhysicMaterial>("Samples");

    ProbeLevel level;
    // This one call creates the box, closes it with a lid and sets up the generator that later
    // fills it.
    TargetBox* box = level.GetBoxForCustomer(OrderOf({&a, &b, &c}), root->transform(), &samples);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->transform().parent(), &root->transform());
    EXPECT_TRUE(Near(box->transform().localPosition(), BaseLevel::OrderFakeBoxPosition));
    ASSERT_NE(box->Lid(), nullptr);
    // Position and rotation of the lid are the values of the base hooks LidPosition and
    // LidRotation, which the probe does not override.
    EXPECT_TRUE(Near(box->Lid()->transform().localPosition(), Vector3::zero()));
    EXPECT_TRUE(Near(box->Lid()->transform().localRotation(),
                     engine::Quaternion::Euler(0.0f, -90.0f, 0.0f)));
    EXPECT_EQ(box->Lid()->gameObject().layer(), Layers::IgnoreInput);

    ItemsGenerator* generator = level.FinalOrderGenerator();
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->gameObject().name(), "Generator");
    EXPECT_EQ(generator->transform().parent(), &box->transform());
    EXPECT_TRUE(Near(generator->transform().localPosition(), {0.0f, 1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(generator->InputColliderRad(), 0.0f);
    EXPECT_FLOAT_EQ(generator->InitialDelay(), 0.0f);
    EXPECT_FLOAT_EQ(generator->GenerationDelay(), 0.0f);
    EXPECT_EQ(generator->GenerationLayer(), 0);
    EXPECT_FLOAT_EQ(generator->ItemsScale(), 0.5f);
    ASSERT_NE(generator->ItemsPhysicMaterial(), nullptr);
    // The level works on its own copy of the material, so a change made for this box does not
    // reach the shared asset. The name is kept, the object differs.
    EXPECT_NE(generator->ItemsPhysicMaterial(), &samples) << "a copy of the source";
    EXPECT_EQ(generator->ItemsPhysicMaterial()->name(), "Samples");
    // The cast gives null for another kind of distribution, so the next check covers both the
    // presence and the type.
    const auto* distribution =
        dynamic_cast<const ItemsGeneratorSquareDistribution*>(generator->GeneratorDistribution());
    ASSERT_NE(distribution, nullptr);
    EXPECT_TRUE(Near(distribution->DistributionExtents(), {0.25f, 0.6f, 0.35f}));

    Steps(3);
    ASSERT_TRUE(generator->GeneratedItems().has_value());
    // Seven is the base's FinalOrderItemsCount. Three samples fit into it twice, which makes six
    // items, and the one left over may be a copy of any of them; that is why the check below asks
    // for at least two of each.
    ASSERT_EQ(generator->GeneratedItems()->size(), 7u);
    std::map<std::string, int> perSample;
    for (const engine::Ref<Item>& item : *generator->GeneratedItems()) {
        // Copies are grouped by id text, which they share with their sample. A sample without
        // copies reads as zero below and fails the check.
        ++perSample[item->IdText()];
    }
    for (const Item* sample : {&a, &b, &c}) {
        EXPECT_GE(perSample[sample->IdText()], 2) << sample->gameObject().name();
    }

    // Freezing needs the items to exist already, so it follows the steps. Frozen items are
    // kinematic and no longer take part in collisions.
    level.FreezeFinalOrderItems();
    for (const engine::Ref<Item>& item : *generator->GeneratedItems()) {
        EXPECT_TRUE(item->IsKinematic());
        EXPECT_FALSE(item->Rigidbody()->detectCollisions());
    }
}

TEST_F(BaseLevelTest, CustomerBoxWithoutSpreadOrMaterial) {
    RegisterOrderBox();
    Item& a = Template("A", 1);
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Root");
    // The second argument turns the spreading of items off, which must leave the generator without
    // a distribution.
    ProbeLevel level("probe", false);
    ASSERT_NE(level.GetBoxForCustomer(OrderOf({&a}), root->transform(), nullptr), nullptr);
    const ItemsGenerator* generator = level.FinalOrderGenerator();
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->GeneratorDistribution(), nullptr);
    EXPECT_EQ(generator->ItemsPhysicMaterial(), nullptr);
    Steps(3);
    EXPECT_EQ(generator->GeneratedItems()->size(), 7u) << "one sample, seven copies";
}

// RegisterOrderBox is not called here, so there is no box to copy. The result is null, and no
// generator may be left behind from the failed attempt.
TEST_F(BaseLevelTest, CustomerBoxWithoutCatalogueBoxIsNullAndLogged) {
    Item& a = Template("A", 1);
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("Root");
    ProbeLevel level;
    engine::LogCapture log;
    EXPECT_EQ(level.GetBoxForCustomer(OrderOf({&a}), root->transform(), nullptr), nullptr);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(level.FinalOrderGenerator(), nullptr);
    // Freezing without a generator must simply do nothing; the test passes if the call returns.
    level.FreezeFinalOrderItems();
}

}  // namespace
}  // namespace level_test
