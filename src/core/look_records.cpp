/*
 * Keeps a tally of battles per look in a map, and moves it to and from JSON. CountBattle adds to
 * an entry, creating it if needed, while Of only reads and never inserts. Take replaces the
 * entries it reads and leaves the other looks as they were.
 */
#include "core/look_records.h"

#include <algorithm>
#include <cstdint>

LookRecord LookRecords::Of(const std::string& look) const {
    const auto it = looks_.find(look);
    return it == looks_.end() ? LookRecord{} : it->second;
}

void LookRecords::CountBattle(const std::string& look, bool won, int totalScore) {
    LookRecord& record = looks_[look];
    // The first score is taken as it is, so a negative one is not lost to the initial 0.
    record.bestScore = record.played == 0 ? totalScore : std::max(record.bestScore, totalScore);
    ++record.played;
    if (won) ++record.won;
}

engine::Json LookRecords::ToJson() const {
    return engine::JsonObjectOf(looks_, [](const LookRecord& record) {
        return engine::Json{{"played", record.played}, {"won", record.won}, {"bestScore", record.bestScore}};
    });
}

void LookRecords::Take(const engine::Json& object, const std::string& where) {
    for (const auto& [look, entry] : object.items()) {
        const std::string place = "\"" + look + "\" of " + where;
        if (!entry.is_object()) {
            engine::WarnJsonSkipped(place, "a record of battles", engine::JsonFoundText(entry));
            continue;
        }
        LookRecord record;
        const std::pair<const char*, int*> fields[] = {
            {"played", &record.played}, {"won", &record.won}, {"bestScore", &record.bestScore}};
        for (const auto& [key, field] : fields)
            if (const auto value = entry.find(key); value != entry.end()) {
                // Read into a temporary, so a missing or unreadable field stays 0.
                std::int32_t read = 0;
                if (engine::ReadJsonValue(*value, read, "\"" + std::string(key) + "\" in " + place)) *field = read;
            }
        // A hand-edited count cannot make more wins than battles, nor fewer than none.
        record.played = std::max(record.played, 0);
        // Needs played raised to 0 first, since clamp requires low <= high: 5 played with 9 won
        // becomes 5 won.
        record.won = std::clamp(record.won, 0, record.played);
        looks_[look] = record;
    }
}
