#include "content/build_list.h"

#include "content/framework_scenes.h"
#include "content/game_scenes.h"
#include "ads/ad_services.h"
#include "core/game_manager.h"
#include "core/json_record_writer.h"
#include "core/save_data.h"
#include "platform/headless/dump.h"

namespace content {

std::vector<engine::SceneEntry> BuildList() {
    // The game's own scenes first: the main menu opens the build.
    std::vector<engine::SceneEntry> list = GameScenes();
    for (auto& entry : FrameworkScenes()) list.push_back(std::move(entry));
    return list;
}

void InstallGameServices() {
    ads::InstallSimulatedServices();
    // The dump shows the two records with the same keys as the save file.
    engine::Dump::AddSection("SaveData", [] { return engine::Json::parse(JsonRecordWriter::ToText(SaveData::Instance())); });
    engine::Dump::AddSection("GameManager",
                             [] { return engine::Json::parse(JsonRecordWriter::ToText(GameManager::Instance())); });
}

}  // namespace content
