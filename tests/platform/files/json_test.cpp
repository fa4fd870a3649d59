/*
 * Checks how JSON text is parsed, how values are read into typed fields and how objects are built.
 * A value of the wrong type must leave the field as it was and log a warning that says what was
 * found. The parser is held against the library's own, in both results and error texts. Long runs
 * of skipped values or repeated keys must shrink to a few named lines and one line with the count.
 * The tests read the engine's log for this, so they clear it before the step they check.
 */
#include "platform/files/json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using engine::Json;

// Reads `json` into a field that starts as `before`; returns the field and whether it was taken.
template <class T>
std::pair<T, bool> ReadInto(const char* json, T before) {
    // Writes into the by-value copy, which is returned either way, so a refused value shows as an
    // unchanged field. The JSON must be well formed, since Json::parse throws otherwise.
    const bool taken = engine::ReadJsonValue(Json::parse(json), before, "\"field\"");
    return {before, taken};
}

TEST(JsonReadTest, IntegersAreTakenOnlyWithin32Bits) {
    // The two limits of the type are taken, and one step past either is refused. "1e3" is whole in
    // value, but the exponent makes it a floating-point number to the parser, so it is refused
    // too.
    const std::pair<const char*, bool> cases[] = {
        {"0", true},           {"-2147483648", true}, {"2147483647", true}, {"2147483648", false},
        {"-2147483649", false}, {"1e3", false},        {"2.5", false},      {"\"7\"", false},
        {"true", false},       {"null", false},
    };
    for (const auto& [json, taken] : cases) {
        // Cleared for each case, or a warning from an earlier one would satisfy the check below.
        engine::Log::Clear();
        const auto [value, wasTaken] = ReadInto<std::int32_t>(json, 11);
        EXPECT_EQ(wasTaken, taken) << json;
        if (!taken) {
            EXPECT_EQ(value, 11) << json;
        }
        EXPECT_EQ(engine::Log::Contains("Skipped \"field\": expected a 32-bit integer", engine::LogLevel::Warning), !taken)
            << json;
    }
    EXPECT_EQ(ReadInto<std::int32_t>("-2147483648", 0).first, INT32_MIN);
}

TEST(JsonReadTest, ANumberThatIsNotAnIntegerIsNamedForWhatItIs) {
    // The message shows the parsed value, not the source text, so "1E2" is reported as 100.0.
    // 18446744073709551616 is one more than 64 unsigned bits can hold, so the library turns it
    // into a floating-point number.
    const std::pair<const char*, const char*> cases[] = {
        {"100.0", "found a whole number written with a fraction or an exponent (100.0)"},
        {"1E2", "found a whole number written with a fraction or an exponent (100.0)"},
        {"18446744073709551616", "found the number 1.8446744073709552e+19, beyond 32 bits"},
        {"2.5", "found a number that is not whole (2.5)"},
    };
    for (const auto& [json, found] : cases) {
        engine::Log::Clear();
        EXPECT_FALSE(ReadInto<std::int32_t>(json, 11).second) << json;
        EXPECT_TRUE(engine::Log::Contains(found, engine::LogLevel::Warning)) << json;
    }
}

TEST(JsonReadTest, OtherTypesAreTakenOnlyWhenTheyMatch) {
    EXPECT_EQ(ReadInto<bool>("false", true), std::make_pair(false, true));
    // The field starts as true, so a reader that took 0 for false would be caught.
    EXPECT_EQ(ReadInto<bool>("0", true), std::make_pair(true, false));
    EXPECT_EQ(ReadInto<std::string>("\"a\"", "b"), std::make_pair(std::string("a"), true));
    EXPECT_EQ(ReadInto<std::string>("[]", "b"), std::make_pair(std::string("b"), false));
    // An empty string is a value of its own and must not end up as "no value".
    EXPECT_EQ(ReadInto<std::optional<std::string>>("\"\"", std::nullopt).first, std::optional<std::string>(""));
}

TEST(JsonReadTest, ListOfBooleansIsReadEntryByEntry) {
    const std::vector<bool> before{true};
    EXPECT_EQ(ReadInto("[false, true]", before), std::make_pair(std::vector<bool>{false, true}, true));
    EXPECT_EQ(ReadInto("[]", before), std::make_pair(std::vector<bool>{}, true));
    engine::Log::Clear();
    // Only the bad entry is skipped; the entries after it keep their places.
    EXPECT_EQ(ReadInto("[false, 1, false]", before), std::make_pair(std::vector<bool>{false, true, false}, true));
    EXPECT_TRUE(engine::Log::Contains("true or false at entry 1, found number", engine::LogLevel::Warning));
    // An object is no list at all, so the whole field is refused and keeps its old content. A
    // single bad entry, as above, still counts as taken.
    EXPECT_EQ(ReadInto("{}", before), std::make_pair(before, false));
}

namespace {
// Builds an object with the keys k0, k1 and so on, each holding its number. With 3 and "k1" it
// gives {"k0": 0, "k1": 1, "k2": 2, "k1": "last"}. A repeated key needs at least one key before
// it, or the text would begin with a comma.
std::string ObjectOfKeys(int keys, const std::string& repeatedKey = "") {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": " + std::to_string(i);
    if (!repeatedKey.empty()) text += ", \"" + repeatedKey + "\": \"last\"";
    return text + "}";
}
}  // namespace

// The guarded parse builds the value itself, one step a token: it must give what the
// library's own parser gives, repeated keys included (the last value, in the first's place).
TEST(JsonParseTest, GivesTheValueTheLibraryGives) {
    const std::string texts[] = {
        "[]", "{}", "[{}, {}, [[]], {\"a\": [1, 2.5, \"x\", null, true]}]",
        "{\"b\": 1, \"a\": {\"c\": [false]}, \"b\": 2}",
        ObjectOfKeys(3, "k1"),
        ObjectOfKeys(40),           // past the keys looked along, into a table
        ObjectOfKeys(40, "k2"),     // a repeat found in the table
        ObjectOfKeys(40, "k39"),
        "{\"outer\": " + ObjectOfKeys(20, "k0") + ", \"outer\": [1]}",
        "\"just a string\"", "12", "-3", "18446744073709551615",
    };
    for (const std::string& text : texts) {
        Json parsed;
        std::string reason;
        ASSERT_TRUE(engine::ParseJsonText(text, parsed, reason, "test")) << text << ": " << reason;
        // Comparing the printed text checks the order of the keys along with their values.
        EXPECT_EQ(parsed.dump(), Json::parse(text).dump()) << text;
    }
}

TEST(JsonParseTest, RefusesWhatTheLibraryRefusesWithItsReason) {
    for (const std::string text : {"", "[1,", "{\"a\" 1}", "[1] x", "1e999", "{\"a\": tru}"}) {
        // A marker value: when the parse fails, the output must be left as it was.
        Json parsed = 7;
        std::string reason;
        EXPECT_FALSE(engine::ParseJsonText(text, parsed, reason, "test")) << text;
        EXPECT_EQ(parsed, 7) << text;
        std::string libraryReason;
        try {
            // Reached only if the library accepts the text; the comparison below then fails and
            // shows what it made of it.
            libraryReason = "parsed as " + Json::parse(text).dump();
        } catch (const Json::exception& error) {
            libraryReason = error.what();
        }
        EXPECT_EQ(reason, libraryReason) << text;
    }
}

TEST(JsonParseTest, RepeatedKeysAreNamedUpToAFewAndTheRestCountedInOneLine) {
    std::string text = "{";
    // Goes three times through ten keys. k3 is given 3, 13 and 23, so 23 must win, and 30 - 10 =
    // 20 entries are repeats.
    for (int i = 0; i < 30; ++i) text += std::string(i ? ", " : "") + "\"k" + std::to_string(i % 10) + "\": " + std::to_string(i);
    text += "}";
    engine::Log::Clear();
    engine::JsonSkipTally tally;
    Json parsed;
    std::string reason;
    ASSERT_TRUE(engine::ParseJsonText(text, parsed, reason, "file.json"));
    EXPECT_EQ(parsed.size(), 10u);
    EXPECT_EQ(parsed["k3"], 23);
    EXPECT_EQ(tally.count(), 20);
    // Eight repeats get a line each and the other 12 share the ninth, which makes 8 + 12 = 20. The
    // tally is still alive here, so the closing line does not wait for its end.
    ASSERT_EQ(engine::Log::Entries().size(), 9u);
    EXPECT_EQ(engine::Log::Entries()[0].text, "Key \"k0\" is given twice in one object in file.json; the last value is taken");
    EXPECT_EQ(engine::Log::Entries()[8].text, "... and 12 more keys given twice in file.json; the last value of each is taken");
}

TEST(JsonReadTest, SkippedValuesPastAFewAreCountedInOneLine) {
    engine::Log::Clear();
    std::vector<bool> list;
    {
        // The inner block matters: the closing line is written when the tally goes out of scope.
        // Inside it, just the first kNamed warnings are in the log.
        engine::JsonSkipTally tally;
        Json many = Json::array();
        for (int i = 0; i < 100; ++i) many.push_back(i);
        EXPECT_TRUE(engine::ReadJsonValue(many, list, "\"list\""));
        std::int32_t n = 0;
        EXPECT_FALSE(engine::ReadJsonValue(Json("x"), n, "\"n\""));
        // 100 numbers in a list of booleans and one string for an integer make 101. The closing
        // line counts 81 more, so 20 were named.
        EXPECT_EQ(tally.count(), 101);
        EXPECT_EQ(engine::Log::Entries().size(), static_cast<std::size_t>(engine::JsonSkipTally::kNamed));
    }
    // Skipped entries still take up their places, each as true, so the list has its full length.
    EXPECT_EQ(list, std::vector<bool>(100, true));
    ASSERT_EQ(engine::Log::Entries().size(), static_cast<std::size_t>(engine::JsonSkipTally::kNamed) + 1);
    EXPECT_EQ(engine::Log::Entries().back().text, "... and 81 more values skipped in the same way, not named one by one");
}

TEST(JsonWriteTest, AnObjectBuiltInOnePassIsTheOneAKeyByKeyLoopBuilds) {
    using Pairs = std::vector<std::pair<std::string, int>>;
    const Pairs cases[] = {
        {},
        {{"b", 1}, {"a", 2}, {"c", 3}},
        {{"b", 1}, {"a", 2}, {"b", 3}, {"a", 4}, {"b", 5}},  // first place, last value
        {{"", 0}, {"\x1b]0;x\x07", 1}, {"\xe0\xa4\x95", 2}},
    };
    for (const Pairs& pairs : cases) {
        Json byKey = Json::object();
        // A new key is added at the end and a known one is overwritten where it stands, so the
        // third case gives b: 5 before a: 4.
        for (const auto& [key, value] : pairs) byKey[key] = value;
        EXPECT_EQ(engine::JsonObjectOf(pairs).dump(), byKey.dump());
    }
    const std::map<std::string, std::string> sorted = {{"z", "1"}, {"a", "2"}};
    // A std::map is walked in key order, so "a" comes first although "z" was listed first. The
    // function given turns each value into JSON, here "2" into "2!".
    EXPECT_EQ(engine::JsonObjectOf(sorted, [](const std::string& v) { return Json(v + "!"); }).dump(), R"({"a":"2!","z":"1!"})");
}
