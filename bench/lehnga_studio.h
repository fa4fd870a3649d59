#pragma once
// Benchmarks that start in the lehnga look's studio: the game prepared headless in a fresh
// data folder, past the opponent search, with the dresses open and one on.
#include <filesystem>
#include <string>

#include "app/game_runner.h"
#include "platform/engine/game_object.h"
#include "platform/widgets/graphic.h"
#include "platform/headless/headless.h"
#include "platform/input/input.h"
#include "platform/files/log.h"
#include "platform/headless/script.h"

namespace bench {

// The data folder used, or empty when the game could not start.
inline std::string PrepareLehngaStudio(const std::string& folderName) {
    app::Options options;
    options.headless = true;
    options.seed = 1;
    options.scene = "IndianLehngaLook";
    options.dataDir = (std::filesystem::temp_directory_path() / folderName).string();
    std::filesystem::remove_all(options.dataDir);
    if (!app::PrepareRun(options)) return {};
    engine::Log::SetEcho(false);
    engine::RunFor(8.0);
    for (const char* path : {"LetsStartBtn", "CatagoryImage0", "dressScroller/Item5"}) {
        if (engine::GameObject* o = engine::FindByPath(path))
            if (auto* w = o->GetComponent<engine::Widget>()) engine::Input::Tap(engine::RectOf(*w).centre);
        engine::RunFor(3.0);
    }
    return options.dataDir;
}

}  // namespace bench
