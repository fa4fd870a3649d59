// Any bytes in the stored preferences either load (integers taken, the rest skipped with a
// copy kept aside) or are kept aside unchanged; a change is then saved and reads back.
#include "fuzz_folder.h"
#include "platform/files/prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzzing::PlaceInput("prefs.json", data, size);
    engine::PlayerPrefs::Reload();
    const int before = engine::PlayerPrefs::GetInt("IsFirstTime", -1);
    if (!fuzzing::KeptSomewhere(bytes)) __builtin_trap();

    engine::PlayerPrefs::SetInt("Fuzzed", before);
    engine::PlayerPrefs::Reload();
    if (engine::PlayerPrefs::GetInt("Fuzzed", before + 1) != before) __builtin_trap();
    if (engine::PlayerPrefs::GetInt("IsFirstTime", -1) != before) __builtin_trap();
    engine::PlayerPrefs::Reload();
    return 0;
}
