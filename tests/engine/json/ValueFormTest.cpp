/*
 * Fixes the text form of each kind of value a record member can have, and what is accepted when
 * that form is read back. One large record is written, compared with a literal text, read and
 * written again. The smaller records after it probe single kinds: floats bit by bit, integer
 * ranges, enum, integer and GUID map keys, value types and optionals. Bad input either fails with
 * the path of its key or, for some map entries, is skipped with a warning, and the tests keep the
 * two apart.
 */
#include "engine/json/Json.h"
#include "engine/core/Color.h"
#include "engine/core/EnumTraits.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2Int.h"
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Watch is 7 rather than 2, so writing a table position instead of the value would show. Kind is
// given a name table below, and Level is not, which changes how each behaves as a map key.
enum class Kind { Phone = 0, Tablet = 1, Watch = 7 };
enum class Level : std::uint8_t { Low = 1, High = 2 };

}  // namespace

// A specialization has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before it and opened again after. The names serve map keys only: a plain
// Kind member is still written as its number.
template <>
struct EnumTable<Kind> {
    // The outer braces are for std::array and the inner ones for the array it wraps.
    static constexpr std::array<EnumEntry<Kind>, 3> entries{
        {{Kind::Phone, "Phone"}, {Kind::Tablet, "Tablet"}, {Kind::Watch, "Watch"}}};
};

namespace {

struct Part {
    int _count = 0;
    std::string _label;
    VENDEL_MEMBERS(Part, VENDEL_MEMBER(_count), VENDEL_MEMBER(_label));
    // Lets the checks compare parts directly, and also lists and optionals of them.
    friend bool operator==(const Part&, const Part&) = default;
};

// Holds the supported kinds of member side by side. A new member has to be added to the table,
// FilledRecord, FilledText and ExpectSameForms alike. Without the last, a value that reads back
// wrongly is noticed only through the rewritten text.
struct EveryForm {
    bool _flag = false;
    std::int8_t _tiny = 0;
    std::uint8_t _byte = 0;
    std::int16_t _short = 0;
    std::uint16_t _ushort = 0;
    int _int = 0;
    std::uint32_t _uint = 0;
    std::int64_t _long = 0;
    std::uint64_t _ulong = 0;
    float _float = 0;
    double _double = 0;
    std::string _text;
    Kind _kind = Kind::Phone;
    Level _level = Level::Low;
    Guid _id;
    Vector2Int _cell;
    Vector2 _offset;
    Vector3 _position;
    Color _tint;
    std::pair<float, float> _range;
    std::pair<int, int> _span;
    std::optional<int> _held;
    // FilledRecord leaves this empty on purpose of the null form, beside _held, which shows the
    // same type with a value.
    std::optional<int> _none;
    // The collections start empty, and must: Read appends to what the constructor made, so a
    // prefilled list would come back longer than it was written.
    std::vector<int> _ints;
    std::list<std::string> _names;
    std::set<int> _sorted;
    std::unordered_set<std::string> _tags;
    std::map<std::string, int> _prices;
    std::unordered_map<Kind, float> _odds;
    std::map<Level, int> _byLevel;
    std::map<Guid, int> _byId;
    std::map<int, std::string> _byNumber;
    std::map<std::string, Guid> _owners;
    Part _part;
    std::vector<Part> _parts;
    std::optional<Part> _spare;
    int version = 0;

    // The order here is the order of the keys in FilledText.
    VENDEL_MEMBERS(EveryForm, VENDEL_MEMBER(_flag), VENDEL_MEMBER(_tiny), VENDEL_MEMBER(_byte),
                   VENDEL_MEMBER(_short), VENDEL_MEMBER(_ushort), VENDEL_MEMBER(_int),
                   VENDEL_MEMBER(_uint), VENDEL_MEMBER(_long), VENDEL_MEMBER(_ulong),
                   VENDEL_MEMBER(_float), VENDEL_MEMBER(_double), VENDEL_MEMBER(_text),
                   VENDEL_MEMBER(_kind), VENDEL_MEMBER(_level), VENDEL_MEMBER(_id),
                   VENDEL_MEMBER(_cell), VENDEL_MEMBER(_offset), VENDEL_MEMBER(_position),
                   VENDEL_MEMBER(_tint), VENDEL_MEMBER(_range), VENDEL_MEMBER(_span),
                   VENDEL_MEMBER(_held), VENDEL_MEMBER(_none), VENDEL_MEMBER(_ints),
                   VENDEL_MEMBER(_names), VENDEL_MEMBER(_sorted), VENDEL_MEMBER(_tags),
                   VENDEL_MEMBER(_prices), VENDEL_MEMBER(_odds), VENDEL_MEMBER(_byLevel),
                   VENDEL_MEMBER(_byId), VENDEL_MEMBER(_byNumber), VENDEL_MEMBER(_owners),
                   VENDEL_MEMBER(_part), VENDEL_MEMBER(_parts), VENDEL_MEMBER(_spare),
                   VENDEL_KEYED_MEMBER("_Version", version));
};

// FilledText spells out both ids again, so a change here has to be made there too.
constexpr const char* IdText = "0f8fad5b-d9cb-469f-a165-70867728950e";
constexpr const char* OtherIdText = "7c9e6679-7425-40de-944b-e07fc1f90ae7";

// Takes the value without checking the result, so pass only well-formed GUID text.
Guid ParseGuid(const char* text) {
    return Guid::Parse(text).value();
}

// Unordered containers hold one entry each, so the written text does not depend on hashing.
EveryForm FilledRecord() {
    EveryForm record;
    record._flag = true;
    // The small integers sit at the ends of their ranges: the lowest signed values and the highest
    // unsigned ones.
    record._tiny = -128;
    record._byte = 255;
    record._short = -32768;
    record._ushort = 65535;
    record._int = -7;
    // Above the largest signed 32-bit value, so passing through an int would spoil it.
    record._uint = 4000000000u;
    record._long = std::numeric_limits<std::int64_t>::min();
    record._ulong = std::numeric_limits<std::uint64_t>::max();
    // Printed as a double, this float would come out as 0.10000000149011612. The expected text is
    // 0.1, the same as for the double below.
    record._float = 0.1f;
    record._double = 0.1;
    record._text = "say \"hi\"\n";
    record._kind = Kind::Watch;
    record._level = Level::High;
    record._id = ParseGuid(IdText);
    record._cell = {3, -4};
    record._offset = {0.5f, -1.25f};
    record._position = {1.0f, 2.0f, 3.5f};
    record._tint = {1.0f, 0.5f, 0.25f, 0.75f};
    record._range = {0.2f, 0.8f};
    record._span = {-1, 9};
    record._held = 12;
    record._ints = {3, 1, 2};
    // A list keeps its order, so this is written as "b", "a". The set after it is sorted, and {9,
    // 4} is written as [4,9]; the ordered maps likewise put "cable" before "case".
    record._names = {"b", "a"};
    record._sorted = {9, 4};
    record._tags = {"new"};
    record._prices = {{"case", 40}, {"cable", 5}};
    record._odds = {{Kind::Tablet, 0.3f}};
    record._byLevel = {{Level::Low, 1}, {Level::High, 2}};
    record._byId = {{ParseGuid(IdText), 1}};
    record._byNumber = {{-3, "minus"}, {12, "twelve"}};
    record._owners = {{"shop", ParseGuid(OtherIdText)}};
    record._part = {4, "screen"};
    record._parts = {{1, "a"}, {2, "b"}};
    record._spare = Part{5, "spare"};
    record.version = 3;
    return record;
}

// Compared character by character with the compact output. In a raw string the backslashes stay as
// they are, so \" and \n here are JSON escapes of two characters each. Pairs become objects with
// "Item1" and "Item2", and number, enum and GUID map keys become strings.
constexpr const char* FilledText =
    R"({"_flag":true,"_tiny":-128,"_byte":255,"_short":-32768,"_ushort":65535,"_int":-7,)"
    R"("_uint":4000000000,"_long":-9223372036854775808,"_ulong":18446744073709551615,)"
    R"("_float":0.1,"_double":0.1,"_text":"say \"hi\"\n","_kind":7,"_level":2,)"
    R"("_id":"0f8fad5b-d9cb-469f-a165-70867728950e","_cell":{"x":3,"y":-4},)"
    R"("_offset":{"x":0.5,"y":-1.25},"_position":{"x":1.0,"y":2.0,"z":3.5},)"
    R"("_tint":{"r":1.0,"g":0.5,"b":0.25,"a":0.75},"_range":{"Item1":0.2,"Item2":0.8},)"
    R"("_span":{"Item1":-1,"Item2":9},"_held":12,"_none":null,"_ints":[3,1,2],)"
    R"("_names":["b","a"],"_sorted":[4,9],"_tags":["new"],"_prices":{"cable":5,"case":40},)"
    R"("_odds":{"Tablet":0.3},"_byLevel":{"1":1,"2":2},)"
    R"("_byId":{"0f8fad5b-d9cb-469f-a165-70867728950e":1},"_byNumber":{"-3":"minus","12":"twelve"},)"
    R"("_owners":{"shop":"7c9e6679-7425-40de-944b-e07fc1f90ae7"},)"
    R"("_part":{"_count":4,"_label":"screen"},)"
    R"("_parts":[{"_count":1,"_label":"a"},{"_count":2,"_label":"b"}],)"
    R"("_spare":{"_count":5,"_label":"spare"},"_Version":3})";

// Compares member by member, so a failure names the member that differs.
void ExpectSameForms(const EveryForm& read, const EveryForm& expected) {
    EXPECT_EQ(read._flag, expected._flag);
    EXPECT_EQ(read._tiny, expected._tiny);
    EXPECT_EQ(read._byte, expected._byte);
    EXPECT_EQ(read._short, expected._short);
    EXPECT_EQ(read._ushort, expected._ushort);
    EXPECT_EQ(read._int, expected._int);
    EXPECT_EQ(read._uint, expected._uint);
    EXPECT_EQ(read._long, expected._long);
    EXPECT_EQ(read._ulong, expected._ulong);
    // Compares bits, because == would take -0.0 and 0.0 for equal.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read._float),
              std::bit_cast<std::uint32_t>(expected._float));
    EXPECT_EQ(read._double, expected._double);
    EXPECT_EQ(read._text, expected._text);
    EXPECT_EQ(read._kind, expected._kind);
    EXPECT_EQ(read._level, expected._level);
    EXPECT_EQ(read._id, expected._id);
    EXPECT_EQ(read._cell, expected._cell);
    EXPECT_EQ(read._offset.x, expected._offset.x);
    EXPECT_EQ(read._offset.y, expected._offset.y);
    EXPECT_EQ(read._position.x, expected._position.x);
    EXPECT_EQ(read._position.y, expected._position.y);
    EXPECT_EQ(read._position.z, expected._position.z);
    EXPECT_EQ(read._tint.r, expected._tint.r);
    EXPECT_EQ(read._tint.g, expected._tint.g);
    EXPECT_EQ(read._tint.b, expected._tint.b);
    EXPECT_EQ(read._tint.a, expected._tint.a);
    EXPECT_EQ(read._range, expected._range);
    EXPECT_EQ(read._span, expected._span);
    EXPECT_EQ(read._held, expected._held);
    EXPECT_EQ(read._none, expected._none);
    EXPECT_EQ(read._ints, expected._ints);
    EXPECT_EQ(read._names, expected._names);
    EXPECT_EQ(read._sorted, expected._sorted);
    EXPECT_EQ(read._tags, expected._tags);
    EXPECT_EQ(read._prices, expected._prices);
    EXPECT_EQ(read._odds, expected._odds);
    EXPECT_EQ(read._byLevel, expected._byLevel);
    EXPECT_EQ(read._byId, expected._byId);
    EXPECT_EQ(read._byNumber, expected._byNumber);
    EXPECT_EQ(read._owners, expected._owners);
    EXPECT_EQ(read._part, expected._part);
    EXPECT_EQ(read._parts, expected._parts);
    EXPECT_EQ(read._spare, expected._spare);
    EXPECT_EQ(read.version, expected.version);
}

TEST(ValueFormTest, EveryFormWritesItsTextAndReadsBack) {
    const EveryForm original = FilledRecord();
    const std::string text = Json::Write(original);
    // Checked against the literal first: a round trip alone would also pass if writing and reading
    // shared the same mistake.
    EXPECT_EQ(text, FilledText);

    const Result<EveryForm> read = Json::Read<EveryForm>(text);
    ASSERT_TRUE(read.ok()) << read.error();
    ExpectSameForms(read.value(), original);
    // Writing the read record again must give identical text, which also covers anything the
    // member checks overlook.
    EXPECT_EQ(Json::Write(read.value()), text);
}

// Empty collections, unset optionals and a default Guid also need text that reads back to the same
// value.
TEST(ValueFormTest, DefaultRecordRoundTrips) {
    const std::string text = Json::Write(EveryForm{});
    const Result<EveryForm> read = Json::Read<EveryForm>(text);
    ASSERT_TRUE(read.ok()) << read.error();
    ExpectSameForms(read.value(), EveryForm{});
    EXPECT_EQ(Json::Write(read.value()), text);
}

struct OneFloat {
    float _value = 0;
    VENDEL_MEMBERS(OneFloat, VENDEL_MEMBER(_value));
};

TEST(ValueFormTest, FloatsAreWrittenAsTheirShortestText) {
    struct Case {
        const char* name;
        float value;
        const char* text;
    };
    // The shortest text is the one with the fewest digits that still names this float: a third
    // needs 0.33333334, and the smallest denormal needs just 1e-45. Whole values keep ".0", which
    // marks them as floating point. JSON has no NaN or infinity, so both are written as null.
    const Case cases[] = {
        {"tenth", 0.1f, R"({"_value":0.1})"},
        {"third", 1.0f / 3.0f, R"({"_value":0.33333334})"},
        {"whole", 1.0f, R"({"_value":1.0})"},
        {"large whole", 16777216.0f, R"({"_value":16777216.0})"},
        {"negative zero", -0.0f, R"({"_value":-0.0})"},
        {"largest", std::numeric_limits<float>::max(), R"({"_value":3.4028235e+38})"},
        {"smallest denormal", std::numeric_limits<float>::denorm_min(), R"({"_value":1e-45})"},
        {"denormal the double printer lengthens", 7.5283e-41f, R"({"_value":7.5283e-41})"},
        {"nan", std::numeric_limits<float>::quiet_NaN(), R"({"_value":null})"},
        {"infinity", -std::numeric_limits<float>::infinity(), R"({"_value":null})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Json::Write(OneFloat{c.value}), c.text);
    }
}

// A list lets one write and one read cover thousands of samples.
struct ManyFloats {
    std::vector<float> _values;
    VENDEL_MEMBERS(ManyFloats, VENDEL_MEMBER(_values));
};

TEST(ValueFormTest, FloatsReadBackBitForBit) {
    ManyFloats record;
    // -7.038531e-26 is a float whose shortest text lands on another float through a double.
    record._values = {-7.038531e-26f, 7.5283e-41f, std::numeric_limits<float>::max(),
                      std::numeric_limits<float>::lowest(), std::numeric_limits<float>::min()};
    // Steps through the 32-bit patterns, taking 16385 samples. The step is odd, so the low bits
    // vary as well; a step of 262144 would leave the lowest 18 bits zero throughout. The counter
    // has 64 bits because a 32-bit one would wrap before reaching the limit and never end the
    // loop.
    for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 262139) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // NaN and infinity are written as null and could not come back as numbers.
        if (std::isfinite(value)) {
            record._values.push_back(value);
        }
    }
    const Result<ManyFloats> read = Json::Read<ManyFloats>(Json::Write(record));
    ASSERT_TRUE(read.ok()) << read.error();
    // Stops the test on a mismatch, since the loop below indexes both lists by the same position.
    ASSERT_EQ(read.value()._values.size(), record._values.size());
    for (std::size_t i = 0; i < record._values.size(); ++i) {
        ASSERT_EQ(std::bit_cast<std::uint32_t>(read.value()._values[i]),
                  std::bit_cast<std::uint32_t>(record._values[i]))
            << "value " << record._values[i];
    }
}

// The starting values are ones that the accepting tests never expect, so a member that was
// silently left unread is noticed.
struct Numbers {
    int _int = -1;
    std::uint8_t _byte = 7;
    std::int64_t _long = -1;
    std::uint64_t _ulong = 7;
    float _float = -1;
    double _double = -1;
    Level _level = Level::Low;
    VENDEL_MEMBERS(Numbers, VENDEL_MEMBER(_int), VENDEL_MEMBER(_byte), VENDEL_MEMBER(_long),
                   VENDEL_MEMBER(_ulong), VENDEL_MEMBER(_float), VENDEL_MEMBER(_double),
                   VENDEL_MEMBER(_level));
};

TEST(ValueFormTest, IntegerMembersTakeIntegralNumbersWithinRange) {
    struct Case {
        const char* text;
        std::int64_t expected;
    };
    // What counts is the value, not the spelling: 2.0 and 1e3 are whole and therefore accepted.
    // The largest 64-bit value must not pass through a double, which would round it up to 2^63.
    // The lowest, -2^63, is exact as a double, so its exponent form is accepted too.
    const Case accepted[] = {
        {R"({"_long":2})", 2},
        {R"({"_long":2.0})", 2},
        {R"({"_long":-0.0})", 0},
        {R"({"_long":-9223372036854775808})", std::numeric_limits<std::int64_t>::min()},
        {R"({"_long":9223372036854775807})", std::numeric_limits<std::int64_t>::max()},
        {R"({"_long":-9.223372036854775808e18})", std::numeric_limits<std::int64_t>::min()},
        {R"({"_long":1e3})", 1000},
    };
    for (const Case& c : accepted) {
        SCOPED_TRACE(c.text);
        Numbers record;
        const Result<void> result = Json::Populate(record, c.text, Json::Mode::SavedRecord);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(record._long, c.expected);
    }

    Numbers record;
    // The first number fits only an unsigned 64-bit integer, and 255.0 is the top of the byte
    // range written with a fraction.
    ASSERT_TRUE(Json::Populate(record, R"({"_ulong":18446744073709551615,"_byte":255.0})",
                               Json::Mode::SavedRecord)
                    .ok());
    EXPECT_EQ(record._ulong, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(record._byte, 255);
}

TEST(ValueFormTest, FloatMembersTakeAnyNumberThatFitsAFloat) {
    struct Case {
        const char* text;
        float expected;
    };
    // Rounding to the nearest float is allowed, and only overflow is refused. 1e-60 is too small
    // and becomes 0. -3.40282356e38 lies slightly beyond the lowest float but still rounds to it,
    // so it is accepted, whereas 3.5e38 is refused in the next test.
    const Case cases[] = {
        {R"({"_float":2})", 2.0f},
        {R"({"_float":-18446744073709551615})", -18446744073709551615.0f},
        {R"({"_float":0.1})", 0.1f},
        {R"({"_float":1e-60})", 0.0f},
        {R"({"_float":3.4028235e38})", std::numeric_limits<float>::max()},
        {R"({"_float":-3.40282356e38})", std::numeric_limits<float>::lowest()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Numbers record;
        const Result<void> result = Json::Populate(record, c.text, Json::Mode::SavedRecord);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(record._float, c.expected);
    }
}

TEST(ValueFormTest, WrongTypesAndRangesFailWithTheirPath) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The range cases sit just past the limits: 2147483648 is 2^31, 256 is one above a byte, and
    // 9.223372036854775808e18 is 2^63, one more than the type holds. Numbers in exponent form are
    // quoted as the double prints, not as the text spelled them. An enum member takes no name,
    // even a correct one. When the top itself is wrong there is no key, so the message has no
    // path.
    const Case cases[] = {
        {R"({"_int":"5"})", "_int: expected an integer, got string"},
        {R"({"_int":2.5})", "_int: expected an integer, got 2.5"},
        {R"({"_int":true})", "_int: expected an integer, got boolean"},
        {R"({"_int":2147483648})", "_int: 2147483648 is out of range"},
        {R"({"_byte":256})", "_byte: 256 is out of range"},
        {R"({"_byte":-1})", "_byte: -1 is out of range"},
        {R"({"_long":9.223372036854775808e18})", "_long: 9.223372036854776e+18 is out of range"},
        {R"({"_ulong":-1})", "_ulong: -1 is out of range"},
        {R"({"_ulong":1.8446744073709552e19})", "_ulong: 1.8446744073709552e+19 is out of range"},
        {R"({"_float":3.5e38})", "_float: 3.5e+38 is out of range"},
        {R"({"_float":[1]})", "_float: expected a number, got array"},
        {R"({"_double":"1"})", "_double: expected a number, got string"},
        {R"({"_level":256})", "_level: 256 is out of range"},
        {R"({"_level":"High"})", "_level: expected an integer, got string"},
        {"[]", "expected an object, got array"},
        {"null", "expected an object, got null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Numbers record;
        const Result<void> result = Json::Populate(record, c.text, Json::Mode::SavedRecord);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error(), c.error);
    }
}

TEST(ValueFormTest, EnumsReadAnyNumberOfTheirUnderlyingType) {
    Numbers record;
    // 200 matches no enumerator but fits the underlying byte, so it is kept and written back
    // unchanged. The limit is the type's range, which is why 256 fails above.
    ASSERT_TRUE(Json::Populate(record, R"({"_level":200})", Json::Mode::SavedRecord).ok());
    EXPECT_EQ(static_cast<int>(record._level), 200);
    EXPECT_NE(Json::Write(record).find(R"("_level":200)"), std::string::npos);
}

struct KindMaps {
    std::map<Kind, int> _counts;
    std::map<Level, int> _byLevel;
    VENDEL_MEMBERS(KindMaps, VENDEL_MEMBER(_counts), VENDEL_MEMBER(_byLevel));
};

TEST(ValueFormTest, NamedEnumMapKeysGoByNameAndUnknownNamesSkip) {
    KindMaps record;
    // The value 5 has no name, so its key falls back to the number. The map sorts by enum value,
    // 0, 5, 7, which puts "5" between the two names.
    record._counts = {{Kind::Phone, 1}, {Kind::Watch, 2}, {static_cast<Kind>(5), 3}};
    EXPECT_EQ(Json::Write(record), R"({"_counts":{"Phone":1,"5":3,"Watch":2},"_byLevel":{}})");

    LogCapture log;
    // Enum names must match in case, unlike member keys: "tablet" is skipped, and had it matched,
    // its 6 would have replaced the 4. The numeric key "5" is read back, so an unnamed value
    // survives a round trip.
    const Result<KindMaps> read =
        Json::Read<KindMaps>(R"({"_counts":{"Tablet":4,"Bogus":5,"tablet":6,"5":3}})");
    ASSERT_TRUE(read.ok()) << read.error();
    const std::map<Kind, int> expected{{Kind::Tablet, 4}, {static_cast<Kind>(5), 3}};
    EXPECT_EQ(read.value()._counts, expected);
    // One line for each skipped entry, "Bogus" and "tablet", while the read as a whole succeeds.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.lines()[0].text,
              "Json: skipped map entry _counts.Bogus: key is not a name of the enum");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "_counts.tablet"));
}

TEST(ValueFormTest, EnumKeysWithoutNamesGoByNumber) {
    // Level has no name table, so its keys are plain numbers.
    const Result<KindMaps> read = Json::Read<KindMaps>(R"({"_byLevel":{"2":20,"1":10}})");
    ASSERT_TRUE(read.ok()) << read.error();
    const std::map<Level, int> expected{{Level::Low, 10}, {Level::High, 20}};
    EXPECT_EQ(read.value()._byLevel, expected);

    // Without a name table, a key that is no number fails the whole read, where an unknown name of
    // a named enum only costs its entry.
    const Result<KindMaps> bad = Json::Read<KindMaps>(R"({"_byLevel":{"High":1}})");
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), "_byLevel.High: key is not an integer");
}

struct Numbered {
    std::map<int, std::string> _names;
    VENDEL_MEMBERS(Numbered, VENDEL_MEMBER(_names));
};

TEST(ValueFormTest, IntegerMapKeysMustBeWholeNumberText) {
    // Keys are stricter than integer members: "1.0" is refused here although the number 1.0 would
    // be accepted as a value. 2147483648 is a whole number too large for an int, and it gets the
    // same message as text that is no number.
    const char* const refused[] = {"12x", " 1", "+1", "", "1.0", "2147483648"};
    for (const char* key : refused) {
        SCOPED_TRACE(key);
        // Builds text such as {"_names":{"12x":"a"}}.
        const std::string text = std::string(R"({"_names":{")") + key + R"(":"a"}})";
        const Result<Numbered> read = Json::Read<Numbered>(text);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error(), "_names." + std::string(key) + ": key is not an integer");
    }
}

// Puts a GUID in each place with its own rule: a plain member, a map key, a map value and a list
// element.
struct Ids {
    Guid _id;
    std::map<Guid, int> _scores;
    std::unordered_map<std::string, Guid> _owners;
    std::vector<Guid> _list;
    VENDEL_MEMBERS(Ids, VENDEL_MEMBER(_id), VENDEL_MEMBER(_scores), VENDEL_MEMBER(_owners),
                   VENDEL_MEMBER(_list));
};

TEST(ValueFormTest, BadGuidsSkipTheirMapEntryButFailAPlainMember) {
    LogCapture log;
    // Upper-case digits give the same GUID as lower-case ones. Three entries are bad: the key
    // "not-a-guid", the short text under "shop" and the number under "box". Each is dropped with a
    // warning, and their good neighbours stay.
    const Result<Ids> read = Json::Read<Ids>(
        R"({"_id":"0F8FAD5B-D9CB-469F-A165-70867728950E",)"
        R"("_scores":{"not-a-guid":1,"7c9e6679-7425-40de-944b-e07fc1f90ae7":2},)"
        R"("_owners":{"shop":"0f8fad5b","home":"7c9e6679-7425-40de-944b-e07fc1f90ae7","box":3}})");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value()._id, ParseGuid(IdText));
    const std::map<Guid, int> scores{{ParseGuid(OtherIdText), 2}};
    EXPECT_EQ(read.value()._scores, scores);
    const std::unordered_map<std::string, Guid> owners{{"home", ParseGuid(OtherIdText)}};
    EXPECT_EQ(read.value()._owners, owners);
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "_scores.not-a-guid: key is not GUID text"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "_owners.shop: expected GUID text, got string"));

    struct Case {
        const char* text;
        const char* error;
    };
    // Outside maps nothing is skipped: a bad member or list element fails the read. The first id
    // is one digit short.
    const Case failures[] = {
        {R"({"_id":"0f8fad5b-d9cb-469f-a165-70867728950"})", "_id: expected GUID text, got string"},
        {R"({"_id":12})", "_id: expected GUID text, got 12"},
        {R"({"_list":["0f8fad5b-d9cb-469f-a165-70867728950e","x"]})",
         "_list[1]: expected GUID text, got string"},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.text);
        const Result<Ids> bad = Json::Read<Ids>(c.text);
        ASSERT_FALSE(bad.ok());
        EXPECT_EQ(bad.error(), c.error);
    }
}

struct Shapes {
    // Nothing starts at zero, so a zero after the read must come from rebuilding the value.
    Vector3 _position{5.0f, 5.0f, 5.0f};
    Color _tint{1.0f, 1.0f, 1.0f, 1.0f};
    std::pair<float, float> _range{7.0f, 7.0f};
    Vector2Int _cell{9, 9};
    VENDEL_MEMBERS(Shapes, VENDEL_MEMBER(_position), VENDEL_MEMBER(_tint), VENDEL_MEMBER(_range),
                   VENDEL_MEMBER(_cell));
};

TEST(ValueFormTest, ValueTypesAreRebuiltSoOmittedSubKeysBecomeZero) {
    // The mode changes how collections are filled but not value types, so both must give the same
    // result.
    for (const Json::Mode mode : {Json::Mode::SavedRecord, Json::Mode::Remote}) {
        SCOPED_TRACE(mode == Json::Mode::Remote ? "remote" : "saved");
        Shapes record;
        // "Z" and "item2" show that sub-keys match without regard to case. The position (5, 5, 5)
        // becomes (0, 0, 1), and an empty object turns the cell from (9, 9) into (0, 0).
        const Result<void> result = Json::Populate(
            record, R"({"_position":{"Z":1},"_tint":{"r":0.5},"_range":{"item2":3},"_cell":{}})",
            mode);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(record._position.x, 0.0f);
        EXPECT_EQ(record._position.y, 0.0f);
        EXPECT_EQ(record._position.z, 1.0f);
        EXPECT_EQ(record._tint.r, 0.5f);
        EXPECT_EQ(record._tint.g, 0.0f);
        EXPECT_EQ(record._tint.a, 0.0f);
        EXPECT_EQ(record._range, std::make_pair(0.0f, 3.0f));
        EXPECT_EQ(record._cell, Vector2Int(0, 0));
    }
}

TEST(ValueFormTest, AValueTypeThatFailsKeepsItsOldValue) {
    Shapes record;
    const Result<void> result =
        Json::Populate(record, R"({"_cell":{"x":1,"y":0.5}})", Json::Mode::Remote);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), "_cell.y: expected an integer, got 0.5");
    // x was readable, but the cell is not (1, 9): a value type is assigned only once all of it has
    // been read. A record differs here, as it keeps the members read before a failure.
    EXPECT_EQ(record._cell, Vector2Int(9, 9));
}

// Mixes optionals that start filled, one that starts empty, and plain members, to show what null
// does to each.
struct Optionals {
    std::optional<int> _count = 4;
    std::optional<Part> _part;
    std::optional<std::vector<int>> _list = std::vector<int>{1};
    int _plain = 6;
    std::vector<int> _values{1};
    VENDEL_MEMBERS(Optionals, VENDEL_MEMBER(_count), VENDEL_MEMBER(_part), VENDEL_MEMBER(_list),
                   VENDEL_MEMBER(_plain), VENDEL_MEMBER(_values));
};

TEST(ValueFormTest, NullEmptiesOptionalsAndLeavesOtherMembers) {
    Optionals record;
    // For an optional, null is a value and empties it. For a plain member it means no value, so
    // _plain stays 6, and _values is not cleared even in Remote mode.
    const Result<void> result = Json::Populate(
        record, R"({"_count":null,"_list":null,"_plain":null,"_values":null})", Json::Mode::Remote);
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(record._count, std::nullopt);
    EXPECT_EQ(record._list, std::nullopt);
    EXPECT_EQ(record._plain, 6);
    EXPECT_EQ(record._values, std::vector<int>{1});
    // An empty optional is written as null instead of being left out, whether it was emptied by
    // the text or never set.
    EXPECT_EQ(Json::Write(record),
              R"({"_count":null,"_part":null,"_list":null,"_plain":6,"_values":[1]})");
}

TEST(ValueFormTest, AnEmptyOptionalTakesAValueOnlyWhenItReadsWhole) {
    Optionals record;
    const Result<void> good =
        Json::Populate(record, R"({"_part":{"_label":"lid"}})", Json::Mode::SavedRecord);
    ASSERT_TRUE(good.ok()) << good.error();
    // The new Part starts from its defaults, so the missing "_count" is 0.
    EXPECT_EQ(record._part, (Part{0, "lid"}));

    // The first read left a value, so it is cleared to let the failing read meet an empty optional
    // again.
    record._part.reset();
    const Result<void> bad = Json::Populate(record, R"({"_part":{"_label":"lid","_count":"x"}})",
                                            Json::Mode::SavedRecord);
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error(), "_part._count: expected an integer, got string");
    // "_label" was read before "_count" failed, yet no half-filled Part is left behind.
    EXPECT_EQ(record._part, std::nullopt);
}

struct Texts {
    std::string _name;
    VENDEL_MEMBERS(Texts, VENDEL_MEMBER(_name));
};

TEST(ValueFormTest, InvalidUtf8IsWrittenAsReplacementCharacters) {
    // The byte 0xFF never occurs in valid UTF-8.
    const std::string text = Json::Write(Texts{"ok\xff"});
    // EF BF BD is U+FFFD, the replacement character, in UTF-8. This is an ordinary string literal
    // because a raw one would not turn the \x escapes into bytes.
    EXPECT_EQ(text, "{\"_name\":\"ok\xEF\xBF\xBD\"}");
    // The replaced text is valid and can be read again, although the original byte is lost.
    EXPECT_TRUE(Json::Read<Texts>(text).ok());
}

}  // namespace
}  // namespace engine
