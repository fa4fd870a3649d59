#include "platform/files/json.h"

#include <unordered_set>

namespace engine {
namespace {

struct TooDeep {};

}  // namespace

bool ParseJsonText(std::string_view text, Json& out, std::string& reason, std::string_view source) {
    // The keys seen so far in each object that is open.
    std::vector<std::unordered_set<std::string>> openObjects;
    std::vector<std::string> repeated;
    const Json::parser_callback_t guard = [&](int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                if (depth >= kMaxJsonDepth) throw TooDeep{};
                if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
                break;
            case Json::parse_event_t::object_end: openObjects.pop_back(); break;
            case Json::parse_event_t::key:
                if (!openObjects.back().insert(parsed.get_ref<const std::string&>()).second)
                    repeated.push_back(parsed.get_ref<const std::string&>());
                break;
            default: break;
        }
        return true;
    };
    try {
        out = Json::parse(text.begin(), text.end(), guard);
    } catch (const TooDeep&) {
        reason = "it is nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
        return false;
    } catch (const Json::exception& error) {  // a syntax error, or a number no double holds
        reason = error.what();
        return false;
    }
    for (const std::string& key : repeated) {
        Log::Warning("Key " + Json(key).dump(-1, ' ', true, Json::error_handler_t::replace) + " is given twice in one object in " + std::string(source) + "; the last value is taken");
        JsonSkipTally::Note();
    }
    return true;
}

}  // namespace engine
