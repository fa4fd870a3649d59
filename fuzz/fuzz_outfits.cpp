// Any bytes in Outfits.json either load (what fits is taken, the rest skipped with a warning)
// or are kept aside unchanged; the load never crashes, and what it took is written back
// whole and reads back the same.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_folder.h"
#include "platform/engine/application.h"
#include "platform/files/log.h"
#include "studio/outfit_book.h"

namespace {
namespace fs = std::filesystem;
using fuzzing::Read;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path dir = fuzzing::DataFolder("dressup-fuzz-outfits-");
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(dir / "Outfits.json", std::ios::binary) << bytes;

    engine::Log::Clear();
    OutfitBook::ResetShared();
    const engine::Json taken = OutfitBook::Shared().ToJson();

    // The original bytes are still somewhere: in the file (it loaded) or kept aside.
    bool kept = false;
    for (const auto& e : fs::directory_iterator(dir)) kept = kept || Read(e.path()) == bytes;
    if (!kept) __builtin_trap();
    // What was taken is written whole and reads back the same.
    if (!OutfitBook::SaveShared()) __builtin_trap();
    OutfitBook::ResetShared();
    if (OutfitBook::Shared().ToJson() != taken) __builtin_trap();
    return 0;
}
