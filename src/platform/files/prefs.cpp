/*
 * Keeps integer preferences in a map that the first lookup or change fills from prefs.json through
 * a JsonFileStore. Lookups answer from memory, while a change alters the map and then writes it
 * out whole. Reload drops both the map and its store, so the next use works out the path and reads
 * again.
 */
#include "platform/files/prefs.h"

#include <map>
#include <optional>

#include "platform/engine/application.h"
#include "platform/files/json_file_store.h"

namespace engine {
namespace {
struct Store {
    std::optional<std::map<std::string, int>> values;
    std::optional<JsonFileStore> file;
};
Store& store() {
    static Store s;
    return s;
}

std::map<std::string, int>& values() {
    Store& s = store();
    if (s.values) return *s.values;
    // The map must exist before Load, whose callback writes into it; a missing file leaves it
    // empty.
    s.values.emplace();
    s.file.emplace(Application::persistentDataPath() + "/prefs.json", JsonFileStore::Names{"Stored preferences", "preferences"});
    s.file->Load([&](const Json& object) {
        for (const auto& [key, value] : object.items()) {
            std::int32_t n = 0;
            if (ReadJsonValue(value, n, Json(key).dump(-1, ' ', true, Json::error_handler_t::replace) + " in " + s.file->path()))
                (*s.values)[key] = n;
        }
    });
    return *s.values;
}

// Callers must have gone through values() first: until then file is empty and there is nothing to
// save with.
void save() {
    store().file->Save(JsonObjectOf(values()).dump(4, ' ', false, Json::error_handler_t::replace));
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

void PlayerPrefs::Reload() {
    store().values.reset();
    store().file.reset();
}

}  // namespace engine
