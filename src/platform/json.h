#pragma once
// The engine's JSON value, and readers of typed values from it for loaders that take what
// fits and skip the rest: each reader either sets its target or leaves it as it was and logs
// one warning naming the place, what was expected and what was found.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace engine {

using Json = nlohmann::ordered_json;

// `where` names the place for the warning, e.g. "\"Coins\" in /data/SavedGame.json".
inline void WarnJsonSkipped(std::string_view where, std::string_view expected, std::string_view found) {
    std::string line = "Skipped ";
    line.append(where).append(": expected ").append(expected).append(", found ").append(found);
    Log::Warning(line);
}

inline std::string JsonFoundText(const Json& value) {
    return std::string(value.type_name());
}

inline bool ReadJsonValue(const Json& value, bool& out, std::string_view where) {
    if (!value.is_boolean()) {
        WarnJsonSkipped(where, "true or false", JsonFoundText(value));
        return false;
    }
    out = value.get<bool>();
    return true;
}

inline bool ReadJsonValue(const Json& value, std::int32_t& out, std::string_view where) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(highest)) {
            WarnJsonSkipped(where, "a 32-bit integer", "the number " + std::to_string(n));
            return false;
        }
        out = static_cast<std::int32_t>(n);
        return true;
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < lowest || n > highest) {
            WarnJsonSkipped(where, "a 32-bit integer", "the number " + std::to_string(n));
            return false;
        }
        out = static_cast<std::int32_t>(n);
        return true;
    }
    WarnJsonSkipped(where, "a 32-bit integer", value.is_number_float() ? "a number that is not whole" : JsonFoundText(value));
    return false;
}

inline bool ReadJsonValue(const Json& value, std::string& out, std::string_view where) {
    if (!value.is_string()) {
        WarnJsonSkipped(where, "a string", JsonFoundText(value));
        return false;
    }
    out = value.get_ref<const std::string&>();
    return true;
}

inline bool ReadJsonValue(const Json& value, std::optional<std::string>& out, std::string_view where) {
    std::string text;
    if (!ReadJsonValue(value, text, where)) return false;
    out = std::move(text);
    return true;
}

// A list is taken whole or not at all, so a half-read list never mixes with the old one.
inline bool ReadJsonValue(const Json& value, std::vector<bool>& out, std::string_view where) {
    if (!value.is_array()) {
        WarnJsonSkipped(where, "a list of true/false", JsonFoundText(value));
        return false;
    }
    std::vector<bool> list;
    list.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_boolean()) {
            WarnJsonSkipped(where, "a list of true/false", JsonFoundText(value[i]) + " at entry " + std::to_string(i));
            return false;
        }
        list.push_back(value[i].get<bool>());
    }
    out = std::move(list);
    return true;
}

}  // namespace engine
