/*
 * Keeps integer preferences in a map in memory, backed by a JSON file in the persistent data
 * folder. The first access loads the file, and a change writes the whole map back at once. A
 * failed read or write only logs a warning, so callers carry on with what is in memory.
 */
#include "platform/prefs.h"

#include <map>
#include <optional>

#include "platform/application.h"
#include "platform/file_ops.h"
#include "platform/json.h"
#include "platform/log.h"

namespace engine {
namespace {
struct Store {
    // Unset means not loaded yet; an empty map means loaded, with nothing stored.
    std::optional<std::map<std::string, int>> values;
    std::string path;
};
Store& store() {
    static Store s;
    return s;
}

std::map<std::string, int>& values() {
    Store& s = store();
    if (s.values) return *s.values;
    // Set before the file is touched, so the early returns below leave a loaded, empty map and the
    // read is not tried again until Reload.
    s.values.emplace();
    s.path = Application::persistentDataPath() + "/prefs.json";
    bool exists = false;
    if (!FileOps::Current().Exists(s.path, exists) || !exists) return *s.values;
    std::string text;
    if (auto r = FileOps::Current().ReadAll(s.path, text); !r) {
        Log::Warning("Cannot read stored preferences " + s.path + ": " + r.reason);
        return *s.values;
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in the warning below.
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        Log::Warning("Stored preferences " + s.path + " are not a JSON object; starting without them");
        return *s.values;
    }
    for (const auto& [key, value] : doc.items()) {
        std::int32_t n = 0;
        if (ReadJsonValue(value, n, "\"" + key + "\" in " + s.path)) (*s.values)[key] = n;
    }
    return *s.values;
}

void save() {
    Json doc = Json::object();
    // The call to values() also fills in the path that the write below uses.
    for (const auto& [key, value] : values()) doc[key] = value;
    if (auto r = WriteFileDurably(store().path, doc.dump(4)); !r)
        Log::Warning("Cannot write stored preferences " + store().path + ": " + r.reason);
}
}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    auto& v = values();
    auto it = v.find(key);
    return it == v.end() ? defaultValue : it->second;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    values()[key] = value;
    save();
}

bool PlayerPrefs::HasKey(const std::string& key) { return values().count(key) > 0; }

void PlayerPrefs::DeleteKey(const std::string& key) {
    if (values().erase(key) > 0) save();
}

void PlayerPrefs::DeleteAll() {
    values().clear();
    save();
}

void PlayerPrefs::Reload() { store().values.reset(); }

}  // namespace engine
