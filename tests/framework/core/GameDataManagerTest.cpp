/*
 * Tests the manager that loads records from the preferences store, keeps one object per identifier
 * for a launch, and writes them back on a pause, a quit or an explicit save. Two small record
 * types serve as data, and one counts its storage hooks so that loads, saves and closes can be
 * told apart. Tests that need stored text put it in the store before the first access, because a
 * record already registered is not read again; a relaunch discards the objects and makes the next
 * access read the store. The failure tests then check that text which could not be read or copied
 * is not overwritten.
 */
#include "framework/core/GameDataManager.h"

#include "framework/core/GameDataSingleton.h"
#include "framework/core/PlexaSaveData.h"
#include "tests/framework/FrameworkFixture.h"

#include "tests/engine/TestFiles.h"
#include "tests/engine/prefs/StoreTamper.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/UsageError.h"
#include "engine/json/Members.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace PlexaTools::test {
// Declared ahead because the TypeName specialisations need the names, and those must in turn come
// before the classes whose base template may use them.
class ProgressRecord;
class OtherRecord;
}  // namespace PlexaTools::test

// Full doubles as the identifier the record is stored under, so changing it would change the key
// and leave text saved under the old one unread.
template <>
struct engine::TypeName<PlexaTools::test::ProgressRecord> {
    static constexpr std::string_view Short = "ProgressRecord";
    static constexpr std::string_view Full = "Tests.ProgressRecord";
};

template <>
struct engine::TypeName<PlexaTools::test::OtherRecord> {
    static constexpr std::string_view Short = "OtherRecord";
    static constexpr std::string_view Full = "Tests.OtherRecord";
};

namespace PlexaTools::test {

/// A record whose constructor pre-fills a list, counting the storage hooks it receives.
class ProgressRecord : public GameDataSingleton<ProgressRecord> {
public:
    // The pre-filled entry shows whether loading replaces a list or appends to it: appending a
    // stored ["starter"] would leave two entries.
    ProgressRecord() { _unlocked.push_back("starter"); }

    void OnAfterLoad() override { ++afterLoads; }
    void OnBeforeSave() override { ++beforeSaves; }
    void OnApplicationClose() override { ++closes; }
    // Called when the stored text as a whole gives no record or the store cannot be read. A single
    // bad or missing member does not trigger it.
    void OnStoredTextUnusable() override { ++unusableTexts; }

    int _level = 0;
    std::string _name = "new";
    std::vector<std::string> _unlocked;

    // The counters are left out of the member list below, so they are not stored and start from
    // zero with each new object.
    int afterLoads = 0;
    int beforeSaves = 0;
    int closes = 0;
    int unusableTexts = 0;

    // The order given here is the order of the keys in the saved text. The tests compare that text
    // literally, so reordering members breaks them.
    VENDEL_MEMBERS(ProgressRecord, VENDEL_MEMBER(_level), VENDEL_MEMBER(_name),
                   VENDEL_MEMBER(_unlocked));
};

/// A second record type, for identifiers that hold the wrong one.
class OtherRecord : public GameDataSingleton<OtherRecord> {
public:
    int _value = 0;

    VENDEL_MEMBERS(OtherRecord, VENDEL_MEMBER(_value));
};

namespace {

constexpr const char* ProgressKey = "Tests.ProgressRecord";
// What a record saves when nothing has been changed since its constructor ran; keep it in step
// with the defaults above.
constexpr const char* FreshProgressText = R"({"_level":0,"_name":"new","_unlocked":["starter"]})";

class GameDataManagerTest : public FrameworkFixture {
protected:
    // Asks for the instance on each call, because a relaunch replaces the manager and a reference
    // kept across it would dangle.
    static GameDataManager& Manager() { return GameDataManager::Instance(); }
    static std::string Stored(const std::string& key) { return engine::Prefs::GetString(key); }
};

TEST_F(GameDataManagerTest, FirstLaunchRecordsAreFreshAndTheFirstPauseStoresEach) {
    engine::LogCapture capture;
    ProgressRecord& progress = ProgressRecord::Instance();
    PlexaSaveData& currencies = PlexaSaveData::Instance();

    EXPECT_EQ(progress._level, 0);
    EXPECT_EQ(progress._unlocked, std::vector<std::string>{"starter"});
    EXPECT_EQ(progress.Identifier(), ProgressKey);
    EXPECT_EQ(currencies.Identifier(), "PlexaSaveData");
    // The hook also runs for a fresh record with nothing stored, so it can be relied on for set-up
    // after every first access.
    EXPECT_EQ(progress.afterLoads, 1);
    // Loading alone writes nothing; the key appears only through the pause below.
    EXPECT_FALSE(engine::Prefs::HasKey(ProgressKey));

    engine::Application::SendPause(true);
    Step();

    EXPECT_EQ(Stored(ProgressKey), FreshProgressText);
    EXPECT_EQ(Stored("PlexaSaveData"), R"({"_currencies":[]})");
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(GameDataManagerTest, HandlerObjectSurvivesSceneLoads) {
    // Called for its side effect: the first access creates the object that receives the pause and
    // quit events, among the objects that survive scene loads.
    Manager();
    const std::vector<engine::GameObject*> roots = engine::Scenes::survivors().RootObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "GameDataManagerEventsHandler");
}

TEST_F(GameDataManagerTest, PauseAndQuitSaveAsTheFrameAllows) {
    struct Case {
        const char* name;
        bool pause;
        bool resume;
        bool quit;
        int expectedSaves;
        int expectedCloses;
    };
    // The two numbers are the expected saves and closes. In the last row the pause has already
    // saved in that frame, so the quit neither saves a second time nor closes the record.
    const Case cases[] = {
        {"pause", true, false, false, 1, 0},
        {"resume writes nothing", false, true, false, 0, 0},
        {"quit", false, false, true, 1, 1},
        {"pause and quit in one frame", true, false, true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the text saved by the row before; otherwise the resume row would find the key
        // and the check for an absent one would fail.
        engine::Prefs::DeleteAll();
        Relaunch();
        ProgressRecord& progress = ProgressRecord::Instance();
        progress._level = 4;
        if (c.pause) {
            engine::Application::SendPause(true);
        }
        if (c.resume) {
            engine::Application::SendPause(false);
        }
        if (c.quit) {
            engine::Application::Quit();
        }
        Step();
        EXPECT_EQ(progress.beforeSaves, c.expectedSaves);
        EXPECT_EQ(progress.closes, c.expectedCloses);
        EXPECT_EQ(engine::Prefs::HasKey(ProgressKey), c.expectedSaves > 0);
        if (c.expectedSaves > 0) {
            EXPECT_EQ(Stored(ProgressKey), R"({"_level":4,"_name":"new","_unlocked":["starter"]})");
        }
    }
}

TEST_F(GameDataManagerTest, PauseInAnEarlierFrameStillLetsQuitClose) {
    ProgressRecord& progress = ProgressRecord::Instance();
    engine::Application::SendPause(true);
    // Ends the frame of the pause. The quit then falls in a new frame and does its own save and
    // close, giving two saves and one close in all.
    Step();
    engine::Application::Quit();
    Step();
    EXPECT_EQ(progress.beforeSaves, 2);
    EXPECT_EQ(progress.closes, 1);
}

TEST_F(GameDataManagerTest, StoredRecordIsReadOnTheNextLaunch) {
    ProgressRecord::Instance()._level = 12;
    ProgressRecord::Instance()._name = "Ann";
    ProgressRecord::Instance().Save();
    // Discards the objects in memory, so the values checked below can only have come from the
    // store.
    Relaunch();

    const ProgressRecord& progress = ProgressRecord::Instance();
    EXPECT_EQ(progress._level, 12);
    EXPECT_EQ(progress._name, "Ann");
    EXPECT_EQ(progress.afterLoads, 1);
}

TEST_F(GameDataManagerTest, ConstructorDefaultsAreNotDoubledByLoading) {
    struct Case {
        const char* name;
        const char* stored;
        std::vector<std::string> expected;
    };
    // Stored lists replace the constructor's list. In the third row ["pizza"] must load as just
    // that, not as "starter" and "pizza", and a stored empty list must stay empty. Only a missing
    // key leaves the default in place.
    const Case cases[] = {
        {"saved defaults", FreshProgressText, {"starter"}},
        {"saved after a change", R"({"_unlocked":["starter","pizza"]})", {"starter", "pizza"}},
        {"saved after removing the default", R"({"_unlocked":["pizza"]})", {"pizza"}},
        {"saved empty", R"({"_unlocked":[]})", {}},
        {"key missing keeps the default", R"({"_level":3})", {"starter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(engine::Prefs::SetString(ProgressKey, c.stored));
        Relaunch();
        EXPECT_EQ(ProgressRecord::Instance()._unlocked, c.expected);
        // A second round trip through the store keeps it as it is.
        ProgressRecord::Instance().Save();
        Relaunch();
        EXPECT_EQ(ProgressRecord::Instance()._unlocked, c.expected);
    }
}

TEST_F(GameDataManagerTest, UnknownKeysAreIgnoredAndMissingOnesNamed) {
    ASSERT_TRUE(
        engine::Prefs::SetString(ProgressKey, R"({"_level":7,"_retired":[1,2],"_NAME":"Bo"})"));
    engine::LogCapture capture;
    const ProgressRecord& progress = ProgressRecord::Instance();
    EXPECT_EQ(progress._level, 7);
    // Keys are matched without regard to case, so "_NAME" fills _name.
    EXPECT_EQ(progress._name, "Bo");
    EXPECT_EQ(progress._unlocked, std::vector<std::string>{"starter"});
    // One line in total: the missing member is reported, while the unknown "_retired" key passes
    // silently.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning,
                                 "Tests.ProgressRecord._unlocked: missing; kept its default"));
    EXPECT_EQ(progress.unusableTexts, 0);
}

TEST_F(GameDataManagerTest, BadMembersKeepTheirDefaultsAndTheRestIsRead) {
    struct Case {
        const char* name;
        const char* stored;
        int level;
        std::string playerName;
        std::vector<std::string> unlocked;
        const char* warning;
    };
    // A member is taken whole or not at all. In the first row the 5 in second place rejects the
    // entire list, so the default ["starter"] stays and "a" is not kept. The other two rows show
    // that a bad first member does not stop the later ones from being read.
    const Case cases[] = {
        {"wrong type after a good key",
         R"({"_level":9,"_name":"Ann","_unlocked":["a",5]})",
         9,
         "Ann",
         {"starter"},
         "Tests.ProgressRecord._unlocked[1]: expected a string, got 5"},
        {"number out of range",
         R"({"_level":1e40,"_name":"Ann","_unlocked":["a"]})",
         0,
         "Ann",
         {"a"},
         "Tests.ProgressRecord._level: 1e+40 is out of range"},
        {"null for a number",
         R"({"_level":null,"_name":"Ann","_unlocked":["a"]})",
         0,
         "Ann",
         {"a"},
         "Tests.ProgressRecord._level: null is no value for it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        ASSERT_TRUE(engine::Prefs::SetString(ProgressKey, c.stored));
        Relaunch();

        engine::LogCapture capture;
        const ProgressRecord& progress = ProgressRecord::Instance();
        EXPECT_EQ(progress._level, c.level);
        EXPECT_EQ(progress._name, c.playerName);
        EXPECT_EQ(progress._unlocked, c.unlocked);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, c.warning));
        // The text was read, so nothing is kept aside and the record is no fresh one.
        EXPECT_FALSE(engine::Prefs::HasKey("Tests.ProgressRecord.unreadable"));
        EXPECT_EQ(progress.unusableTexts, 0);
    }
}

TEST_F(GameDataManagerTest, UnreadableRecordIsKeptAsideAndReplacedByAFreshOne) {
    struct Case {
        const char* name;
        const char* stored;
    };
    // The last two texts are valid JSON but no object, and they are treated just like text that
    // does not parse.
    const Case cases[] = {
        {"not JSON", "{\"_level\":"},
        {"not an object", "[1,2]"},
        {"null", "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::DeleteAll();
        ASSERT_TRUE(engine::Prefs::SetString(ProgressKey, c.stored));
        Relaunch();

        engine::LogCapture capture;
        ProgressRecord& progress = ProgressRecord::Instance();
        EXPECT_EQ(progress._level, 0);
        EXPECT_EQ(progress._unlocked, std::vector<std::string>{"starter"});
        // A replacement record gets both hooks once: the ordinary one after a load and the one
        // reporting unusable text.
        EXPECT_EQ(progress.afterLoads, 1);
        EXPECT_EQ(progress.unusableTexts, 1);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(
            capture.Contains(engine::LogLevel::Error, "\"Tests.ProgressRecord\" is unreadable"));
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                     "kept under \"Tests.ProgressRecord.unreadable\""));

        // The text stays until the next save, and its copy outlives that save.
        EXPECT_EQ(Stored(ProgressKey), c.stored);
        EXPECT_EQ(Stored("Tests.ProgressRecord.unreadable"), c.stored);
        progress.Save();
        EXPECT_EQ(Stored(ProgressKey), FreshProgressText);
        EXPECT_EQ(Stored("Tests.ProgressRecord.unreadable"), c.stored);
    }
}

TEST_F(GameDataManagerTest, EveryUnreadableTextKeepsACopyOfItsOwn) {
    // Launch by launch; the second launch meets the first text again, as after a crash before
    // any save.
    const char* const launches[] = {"[1]", "[1]", "{\"_level\":", "null"};
    for (const char* stored : launches) {
        SCOPED_TRACE(stored);
        ASSERT_TRUE(engine::Prefs::SetString(ProgressKey, stored));
        Relaunch();
        ProgressRecord::Instance();
    }
    EXPECT_EQ(Stored("Tests.ProgressRecord.unreadable"), "[1]");
    EXPECT_EQ(Stored("Tests.ProgressRecord.unreadable-2"), "{\"_level\":");
    EXPECT_EQ(Stored("Tests.ProgressRecord.unreadable-3"), "null");
    EXPECT_FALSE(engine::Prefs::HasKey("Tests.ProgressRecord.unreadable-4"));
    // The first copy has no number and the count continues at 2, so a name ending in -1 must not
    // appear.
    EXPECT_FALSE(engine::Prefs::HasKey("Tests.ProgressRecord.unreadable-1"));
}

TEST_F(GameDataManagerTest, StoreThatCannotBeReadIsLeftAloneAndRefusesThatRecordsSaves) {
    constexpr const char* Stored12 = R"({"_level":12,"_name":"Ann","_unlocked":[]})";
    ASSERT_TRUE(engine::Prefs::SetString(ProgressKey, Stored12));
    Relaunch();
    const fs::path file = PrefsFolder() / "prefs.sqlite";
    // Stays active to the relaunch, so the later count of one line also proves that the refused
    // saves log nothing more.
    engine::LogCapture capture;
    {
        // Reads fail only while this object lives. The record is first loaded inside the scope,
        // and the store is readable again once it ends.
        const engine::test::HiddenPreferencesTable hidden(file);
        ProgressRecord& progress = ProgressRecord::Instance();
        EXPECT_EQ(progress._level, 0);
        EXPECT_EQ(progress.unusableTexts, 1);
    }
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error, "\"Tests.ProgressRecord\" cannot be read"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "its saves are refused for this run"));

    // The store reads again, yet this run's fresh record never replaces what it holds.
    ProgressRecord& progress = ProgressRecord::Instance();
    progress._level = 1;
    OtherRecord::Instance()._value = 4;
    // The refusal belongs to this identifier and this launch. It blocks both the explicit save and
    // the one made on pause, since either would replace level 12 with a fresh record's 1.
    EXPECT_TRUE(Manager().IsSaveRefused(ProgressKey));
    EXPECT_FALSE(Manager().Save(ProgressKey));
    engine::Application::SendPause(true);
    Step();
    EXPECT_EQ(Stored(ProgressKey), Stored12);
    EXPECT_FALSE(engine::Prefs::HasKey("Tests.ProgressRecord.unreadable"));
    // The other records go on saving.
    EXPECT_EQ(Stored("Tests.OtherRecord"), R"({"_value":4})");
    EXPECT_EQ(capture.lines().size(), 1u);

    // A new launch lifts the refusal and reads the untouched text.
    Relaunch();
    EXPECT_EQ(ProgressRecord::Instance()._level, 12);
    EXPECT_FALSE(Manager().IsSaveRefused(ProgressKey));
}

TEST_F(GameDataManagerTest, UnreadableTextThatCannotBeKeptAsideIsNeverWrittenOver) {
    ASSERT_TRUE(engine::Prefs::SetString(ProgressKey, "[1]"));
    Relaunch();
    engine::LogCapture capture;
    {
        // No room for the copy.
        const engine::test::FileSizeLimit limit(fs::file_size(PrefsFolder() / "prefs.sqlite-wal"));
        // Without a working limit the copy would succeed and the checks below would test the wrong
        // path.
        ASSERT_TRUE(limit.applied());
        ProgressRecord::Instance();
    }
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "could not be kept aside"));
    EXPECT_TRUE(Manager().IsSaveRefused(ProgressKey));
    // The limit is gone by now, so a write could succeed. The save still has to be refused,
    // because the stored "[1]" is the only copy of that text.
    ProgressRecord::Instance().Save();
    engine::Application::SendPause(true);
    Step();
    EXPECT_EQ(Stored(ProgressKey), "[1]");
    EXPECT_FALSE(engine::Prefs::HasKey("Tests.ProgressRecord.unreadable"));
}

TEST_F(GameDataManagerTest, LoadingTwiceReturnsTheRegisteredRecordWithoutReading) {
    ASSERT_TRUE(engine::Prefs::SetString(ProgressKey, R"({"_level":2})"));
    ProgressRecord& first = Manager().Load<ProgressRecord>(ProgressKey);
    // Changes the store behind the registered record. The second load must return the same object
    // with level 2, not read the 50.
    ASSERT_TRUE(engine::Prefs::SetString(ProgressKey, R"({"_level":50})"));

    ProgressRecord& second = Manager().Load<ProgressRecord>(ProgressKey);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second._level, 2);
    EXPECT_EQ(second.afterLoads, 1);
    EXPECT_EQ(&ProgressRecord::Instance(), &first);
}

TEST_F(GameDataManagerTest, BlankIdentifiersMeanTheTypeName) {
    struct Case {
        const char* name;
        std::string identifier;
    };
    const Case cases[] = {{"empty", ""}, {"white space", " \t\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relaunch();
        ProgressRecord& progress = Manager().Load<ProgressRecord>(c.identifier);
        EXPECT_EQ(Manager().GetData(ProgressKey), &progress);
        progress._level = 5;
        // Empties the store so that the text checked below can only come from the save with the
        // blank identifier.
        engine::Prefs::DeleteAll();
        EXPECT_TRUE(Manager().Save(c.identifier, progress));
        EXPECT_EQ(Stored(ProgressKey), R"({"_level":5,"_name":"new","_unlocked":["starter"]})");
    }
}

TEST_F(GameDataManagerTest, SavingWhatWasNeverLoadedWritesNothing) {
    engine::LogCapture capture;
    EXPECT_FALSE(Manager().Save(ProgressKey));
    EXPECT_FALSE(engine::Prefs::HasKey(ProgressKey));
    // Looking a record up does not create it; both forms return null for an identifier that was
    // not loaded.
    EXPECT_EQ(Manager().GetData(ProgressKey), nullptr);
    EXPECT_EQ(Manager().GetData<ProgressRecord>(ProgressKey), nullptr);
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(GameDataManagerTest, RecordOfAnotherTypeUnderAnIdentifierIsAProgrammingError) {
    // Registers the other type under ProgressRecord's own key, so both the lookup and the load
    // that ask for ProgressRecord meet a mismatch.
    Manager().Load<OtherRecord>(ProgressKey);
    EXPECT_THROW(Manager().GetData<ProgressRecord>(ProgressKey), engine::UsageError);
    EXPECT_THROW(Manager().Load<ProgressRecord>(ProgressKey), engine::UsageError);
    // The failed calls must leave the registered record in place and reachable under its real
    // type.
    EXPECT_NE(Manager().GetData<OtherRecord>(ProgressKey), nullptr);
}

TEST_F(GameDataManagerTest, FailedWriteReportsFalseAndKeepsTheStoredText) {
    ProgressRecord& progress = ProgressRecord::Instance();
    progress._level = 1;
    progress.Save();
    progress._level = 2;
    // A closed store makes the next write fail while level 2 exists only in memory and level 1 is
    // the last stored.
    engine::Prefs::Close();
    {
        engine::LogCapture capture;
        EXPECT_FALSE(Manager().Save(ProgressKey));
        EXPECT_EQ(capture.CountContaining(engine::LogLevel::Error,
                                          "\"Tests.ProgressRecord\" could not be written"),
                  1u);
    }
    // The store has to be open again before its text can be compared and the save retried.
    ASSERT_TRUE(engine::Prefs::Open(PrefsFolder().string()));
    EXPECT_EQ(Stored(ProgressKey), R"({"_level":1,"_name":"new","_unlocked":["starter"]})");
    // The record in memory is unchanged and goes out with the next save.
    EXPECT_EQ(progress._level, 2);
    EXPECT_TRUE(Manager().Save(ProgressKey));
    EXPECT_EQ(Stored(ProgressKey), R"({"_level":2,"_name":"new","_unlocked":["starter"]})");
}

TEST_F(GameDataManagerTest, ClosedStoreAtLoadIsReportedNotTakenForAFirstLaunch) {
    ASSERT_TRUE(engine::Prefs::SetString(ProgressKey, R"({"_level":3})"));
    engine::Prefs::Close();
    engine::LogCapture capture;
    const ProgressRecord& progress = ProgressRecord::Instance();
    EXPECT_EQ(progress._level, 0);
    EXPECT_EQ(progress.unusableTexts, 1);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no store is open"));
    ASSERT_TRUE(engine::Prefs::Open(PrefsFolder().string()));
    // Opening the store later does not lift the refusal, because this launch's record did not come
    // from the stored text. Saving it would replace level 3 with 0.
    EXPECT_FALSE(Manager().Save(ProgressKey));
    EXPECT_EQ(Stored(ProgressKey), R"({"_level":3})");
}

TEST_F(GameDataManagerTest, RecordsSavedTogetherShareOneWrite) {
    ProgressRecord& progress = ProgressRecord::Instance();
    OtherRecord& other = OtherRecord::Instance();
    progress._level = 2;
    other._value = 3;
    const std::string both[] = {ProgressKey, "Tests.OtherRecord"};
    EXPECT_TRUE(Manager().SaveTogether(both));
    EXPECT_EQ(progress.beforeSaves, 1);
    EXPECT_EQ(Stored("Tests.OtherRecord"), R"({"_value":3})");
    EXPECT_EQ(Stored(ProgressKey), R"({"_level":2,"_name":"new","_unlocked":["starter"]})");

    progress._level = 5;
    other._value = 6;
    {
        // Room for one of them at most: the write takes both or neither.
        engine::LogCapture capture;
        // The objects now hold 5 and 6 while the store holds 2 and 3. After the failed write both
        // stored texts must still show the old pair, as a mix would mean that one record was
        // written alone.
        const engine::test::FileSizeLimit limit(fs::file_size(PrefsFolder() / "prefs.sqlite-wal"));
        ASSERT_TRUE(limit.applied());
        EXPECT_FALSE(Manager().SaveTogether(both));
        EXPECT_EQ(capture.CountContaining(engine::LogLevel::Error,
                                          "saved records \"Tests.ProgressRecord\", "
                                          "\"Tests.OtherRecord\" could not be written"),
                  1u);
    }
    EXPECT_EQ(Stored("Tests.OtherRecord"), R"({"_value":3})");
    EXPECT_EQ(Stored(ProgressKey), R"({"_level":2,"_name":"new","_unlocked":["starter"]})");

    // One that was never loaded is missing from the write, which still takes the others.
    const std::string withUnknown[] = {"Tests.OtherRecord", "Tests.Unknown"};
    // False here does not mean that nothing was written: the unknown identifier makes the result
    // false, yet the other record's 6 reaches the store.
    EXPECT_FALSE(Manager().SaveTogether(withUnknown));
    EXPECT_EQ(Stored("Tests.OtherRecord"), R"({"_value":6})");
    EXPECT_FALSE(engine::Prefs::HasKey("Tests.Unknown"));
}

TEST_F(GameDataManagerTest, EachLaunchLoadsItsOwnRecordObject) {
    // Changed but not saved, so a 3 after the relaunch could only come from the old object.
    ProgressRecord::Instance()._level = 3;
    Relaunch();
    // The previous launch's object is gone with its manager; nothing of it leaks into this one.
    EXPECT_EQ(ProgressRecord::Instance()._level, 0);
    EXPECT_EQ(Manager().GetData<ProgressRecord>(ProgressKey), &ProgressRecord::Instance());
}

}  // namespace
}  // namespace PlexaTools::test
