// Any bytes in the save file either load (what fits is taken, the rest skipped with a
// warning) or are kept aside unchanged; the load never crashes and never loses the file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "fuzz_folder.h"
#include "platform/application.h"
#include "platform/log.h"

namespace {
namespace fs = std::filesystem;
using fuzzing::Read;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = fuzzing::DataFolder("dressup-fuzz-");
    for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(dir / "SavedGame.json", std::ios::binary) << bytes;

    engine::Log::Clear();
    SaveData::Instance().ResetToCreationValues();
    NVO_SaveLoad::ResetFilePath();
    NVO_SaveLoad::LoadProgress();

    // The original bytes are still somewhere: in the save file (it loaded) or kept aside.
    bool kept = false;
    for (const auto& e : fs::directory_iterator(dir)) kept = kept || Read(e.path()) == bytes;
    const bool broken = fs::exists(dir / "SavedGame.json.broken-1");
    if (!kept && !broken) __builtin_trap();
    if (broken && Read(dir / "SavedGame.json.broken-1") != bytes) __builtin_trap();
    // And there is a save file again, readable by the game.
    if (!fs::exists(dir / "SavedGame.json")) __builtin_trap();
    return 0;
}
