// Any bytes in the ad settings give a key or none, with a warning that never repeats what
// the file holds; the file is the player's and stays as it is.
#include <cstdlib>

#include "ads/ad_settings.h"
#include "fuzz_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzzing::PlaceInput(AdSettings::kFileName, data, size);
    ::unsetenv(AdSettings::kSdkKeyVariable);
    AdSettings::ForgetEnvironmentKey();
    const std::string key = AdSettings::NetBSdkKey();
    if (fuzzing::Read(fuzzing::Folder() / AdSettings::kFileName) != bytes) __builtin_trap();
    if (!key.empty())
        for (const auto& entry : engine::Log::Entries())
            if (entry.text.find(key) != std::string::npos) __builtin_trap();
    return 0;
}
