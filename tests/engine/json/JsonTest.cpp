/*
 * Pins down how Json turns records into text and back, using small records whose VENDEL_MEMBERS
 * tables say which fields take part and under which keys. Json::Read builds a new record from
 * text, while Json::Populate changes an existing one in place under a mode that decides what
 * happens to collections already filled. The records start with values that differ from the texts,
 * so an untouched member can be told from one that was read. Later tests cover failures and their
 * key paths, falling back to defaults member by member, malformed text, and the OnAfterRead hooks
 * that run once a whole read has succeeded.
 */
#include "engine/json/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Vector2.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
namespace {

// The key is the field name exactly as written, leading underscore included.
struct Wallet {
    std::vector<int> _currencies;
    VENDEL_MEMBERS(Wallet, VENDEL_MEMBER(_currencies));
};

TEST(JsonTest, WritesCompactTextInTableOrder) {
    Wallet wallet;
    wallet._currencies.push_back(250);
    EXPECT_EQ(Json::Write(wallet), R"({"_currencies":[250]})");
}

struct Marker {
    // Starts at 5 while the text offers 1, so a wrongly matched key would show in the value.
    int notListed = 5;
    VENDEL_MEMBERS(Marker);
};

TEST(JsonTest, AnEmptyTableWritesAnEmptyObjectAndIgnoresEveryKey) {
    EXPECT_EQ(Json::Write(Marker{}), "{}");
    const Result<Marker> read = Json::Read<Marker>(R"({"notListed":1})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().notListed, 5);
}

/// Private fields, a key that differs from the field name, and a field left out of the table.
class Progress {
public:
    int coins() const { return _coins; }
    int version() const { return version_; }
    bool devPanel() const { return _devPanel; }
    void SetCoins(int coins) { _coins = coins; }

private:
    int _coins = 10;
    int version_ = 1;
    bool _devPanel = false;

    // The table sits in the private section and still gives Json access to the fields. Its order
    // is the order of writing, and version_ is known only as "_Version".
    VENDEL_MEMBERS(Progress, VENDEL_MEMBER(_coins), VENDEL_KEYED_MEMBER("_Version", version_));
};

TEST(JsonTest, PrivateFieldsAreReachedThroughTheTable) {
    Progress progress;
    progress.SetCoins(40);
    EXPECT_EQ(Json::Write(progress), R"({"_coins":40,"_Version":1})");

    // The keys come in the reverse of table order: values are matched by key, not by position.
    const Result<Progress> read = Json::Read<Progress>(R"({"_Version":3,"_coins":7})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value().coins(), 7);
    EXPECT_EQ(read.value().version(), 3);
}

TEST(JsonTest, AnUnlistedMemberIsUnreachableByAnyCase) {
    // Besides spellings of the unlisted field, this tries "version_", the C++ name of a field
    // whose key is "_Version". Ignoring case does not make those two equal, so the version stays
    // 1. A match would also fail the read, because true is no integer.
    const char* const keys[] = {"_devPanel", "_DEVPANEL", "_devpanel", "devPanel", "version_"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        // The raw pieces join into text such as {"_devPanel":true}.
        const std::string text = std::string(R"({")") + key + R"(":true})";
        const Result<Progress> read = Json::Read<Progress>(text);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_FALSE(read.value().devPanel());
        EXPECT_EQ(read.value().version(), 1);
    }
}

// Two keys differ only in case, so an exact match has to be tried before a loose one. Otherwise
// "_Speed" would land in _speed, which comes first in the table.
struct Speeds {
    int _speed = 0;
    int speedBoost = 0;
    int _other = 0;
    VENDEL_MEMBERS(Speeds, VENDEL_MEMBER(_speed), VENDEL_KEYED_MEMBER("_Speed", speedBoost),
                   VENDEL_MEMBER(_other));
};

TEST(JsonTest, KeysMatchExactlyFirstThenIgnoringCaseInTableOrder) {
    struct Case {
        const char* name;
        const char* text;
        int speed;
        int boost;
        int other;
    };
    // Repeated keys are first reduced to their last occurrence, then the rest are applied in text
    // order. In {"_speed":1,"_SPEED":2,"_speed":3} that leaves "_SPEED":2 and then "_speed":3,
    // both aimed at _speed, so it ends at 3. With {"_SPEED":2,"_speed":1,"_SPEED":5} the loose
    // match comes last and gives 5.
    const Case cases[] = {
        {"exact lower", R"({"_speed":1})", 1, 0, 0},
        {"exact keyed", R"({"_Speed":2})", 0, 2, 0},
        {"case differs: first in table order", R"({"_SPEED":3})", 3, 0, 0},
        {"case differs once", R"({"_OTHER":4})", 0, 0, 4},
        {"unknown key", R"({"_speedy":5,"speed":6})", 0, 0, 0},
        {"missing keys keep defaults", R"({})", 0, 0, 0},
        {"last duplicate wins", R"({"_other":1,"_other":2})", 0, 0, 2},
        {"text order across cases", R"({"_speed":1,"_SPEED":2,"_speed":3})", 3, 0, 0},
        {"text order across cases, last differs", R"({"_SPEED":2,"_speed":1,"_SPEED":5})", 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must exist before the read to catch its lines. Unknown, missing and repeated keys all
        // pass without a log line.
        LogCapture log;
        const Result<Speeds> read = Json::Read<Speeds>(c.text);
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_EQ(read.value()._speed, c.speed);
        EXPECT_EQ(read.value().speedBoost, c.boost);
        EXPECT_EQ(read.value()._other, c.other);
        EXPECT_TRUE(log.lines().empty());
    }
}

struct Defaults {
    int _level = 3;
    std::string _name = "shop";
    std::vector<int> _slots{1, 2};
    VENDEL_MEMBERS(Defaults, VENDEL_MEMBER(_level), VENDEL_MEMBER(_name), VENDEL_MEMBER(_slots));
};

TEST(JsonTest, MissingKeysKeepTheConstructorValues) {
    const Result<Defaults> read = Json::Read<Defaults>(R"({"_name":"bar"})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value()._level, 3);
    EXPECT_EQ(read.value()._name, "bar");
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(read.value()._slots, (std::vector<int>{1, 2}));
}

/// A constructor that pre-fills its collections, as some saved records do.
struct Prefilled {
    // The 1 is also in the text's list, so appending shows up as a duplicate here, while the set
    // below absorbs it.
    std::vector<int> _unlocked{1};
    std::set<int> _seen{1};
    // The main text has no "case", so whether this entry survives tells merging from replacing.
    std::map<std::string, int> _prices{{"case", 1}};
    VENDEL_MEMBERS(Prefilled, VENDEL_MEMBER(_unlocked), VENDEL_MEMBER(_seen),
                   VENDEL_MEMBER(_prices));
};

// SavedRecord adds the text's elements to what the constructor made; Remote drops the old contents
// first. That is why an empty list in the text changes nothing in a saved read but empties the
// member in a remote one.
TEST(JsonTest, SavedReadsFillCollectionsInPlaceAndRemotePopulatesReplaceThem) {
    struct Case {
        const char* name;
        Json::Mode mode;
        const char* text;
        std::vector<int> unlocked;
        std::set<int> seen;
        std::map<std::string, int> prices;
    };
    const char* const text = R"({"_unlocked":[1,2],"_seen":[1,2],"_prices":{"cable":2}})";
    const char* const empties = R"({"_unlocked":[],"_seen":[],"_prices":{}})";
    const Case cases[] = {
        // The saved read appends the text's 1 to the constructor's: the duplicate is expected.
        {"saved", Json::Mode::SavedRecord, text, {1, 1, 2}, {1, 2}, {{"cable", 2}, {"case", 1}}},
        {"remote", Json::Mode::Remote, text, {1, 2}, {1, 2}, {{"cable", 2}}},
        {"saved empties", Json::Mode::SavedRecord, empties, {1}, {1}, {{"case", 1}}},
        {"remote empties", Json::Mode::Remote, empties, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Populate changes its target in place, so each case needs a fresh record.
        Prefilled record;
        const Result<void> result = Json::Populate(record, c.text, c.mode);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(record._unlocked, c.unlocked);
        EXPECT_EQ(record._seen, c.seen);
        EXPECT_EQ(record._prices, c.prices);
    }

    // Read fills collections the saved way. A key already in the map has its value overwritten, 1
    // becoming 5, rather than being left as the constructor set it.
    const Result<Prefilled> read = Json::Read<Prefilled>(R"({"_prices":{"case":5}})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value()._prices.at("case"), 5);
}

struct Odds {
    int _rolls = 2;
    std::string _label = "base";
    std::vector<int> _odds{5, 5};
    VENDEL_MEMBERS(Odds, VENDEL_MEMBER(_rolls), VENDEL_MEMBER(_label), VENDEL_MEMBER(_odds));
};

// Holds the same kind of record directly and in a list, next to a plain value type, because the
// three are filled by different rules.
struct Settings {
    Odds _settings;
    Vector2 _offset{3.0f, 4.0f};
    std::vector<Odds> _tiers;
    VENDEL_MEMBERS(Settings, VENDEL_MEMBER(_settings), VENDEL_MEMBER(_offset),
                   VENDEL_MEMBER(_tiers));
};

// Remote mode replaces collections but not nested records: it goes into _settings and touches only
// the keys given. So _label keeps "base", while the list {5, 5} becomes {1}.
TEST(JsonTest, RemotePopulateFillsNestedRecordsMemberByMember) {
    Settings settings;
    const Result<void> result =
        Json::Populate(settings, R"({"_settings":{"_rolls":9,"_odds":[1]},"_offset":{"x":1}})",
                       Json::Mode::Remote);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(settings._settings._rolls, 9);
    EXPECT_EQ(settings._settings._label, "base");
    EXPECT_EQ(settings._settings._odds, std::vector<int>{1});
    // A vector is a value: rebuilt, so the omitted "y" is 0 rather than the old 4.
    EXPECT_EQ(settings._offset.x, 1.0f);
    EXPECT_EQ(settings._offset.y, 0.0f);
}

TEST(JsonTest, RecordsInsideCollectionsStartFromTheirConstructor) {
    const Result<Settings> read =
        Json::Read<Settings>(R"({"_tiers":[{"_rolls":1},{"_odds":[7]}]})");
    ASSERT_TRUE(read.ok()) << read.error();
    // An assertion that stops the test, since the lines below index into the list.
    ASSERT_EQ(read.value()._tiers.size(), 2u);
    EXPECT_EQ(read.value()._tiers[0]._rolls, 1);
    EXPECT_EQ(read.value()._tiers[0]._odds, (std::vector<int>{5, 5}));
    // A saved read appends to the fresh element's own constructor list.
    EXPECT_EQ(read.value()._tiers[1]._odds, (std::vector<int>{5, 5, 7}));
}

TEST(JsonTest, AFailureStopsAtItsKeyAndKeepsTheMembersBefore) {
    Odds odds;
    const Result<void> result = Json::Populate(
        odds, R"({"_rolls":4,"_label":"new","_odds":"many","_rolls":5})", Json::Mode::Remote);
    // The repeated "_rolls" moves to its last place, after the failing key, so it is not applied.
    ASSERT_FALSE(result.ok());
    // The message starts with the path of the failing key.
    EXPECT_EQ(result.error(), "_odds: expected an array, got string");
    EXPECT_EQ(odds._rolls, 2);

    // The same text without the repeat. Now "_rolls" comes before the failing key, so 4 and "new"
    // are already stored when the read stops: a failed Populate does not roll back.
    Odds first;
    const Result<void> third =
        Json::Populate(first, R"({"_rolls":4,"_label":"new","_odds":"many"})", Json::Mode::Remote);
    ASSERT_FALSE(third.ok());
    EXPECT_EQ(first._rolls, 4);
    EXPECT_EQ(first._label, "new");
    // The wrong type is noticed before Remote mode clears the list, so the old elements survive.
    EXPECT_EQ(first._odds, (std::vector<int>{5, 5}));
}

TEST(JsonTest, AFailureNamesItsKeyPath) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A path joins members with dots and gives list positions from zero in brackets. It spells
    // keys as the text does, hence "_SETTINGS". Numbers are quoted by value, as in "got 1.5",
    // whereas strings, arrays and objects are named by type.
    const Case cases[] = {
        {R"({"_settings":{"_odds":[1,2,"x"]}})",
         "_settings._odds[2]: expected an integer, got string"},
        {R"({"_SETTINGS":{"_label":3}})", "_SETTINGS._label: expected a string, got 3"},
        {R"({"_tiers":[{},{"_rolls":1.5}]})", "_tiers[1]._rolls: expected an integer, got 1.5"},
        {R"({"_offset":{"x":"left"}})", "_offset.x: expected a number, got string"},
        {R"({"_tiers":{}})", "_tiers: expected an array, got object"},
        {R"({"_settings":[]})", "_settings: expected an object, got array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings settings;
        const Result<void> result = Json::Populate(settings, c.text, Json::Mode::Remote);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error(), c.error);
    }
}

/// A saved record with a member of each kind, and the text that fills every one of them.
struct Stored {
    // Each default here differs from the text used below, so comparing trees shows which members
    // fell back.
    int _level = 3;
    std::string _name = "shop";
    std::vector<int> _slots{1, 2};
    std::optional<int> _best = 9;
    Vector2 _spot{3.0f, 4.0f};
    Odds _odds;
    VENDEL_MEMBERS(Stored, VENDEL_MEMBER(_level), VENDEL_MEMBER(_name), VENDEL_MEMBER(_slots),
                   VENDEL_MEMBER(_best), VENDEL_MEMBER(_spot), VENDEL_MEMBER(_odds));
};

// Each case spoils one member of a good text. The record must then equal the good text with only
// that member taken from the defaults, and exactly one warning must name it.
TEST(JsonTest, UnderKeepDefaultEachMemberStandsAlone) {
    const Json::Tree good = Json::Tree::parse(
        R"({"_level":7,"_name":"bar","_slots":[5],"_best":1,"_spot":{"x":1.0,"y":2.0},)"
        R"("_odds":{"_rolls":6,"_label":"l","_odds":[]}})");
    const Json::Tree defaults = Json::ToJson(Stored{});
    struct Case {
        const char* name;
        std::vector<std::string> path;  // the member the case spoils
        const char* value;              // its text; nullptr: the key is left out
        // Whether the same text fails in plain Remote mode. A null or a missing key does not,
        // although both are warned about under KeepDefault.
        bool remoteFails;
        const char* warning;  // after "Json: Stored."
    };
    // The path names the unit that falls back, which can be larger than what the warning names. A
    // bad "y" gives a warning for _spot.y, but the whole _spot returns to (3, 4). A bad
    // _odds._rolls resets only _rolls, because _odds is a record with members of its own.
    const Case cases[] = {
        {"text for a number",
         {"_level"},
         R"("abc")",
         true,
         "_level: expected an integer, got string"},
        {"number out of range", {"_level"}, "1e30", true, "_level: 1e+30 is out of range"},
        {"null for a number", {"_level"}, "null", false, "_level: null is no value for it"},
        {"missing", {"_name"}, nullptr, false, "_name: missing"},
        {"bad element spoils its list",
         {"_slots"},
         R"([5,"x"])",
         true,
         "_slots[1]: expected an integer, got string"},
        {"value type fails whole",
         {"_spot"},
         R"({"x":1,"y":"up"})",
         true,
         "_spot.y: expected a number, got string"},
        {"nested member alone",
         {"_odds", "_rolls"},
         "true",
         true,
         "_odds._rolls: expected an integer, got boolean"},
        {"nested member missing", {"_odds", "_label"}, nullptr, false, "_odds._label: missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Tree text = good;
        Json::Tree expected = good;
        // Three pointers walk the same path through the text to spoil, the expected result and the
        // defaults.
        Json::Tree* spoiled = &text;
        Json::Tree* kept = &expected;
        const Json::Tree* fallback = &defaults;
        // Stops one key short, so the pointers end on the parent object, which erasing or
        // replacing the last key needs. For {"_odds", "_rolls"} there is one step, into "_odds"; a
        // path of one key takes none.
        for (std::size_t i = 0; i + 1 < c.path.size(); ++i) {
            spoiled = &(*spoiled)[c.path[i]];
            kept = &(*kept)[c.path[i]];
            fallback = &(*fallback)[c.path[i]];
        }
        const std::string& key = c.path.back();
        if (c.value != nullptr) {
            (*spoiled)[key] = Json::Tree::parse(c.value);
        } else {
            // Removes the key altogether, which is a different case from setting it to null.
            spoiled->erase(key);
        }
        (*kept)[key] = (*fallback)[key];

        LogCapture log;
        Stored record;
        // "Stored" is the name put in front of the path in the warnings.
        const Result<void> result = Json::Populate(record, Json::Dump(text), Json::Mode::Remote,
                                                   Json::BadMembers::KeepDefault, "Stored");
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(Json::ToJson(record), expected);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
        // For the nested case the whole line reads "Json: Stored._odds._rolls: expected an
        // integer, got boolean; kept its default".
        EXPECT_EQ(log.lines()[0].text,
                  "Json: Stored." + std::string(c.warning) + "; kept its default");
        // The remote rules still stop at an unreadable value and pass a missing key or a null.
        Stored strict;
        EXPECT_EQ(Json::Populate(strict, Json::Dump(text), Json::Mode::Remote).ok(),
                  !c.remoteFails);
    }

    // Only a top that is no record fails, and without a warning.
    for (const char* text : {"[1]", "null", R"({"_level":)"}) {
        // The last text breaks off after a key, so KeepDefault does not rescue malformed text
        // either.
        SCOPED_TRACE(text);
        LogCapture log;
        Stored record;
        EXPECT_FALSE(Json::Populate(record, text, Json::Mode::Remote, Json::BadMembers::KeepDefault,
                                    "Stored")
                         .ok());
        EXPECT_EQ(record._level, 3);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(JsonTest, MalformedTextFailsAndLeavesTheTargetAlone) {
    // Brackets that balance but nest 300 deep; the parser refuses such depth as malformed.
    const std::string deep = std::string(300, '[') + std::string(300, ']');
    const std::string cases[] = {
        "",
        "{",
        R"({"_rolls":})",
        R"({"_rolls":1,})",
        R"({"_rolls":1} {})",
        R"({_rolls:1})",
        R"({"_rolls":1e999})",
        R"({"_label":"\ud800"})",
        "nul",
        deep,
    };
    for (const std::string& text : cases) {
        // Shortened so that the deeply nested case does not flood the output.
        SCOPED_TRACE(text.substr(0, 20));
        LogCapture log;
        Odds odds;
        const Result<void> result = Json::Populate(odds, text, Json::Mode::Remote);
        ASSERT_FALSE(result.ok());
        // Searching backwards from position 0 can match only there, so this tests for a prefix.
        EXPECT_EQ(result.error().rfind("malformed JSON: ", 0), 0u) << result.error();
        EXPECT_EQ(odds._rolls, 2);
        EXPECT_FALSE(Json::Read<Odds>(text).ok());
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(JsonTest, ParseKeepsTheLastDuplicateWhereItLastAppeared) {
    // "a" moves behind "b" because its last occurrence comes there. The same reduction applies
    // inside "b", where [3] replaces 2.
    const Result<Json::Tree> tree = Json::Parse(R"({"a":1,"b":{"c":2,"c":[3]},"a":4})");
    ASSERT_TRUE(tree.ok()) << tree.error();
    EXPECT_EQ(Json::Dump(tree.value()), R"({"b":{"c":[3]},"a":4})");
}

/// Records whose hooks note whether the records below them had already run theirs.
struct Leaf {
    int _value = 0;
    // Not in the table, so it counts calls and cannot be set from text. A count also reveals a
    // hook that ran twice.
    int hookRuns = 0;
    void OnAfterRead() { ++hookRuns; }
    VENDEL_MEMBERS(Leaf, VENDEL_MEMBER(_value));
};

class Branch {
public:
    // The four ways a record can hold others: directly, in a list, in an optional and as map
    // values.
    Leaf _leaf;
    std::vector<Leaf> _leaves;
    std::optional<Leaf> _maybe;
    std::map<std::string, Leaf> _named;
    int hookRuns = 0;
    bool childrenRanFirst = false;

private:
    // Private, yet still called after a read. It looks at the children's counts at the moment it
    // runs, so a child whose hook came later would leave the flag false. An empty optional also
    // makes it false, while empty collections do not affect it.
    void OnAfterRead() {
        ++hookRuns;
        childrenRanFirst = _leaf.hookRuns == 1 && _maybe && _maybe->hookRuns == 1;
        for (const Leaf& leaf : _leaves) {
            childrenRanFirst = childrenRanFirst && leaf.hookRuns == 1;
        }
        for (const auto& [name, leaf] : _named) {
            childrenRanFirst = childrenRanFirst && leaf.hookRuns == 1;
        }
    }
    VENDEL_MEMBERS(Branch, VENDEL_MEMBER(_leaf), VENDEL_MEMBER(_leaves), VENDEL_MEMBER(_maybe),
                   VENDEL_MEMBER(_named));
};

TEST(JsonTest, AfterReadRunsOnceForEveryRecordChildrenFirst) {
    // The text leaves out "_leaf" and gives several others as {}. Their hooks must run all the
    // same.
    const Result<Branch> read = Json::Read<Branch>(
        R"({"_leaves":[{"_value":1},{"_value":2}],"_maybe":{},"_named":{"a":{},"b":{}}})");
    ASSERT_TRUE(read.ok()) << read.error();
    const Branch& branch = read.value();
    EXPECT_EQ(branch.hookRuns, 1);
    EXPECT_TRUE(branch.childrenRanFirst);
    // The untouched member record is part of the tree too.
    EXPECT_EQ(branch._leaf.hookRuns, 1);
    EXPECT_EQ(branch._named.at("b").hookRuns, 1);
}

TEST(JsonTest, AfterReadDoesNotRunWhenTheReadFails) {
    Branch branch;
    // _leaf is read before _leaves fails, so its value stays at 1, but no hook runs. Hooks wait
    // for the whole read to succeed instead of firing as each record is finished.
    const Result<void> result = Json::Populate(
        branch, R"({"_leaf":{"_value":1},"_leaves":[{"_value":"x"}]})", Json::Mode::Remote);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(branch._leaf._value, 1);
    EXPECT_EQ(branch._leaf.hookRuns, 0);
    EXPECT_EQ(branch.hookRuns, 0);

    // The same object is used again: counts of exactly 1 show that the failed attempt left no hook
    // waiting.
    const Result<void> again =
        Json::Populate(branch, R"({"_leaf":{"_value":2}})", Json::Mode::Remote);
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_EQ(branch._leaf.hookRuns, 1);
    EXPECT_EQ(branch.hookRuns, 1);
}

// ToJson and FromJson work on trees rather than text, so a record can be placed in a larger
// document, edited there and read back.
TEST(JsonTest, TreeFormsNestInsideOtherDocuments) {
    Odds odds;
    odds._odds = {3};
    Json::Tree document = Json::Tree::object();
    document["asset"] = Json::ToJson(odds);
    EXPECT_EQ(Json::Dump(document), R"({"asset":{"_rolls":2,"_label":"base","_odds":[3]}})");

    document["asset"]["_rolls"] = 8;
    Odds read;
    // Remote mode matters here: a saved read would append to the constructor's list and give {5,
    // 5, 3} instead of {3}.
    const Result<void> result = Json::FromJson(read, document["asset"], Json::Mode::Remote);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(read._rolls, 8);
    EXPECT_EQ(read._odds, std::vector<int>{3});
}

}  // namespace
}  // namespace engine
