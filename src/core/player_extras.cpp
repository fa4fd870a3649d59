/*
 * Holds one in-memory record of daily claims, look counts and item colours, and moves it to and
 * from a JSON file. Shared() fills the record on first use: the store hands the parsed object to
 * Take, which reads each part by itself, so a bad part does not cost the others. SaveShared goes
 * the other way, turning the whole record into text through ToJson. The record and its store are
 * kept in function-local statics, and each is replaced when the data folder changes.
 */
#include "core/player_extras.h"

#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/calendar_day.h"
#include "platform/engine/application.h"
#include "platform/files/json_file_store.h"

namespace {
constexpr const char* kFileName = "Extras.json";

std::unique_ptr<engine::JsonFileStore>& store() {
    static std::unique_ptr<engine::JsonFileStore> current;
    // The store is tied to one path, so a changed data folder gets a new store instead of writing
    // to the old file.
    if (!current || current->path() != PlayerExtras::FilePath())
        current = std::make_unique<engine::JsonFileStore>(PlayerExtras::FilePath(),
                                                          engine::JsonFileStore::Names{"Extras file", "daily rewards and colours"});
    return current;
}

std::optional<PlayerExtras>& shared() {
    static std::optional<PlayerExtras> extras;
    return extras;
}

// The data folder the shared record was read from.
std::string& sharedFolder() {
    static std::string folder;
    return folder;
}

engine::Json DailyJson(const DailyClaims& daily) {
    engine::Json out = engine::Json::object();
    // With no claim yet the day is left out, and TakeDaily then ignores the step too, as it needs
    // both.
    if (daily.lastDay) out["lastClaim"] = CalendarDay::Text(*daily.lastDay);
    out["step"] = daily.step;
    if (daily.unpaid)
        out["unpaid"] = {{"coins", daily.unpaid->coins}, {"coinsBefore", daily.unpaid->coinsBefore}, {"item", daily.unpaid->item}};
    return out;
}

void TakeDaily(const engine::Json& object, DailyClaims& daily, const std::string& where) {
    if (!object.is_object()) {
        engine::WarnJsonSkipped(where, "a record of claims", engine::JsonFoundText(object));
        return;
    }
    // The day and its step stand or fall together: a step without its day would move the
    // ladder on a day that was never claimed.
    const auto last = object.find("lastClaim");
    const auto step = object.find("step");
    std::string text;
    std::int32_t steps = 0;
    // Both values are read into locals first, so a failure in either leaves `daily` untouched. A
    // good date with step 0, for example, sets neither field and logs a warning.
    if (last != object.end() && step != object.end() && engine::ReadJsonValue(*last, text, "\"lastClaim\" in " + where) &&
        engine::ReadJsonValue(*step, steps, "\"step\" in " + where)) {
        const auto day = CalendarDay::Parse(text);
        if (day && steps >= 1 && steps <= DailyLadder::kSteps) {
            daily.lastDay = day;
            daily.step = steps;
        } else {
            engine::WarnJsonSkipped(where, "a date YYYY-MM-DD and a step from 1 to 7", "\"" + text + "\", " + std::to_string(steps));
        }
    }
    // Read apart from the day and step, so a claim still owed survives even when those are
    // rejected. It is assigned only once all three values have been read, never half filled.
    if (const auto unpaid = object.find("unpaid"); unpaid != object.end()) {
        DailyClaims::Unpaid owed;
        const std::string place = "\"unpaid\" in " + where;
        if (unpaid->is_object() && unpaid->contains("coins") && unpaid->contains("coinsBefore") && unpaid->contains("item") &&
            engine::ReadJsonValue(unpaid->at("coins"), owed.coins, place) &&
            engine::ReadJsonValue(unpaid->at("coinsBefore"), owed.coinsBefore, place) &&
            engine::ReadJsonValue(unpaid->at("item"), owed.item, place))
            daily.unpaid = owed;
        else if (!unpaid->is_object())
            engine::WarnJsonSkipped(place, "a claim not yet paid", engine::JsonFoundText(*unpaid));
    }
}
}  // namespace

bool PlayerExtras::IsColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') return false;
    // "#1a2B3c" passes and "#fff" fails on length. The cast matters because isxdigit is undefined
    // for a negative char, which a byte of non-ASCII text can be.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

engine::Json PlayerExtras::ToJson() const {
    return {{"daily", DailyJson(daily)}, {"looks", looks.ToJson()}, {"colours", engine::JsonObjectOf(colours)}};
}

// Merges into the record instead of replacing it: a key missing from `object` leaves that part as
// it was.
void PlayerExtras::Take(const engine::Json& object, const std::string& source) {
    if (const auto it = object.find("daily"); it != object.end()) TakeDaily(*it, daily, "\"daily\" in " + source);
    if (const auto it = object.find("looks"); it != object.end()) {
        if (it->is_object())
            looks.Take(*it, "\"looks\" in " + source);
        else
            engine::WarnJsonSkipped("\"looks\" in " + source, "an object of looks", engine::JsonFoundText(*it));
    }
    if (const auto it = object.find("colours"); it != object.end()) {
        if (!it->is_object()) {
            engine::WarnJsonSkipped("\"colours\" in " + source, "an object of colours", engine::JsonFoundText(*it));
            return;
        }
        for (const auto& [picture, colour] : it->items()) {
            const std::string where = "\"" + picture + "\" in \"colours\" in " + source;
            std::string text;
            // A bad entry drops only its own picture's colour; the loop goes on with the rest.
            if (!engine::ReadJsonValue(colour, text, where)) continue;
            if (IsColour(text))
                colours[picture] = text;
            else
                engine::WarnJsonSkipped(where, "a colour #rrggbb", "\"" + text + "\"");
        }
    }
}

std::string PlayerExtras::FilePath() {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / kFileName).string();
}

PlayerExtras& PlayerExtras::Shared() {
    // Another data folder (a test's, or the page's) is another player's file. Read for every
    // item a strip shows, so the check names the folder and touches no file.
    if (shared() && sharedFolder() != engine::Application::persistentDataFolderName()) shared().reset();
    // The record must exist before the load, because the callback takes the file's values into it;
    // if the callback is not run, the record keeps its defaults. A reference returned from here
    // ends with the next folder change or ResetShared, so fetch it anew instead of storing it.
    if (!shared()) {
        shared().emplace();
        sharedFolder() = engine::Application::persistentDataFolderName();
        const std::string source = FilePath();
        store()->Load([&](const engine::Json& object) { shared()->Take(object, source); });
    }
    return *shared();
}

// The `replace` handler swaps invalid UTF-8 for a replacement character, where the default handler
// would throw and nothing would be saved.
bool PlayerExtras::SaveShared() { return store()->Save(Shared().ToJson().dump(2, ' ', false, engine::Json::error_handler_t::replace)); }

// The result of the write is ignored: the count stays in memory, and the next save that works
// includes it, since each save writes the whole record.
void PlayerExtras::KeepBattle(const std::string& look, bool won, int totalScore) {
    Shared().looks.CountBattle(look, won, totalScore);
    SaveShared();
}

// Changes not yet saved are dropped; the next Shared() reads from the file again.
void PlayerExtras::ResetShared() {
    shared().reset();
    store().reset();
}
