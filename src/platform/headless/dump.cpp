/*
 * Builds a JSON snapshot of the running game on request and can write it durably to a file. Build
 * takes the active scene and the clocks, walks the object trees of the loaded scenes with
 * addObject, runs the callbacks registered through AddSection, and ends with sounds, opened
 * addresses and the log. The callbacks are kept and called anew for each Build, so what they refer
 * to must still be alive then.
 */
#include "platform/headless/dump.h"

#include <vector>

#include "platform/engine/application.h"
#include "platform/audio/audio.h"
#include "platform/widgets/button.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/image.h"
#include "platform/widgets/input_field.h"
#include "platform/files/log.h"
#include "platform/widgets/text.h"
#include "platform/engine/time.h"

namespace engine {
namespace {
std::vector<std::pair<std::string, std::function<Json()>>>& sections() {
    // A local static, so that a section can be registered even from another unit's static
    // initialisation.
    static std::vector<std::pair<std::string, std::function<Json()>>> list;
    return list;
}

Json vec3(const glm::vec3& v) { return Json::array({v.x, v.y, v.z}); }

// Appends o and then its descendants to one flat array, parents before children; nesting shows
// only in the path, as in "Canvas/Menu/Play". Inactive objects are listed too.
void addObject(const GameObject& o, const std::string& parentPath, Json& out) {
    const std::string path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
    Json entry = Json::object();
    entry["path"] = path;
    entry["activeSelf"] = o.activeSelf();
    entry["active"] = o.activeInHierarchy();
    entry["position"] = vec3(o.transform.localPosition);
    entry["scale"] = vec3(o.transform.localScale);
    if (const auto* label = o.GetComponent<Text>()) entry["text"] = label->text;
    else if (const auto* field = o.GetComponent<InputField>()) entry["text"] = field->text();
    if (const auto* image = o.GetComponent<Image>()) {
        entry["sprite"] = image->sprite.name;
        entry["fill"] = image->fillAmount();
    }
    if (const auto* button = o.GetComponent<Button>()) entry["interactable"] = button->interactable;
    out.push_back(std::move(entry));
    for (const auto& child : o.children()) addObject(*child, path, out);
}
}  // namespace

void Dump::AddSection(const std::string& name, std::function<Json()> section) {
    // A name already registered keeps its place and gets the new callback, so registering twice
    // does not double the section.
    for (auto& [n, s] : sections())
        if (n == name) {
            s = std::move(section);
            return;
        }
    sections().emplace_back(name, std::move(section));
}

Json Dump::Build() {
    Json doc = Json::object();
    Scene& active = Engine::Get().activeScene();
    doc["scene"] = {{"name", active.name()}, {"buildIndex", active.buildIndex()}};
    doc["time"] = {{"time", Time::time},
                   {"realtime", Time::realtimeSinceStartup},
                   {"frame", Time::frameCount},
                   {"timeScale", Time::timeScale}};
    Json objects = Json::array();
    for (Scene* scene : Engine::Get().loadedScenes())
        for (const auto& root : scene->roots()) addObject(*root, "", objects);
    doc["objects"] = std::move(objects);
    for (const auto& section : sections()) {
        Json value;
        // value starts as null, and that is what the document gets when the guarded call assigns
        // nothing.
        Engine::Guard("dump section " + section.first, [&] { value = section.second(); });
        doc[section.first] = std::move(value);
    }
    doc["sounds"] = AudioSource::Played();
    doc["opened"] = Application::openedURLs();
    Json log = Json::array();
    // Read after the sections ran, so lines they logged are in this same dump.
    for (const auto& e : Log::Entries()) log.push_back({{"level", Log::LevelName(e.level)}, {"text", e.text}});
    doc["log"] = std::move(log);
    return doc;
}

FileResult Dump::WriteTo(const std::string& path) {
    // Bytes that are not UTF-8 are replaced; the default handler would throw on them.
    return WriteFileDurably(path, Build().dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
}

}  // namespace engine
