// Whatever a save file held, what the game loads from it, saves and loads again is the same
// record: nothing read is changed or lost by the save.
#include "core/json_record_writer.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "fuzz_folder.h"

namespace {
std::string LoadedRecord() {
    SaveData::Instance().ResetToCreationValues();
    NVO_SaveLoad::ResetFilePath();
    NVO_SaveLoad::LoadProgress();
    return JsonRecordWriter::ToText(SaveData::Instance());
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::PlaceInput("SavedGame.json", data, size);
    LoadedRecord();
    NVO_SaveLoad::SaveProgress();
    const std::string saved = JsonRecordWriter::ToText(SaveData::Instance());
    engine::Log::Clear();
    if (LoadedRecord() != saved) __builtin_trap();
    // The file the game wrote is one it takes whole: nothing skipped, nothing kept aside.
    if (engine::Log::Contains("Skipped", engine::LogLevel::Warning)) __builtin_trap();
    return 0;
}
