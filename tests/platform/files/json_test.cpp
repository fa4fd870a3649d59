#include "platform/files/json.h"

#include <gtest/gtest.h>

#include <cstdint>

using engine::Json;

// Reads `json` into a field that starts as `before`; returns the field and whether it was taken.
template <class T>
std::pair<T, bool> ReadInto(const char* json, T before) {
    const bool taken = engine::ReadJsonValue(Json::parse(json), before, "\"field\"");
    return {before, taken};
}

TEST(JsonReadTest, IntegersAreTakenOnlyWithin32Bits) {
    const std::pair<const char*, bool> cases[] = {
        {"0", true},           {"-2147483648", true}, {"2147483647", true}, {"2147483648", false},
        {"-2147483649", false}, {"1e3", false},        {"2.5", false},      {"\"7\"", false},
        {"true", false},       {"null", false},
    };
    for (const auto& [json, taken] : cases) {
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
    EXPECT_EQ(ReadInto<bool>("0", true), std::make_pair(true, false));
    EXPECT_EQ(ReadInto<std::string>("\"a\"", "b"), std::make_pair(std::string("a"), true));
    EXPECT_EQ(ReadInto<std::string>("[]", "b"), std::make_pair(std::string("b"), false));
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
    EXPECT_EQ(ReadInto("{}", before), std::make_pair(before, false));
}
