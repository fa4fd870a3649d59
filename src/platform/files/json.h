#pragma once
// The engine's JSON value, the guarded parse every file the game reads goes through, and
// readers of typed values from it for loaders that take what fits and skip the rest: each
// reader either sets its target or leaves it as it was and logs one warning naming the
// place, what was expected and what was found. A JsonSkipTally counts those warnings, so
// that a loader learns that the file held something it did not take.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/files/log.h"

namespace engine {

using Json = nlohmann::ordered_json;

// Deeper than any file the game writes (three levels), shallow enough that no walk over a
// parsed value can run out of stack, with sanitizers or without.
inline constexpr int kMaxJsonDepth = 64;

// Counts the values skipped while it lives (nested tallies count into the outer ones too).
// The first kNamed skipped values of the outermost tally get a warning each; the rest are
// only counted and summed up in one warning as it ends, so that a file of millions of bad
// values reads as fast as any other and does not flood the log. Main thread only, like the
// loaders.
class JsonSkipTally {
public:
    static constexpr int kNamed = 20;

    JsonSkipTally() : outer_(Innermost()) { Innermost() = this; }
    ~JsonSkipTally() {
        Innermost() = outer_;
        if (outer_ != nullptr) {
            outer_->count_ += count_;
        } else if (unnamed_ > 0) {
            Log::Warning("... and " + std::to_string(unnamed_) + " more values skipped in the same way, not named one by one");
        }
    }
    JsonSkipTally(const JsonSkipTally&) = delete;
    JsonSkipTally& operator=(const JsonSkipTally&) = delete;

    int count() const { return count_; }
    // Counts one skipped value; true when its warning is to be written.
    static bool Note() {
        JsonSkipTally* inner = Innermost();
        if (inner == nullptr) return true;
        ++inner->count_;
        JsonSkipTally& top = inner->Outermost();
        if (top.named_ < kNamed) {
            ++top.named_;
            return true;
        }
        ++top.unnamed_;
        return false;
    }
    // Counts `n` skipped values whose warnings were written elsewhere.
    static void Count(std::size_t n) {
        if (Innermost() != nullptr) Innermost()->count_ += static_cast<int>(n);
    }
    // Whether the next skipped value gets a warning of its own: a reader builds the words
    // of one only then.
    static bool Naming() { return Innermost() == nullptr || Innermost()->Outermost().named_ < kNamed; }

private:
    static JsonSkipTally*& Innermost() {
        static JsonSkipTally* innermost = nullptr;
        return innermost;
    }
    JsonSkipTally& Outermost() {
        JsonSkipTally* top = this;
        while (top->outer_ != nullptr) top = top->outer_;
        return *top;
    }

    JsonSkipTally* outer_;
    int count_ = 0;
    int named_ = 0;    // of the outermost tally
    int unnamed_ = 0;  // of the outermost tally
};

// Parses a file's text. Nesting deeper than kMaxJsonDepth stops the parse there, before a
// deep tree is built, and fails it like a syntax error. A key given twice in one object is
// a skipped value: the last one is taken, with a warning naming `source`. False with the
// reason when the text is not taken.
bool ParseJsonText(std::string_view text, Json& out, std::string& reason, std::string_view source);

// An object of the (key, value) pairs in their order, built in one pass. The object's own
// operator[] looks a key up among all those before it, so a writer's loop of them would grow
// with the square of the keys. A key given twice keeps its first place and takes its last
// value, as that loop would give. `valueOf` turns a pair's value into the object's.
template <class Pairs, class ValueOf>
Json JsonObjectOf(const Pairs& pairs, ValueOf valueOf) {
    Json::object_t object;
    std::unordered_map<std::string_view, std::size_t> places;
    for (const auto& [key, value] : pairs) {
        const auto [place, fresh] = places.try_emplace(std::string_view(key), object.size());
        if (fresh)
            object.emplace_back(key, valueOf(value));
        else
            (object.begin() + static_cast<std::ptrdiff_t>(place->second))->second = valueOf(value);
    }
    return Json(std::move(object));
}

template <class Pairs>
Json JsonObjectOf(const Pairs& pairs) {
    return JsonObjectOf(pairs, [](const auto& value) { return Json(value); });
}

// `where` names the place for the warning, e.g. "\"Coins\" in /data/SavedGame.json".
inline void WarnJsonSkipped(std::string_view where, std::string_view expected, std::string_view found) {
    if (!JsonSkipTally::Note()) return;
    std::string line = "Skipped ";
    line.append(where).append(": expected ").append(expected).append(", found ").append(found);
    Log::Warning(line);
}

inline std::string JsonFoundText(const Json& value) {
    return std::string(value.type_name());
}

// What a number the parser could hold only as a floating-point one is, for a warning: it
// may be whole (written as 100.0 or 1E2, or too large for a 64-bit integer) or not.
inline std::string JsonFloatText(double number) {
    const std::string text = Json(number).dump();
    if (number != std::trunc(number)) return "a number that is not whole (" + text + ")";
    if (std::fabs(number) <= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return "a whole number written with a fraction or an exponent (" + text + ")";
    return "the number " + text + ", beyond 32 bits";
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
    WarnJsonSkipped(where, "a 32-bit integer", value.is_number_float() ? JsonFloatText(value.get<double>()) : JsonFoundText(value));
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

// A list is read entry by entry: a bad entry is skipped alone, and the entries after it keep
// their places. The skipped entry reads as true, which for a lock list is the locked state
// an item starts from; the file's own bytes are kept aside by its store.
inline bool ReadJsonValue(const Json& value, std::vector<bool>& out, std::string_view where) {
    if (!value.is_array()) {
        WarnJsonSkipped(where, "a list of true/false", JsonFoundText(value));
        return false;
    }
    std::vector<bool> list;
    list.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i].is_boolean()) {
            list.push_back(value[i].get<bool>());
            continue;
        }
        if (JsonSkipTally::Naming())
            WarnJsonSkipped(where, "true or false at entry " + std::to_string(i), JsonFoundText(value[i]) + " (read as true)");
        else
            JsonSkipTally::Note();
        list.push_back(true);
    }
    out = std::move(list);
    return true;
}

}  // namespace engine
