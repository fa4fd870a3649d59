// Any bytes in the save file either load (what fits is taken, the rest skipped with a
// warning and a copy kept aside) or are kept aside unchanged; the load never crashes and
// never loses the file.
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzzing::PlaceInput("SavedGame.json", data, size);
    SaveData::Instance().ResetToCreationValues();
    NVO_SaveLoad::ResetFilePath();
    NVO_SaveLoad::LoadProgress();

    const fuzzing::fs::path& dir = fuzzing::Folder();
    if (!fuzzing::KeptSomewhere(bytes)) __builtin_trap();
    // A file kept aside holds the input exactly.
    const fuzzing::fs::path aside = dir / "SavedGame.json.broken-1";
    if (fuzzing::fs::exists(aside) && fuzzing::Read(aside) != bytes) __builtin_trap();
    // And there is a save file again, readable by the game.
    if (!fuzzing::fs::exists(dir / "SavedGame.json")) __builtin_trap();
    return 0;
}
