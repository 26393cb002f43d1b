/*
 * Registers level types piece by piece and checks what lookups give back: the level made, the hand
 * anchor, the table template and the drag processor. Levels are told apart by the name that Maker
 * bakes into them and NameOf reads out again. The registry, the drag processor makers and the
 * engine's templates are shared static state, so the fixture empties them around each test.
 */
#include "game/flow/LevelTypeRegistry.h"

#include "game/flow/BaseLevel.h"
#include "game/flow/LevelSetting.h"
#include "game/items/DragInputManager.h"
#include "game/items/IDragProcessor.h"
#include "game/items/Table.h"
#include "tests/game/flow/LevelTestKit.h"

#include "engine/core/Log.h"
#include "engine/scene/TemplateRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace level_test {
namespace {

/// A level that answers its name.
class NamedLevel : public BaseLevel {
public:
    explicit NamedLevel(std::string name) : name_(std::move(name)) {}
    std::string Name() const { return name_; }

protected:
    std::string TrackingName() const override { return name_; }

private:
    std::string name_;
};

// The lambda holds its own copy of the name, so the maker stays usable after the argument is gone.
// Each call makes a new level.
LevelType::LevelMaker Maker(const std::string& name) {
    return [name] { return std::make_unique<NamedLevel>(name); };
}

// A dynamic_cast of a null pointer gives null, so a missing level and a level of another class
// both read as "none".
std::string NameOf(const std::unique_ptr<BaseLevel>& level) {
    const auto* named = dynamic_cast<const NamedLevel*>(level.get());
    return named != nullptr ? named->Name() : "none";
}

// Has no behaviour, because the test asks only whether a maker is present and never drives the
// processor.
class NullProcessor : public IDragProcessor {
public:
    void Init() override {}
    void Deinit() override {}
    void Grab(engine::Rigidbody& /*body*/, engine::Vector3 /*position*/,
              engine::Vector3 /*grabPoint*/) override {}
    void Move(engine::Vector3 /*position*/) override {}
    void Free() override {}
    void FixedUpdate() override {}
};

class LevelTypeRegistryTest : public LevelFixture {
protected:
    void SetUp() override {
        // The base goes first to start the engine; TearDown runs the other way round and shuts the
        // engine down last.
        LevelFixture::SetUp();
        LevelTypeRegistry::Clear();
    }
    void TearDown() override {
        LevelTypeRegistry::Clear();
        // The maker for the Bow slot lives in DragInputManager, so it is taken out by name. Left
        // there, it would break the opening check of the drag processor test.
        DragInputManager::UnregisterProcessorMaker(DragInputManager::Processor::Bow);
        engine::TemplateRegistry::Clear();
        LevelFixture::TearDown();
    }

    // A table template under that name.
    static void RegisterTable(const std::string& name) {
        engine::TemplateRegistry::Register(
            name, [](engine::GameObject& root) { root.AddComponent<TestTable>(); });
    }
};

TEST_F(LevelTypeRegistryTest, RegistrationsFillAspectsAndTheFallbackAnswersTheRest) {
    LevelTypeRegistry::RegisterFallback(
        {.makeLevel = Maker("fallback"), .handAnchor = LevelType::HandAnchor::Box});
    // Two families register for one setting, each its own aspects, in either order.
    LevelTypeRegistry::Register(TargetSetting::Burger,
                                {.handAnchor = LevelType::HandAnchor::Burger});
    LevelTypeRegistry::Register(TargetSetting::Burger, {.makeLevel = Maker("burger")});
    LevelTypeRegistry::Register(TargetSetting::Sweets, {.tableTemplate = "tables/Sweets"});

    struct Case {
        const char* name;
        TargetSetting setting;
        const char* level;
        LevelType::HandAnchor anchor;
        const char* table;
    };
    // Aspects are looked up one by one. Sweets registered only a table, so its level and anchor
    // come from the fallback. Drinks has no row and the fallback names no table, so its table is
    // the empty string.
    const Case cases[] = {
        {"both families", TargetSetting::Burger, "burger", LevelType::HandAnchor::Burger, ""},
        {"own table only", TargetSetting::Sweets, "fallback", LevelType::HandAnchor::Box,
         "tables/Sweets"},
        {"no row", TargetSetting::Drinks, "fallback", LevelType::HandAnchor::Box, ""},
        {"not a setting of the game", static_cast<TargetSetting>(77), "fallback",
         LevelType::HandAnchor::Box, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelType type = LevelTypeRegistry::For(c.setting);
        EXPECT_EQ(NameOf(LevelSetting::GetFor(c.setting)), c.level);
        EXPECT_EQ(type.handAnchor, c.anchor);
        EXPECT_EQ(type.tableTemplate, c.table);
    }
    // Burger was registered twice but is listed once. The fallback and the settings that were
    // merely looked up, Drinks and 77, add no entry.
    EXPECT_EQ(LevelTypeRegistry::Settings(),
              (std::vector<TargetSetting>{TargetSetting::Burger, TargetSetting::Sweets}));

    // A later registration of an aspect replaces it; clearing the level makers keeps the rest.
    LevelTypeRegistry::Register(TargetSetting::Burger, {.makeLevel = Maker("burger 2")});
    EXPECT_EQ(NameOf(LevelSetting::GetFor(TargetSetting::Burger)), "burger 2");
    LevelSetting::Clear();
    const engine::LogCapture log;
    // The clearing took the fallback's maker as well, so there is nothing left to make a level
    // from. The result is null and one error is logged.
    EXPECT_EQ(LevelSetting::GetFor(TargetSetting::Burger), nullptr);
    EXPECT_EQ(LevelTypeRegistry::For(TargetSetting::Burger).handAnchor,
              LevelType::HandAnchor::Burger);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(LevelTypeRegistryTest, ATypesDragProcessorReachesTheDragInputManager) {
    // Shows that the slot starts empty, so the maker found afterwards must have come from
    // Register.
    ASSERT_FALSE(DragInputManager::HasProcessorMaker(DragInputManager::Processor::Bow));
    LevelTypeRegistry::Register(TargetSetting::TrashRoom,
                                {.dragProcessor = LevelType::DragProcessor{
                                     .slot = DragInputManager::Processor::Bow,
                                     .make = [] { return std::make_unique<NullProcessor>(); }}});
    EXPECT_TRUE(DragInputManager::HasProcessorMaker(DragInputManager::Processor::Bow));
}

TEST_F(LevelTypeRegistryTest, TableTemplatesComeFromTheTypesAndAMissingOneIsLoggedOnce) {
    RegisterTable("tables/Shared");
    for (const TargetSetting setting : {TargetSetting::BaseBoxes, TargetSetting::Donuts}) {
        LevelTypeRegistry::Register(setting, {.tableTemplate = "tables/Shared"});
    }
    // Two settings name the same missing template, yet one log line is expected: the message comes
    // once per name, not once per setting.
    for (const TargetSetting setting : {TargetSetting::Scales, TargetSetting::Refrigerator}) {
        LevelTypeRegistry::Register(setting, {.tableTemplate = "tables/Missing"});
    }
    const engine::LogCapture log;
    std::vector<engine::Ref<Table>> templates = LevelTypeRegistry::LoadTableTemplates();
    // The list is indexed by the setting's number, so it needs one place more than the highest
    // number, HorrorMemorizer.
    ASSERT_EQ(templates.size(), static_cast<std::size_t>(TargetSetting::HorrorMemorizer) + 1);
    const Table* shared = templates[static_cast<std::size_t>(TargetSetting::BaseBoxes)].get();
    ASSERT_NE(shared, nullptr);
    EXPECT_TRUE(shared->gameObject().IsTemplate());
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const auto setting = static_cast<TargetSetting>(i);
        SCOPED_TRACE(static_cast<int>(i));
        const bool isShared =
            setting == TargetSetting::BaseBoxes || setting == TargetSetting::Donuts;
        // Comparing pointers proves that Donuts got the very same template as BaseBoxes and not a
        // second build. All other places are null, those of the missing template included.
        EXPECT_EQ(templates[i].get(), isShared ? shared : nullptr);
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "LevelTypeRegistry: no table template 'tables/Missing'");

    // A type registered beyond the game's settings gets its place.
    LevelTypeRegistry::Register(static_cast<TargetSetting>(30), {.tableTemplate = "tables/Shared"});
    templates = LevelTypeRegistry::LoadTableTemplates();
    // Number 30 needs the places 0 to 30, hence 31. The pointer from the first load still matches,
    // so loading again reuses the template.
    ASSERT_EQ(templates.size(), 31u);
    EXPECT_EQ(templates[30].get(), shared);
}

}  // namespace
}  // namespace level_test
