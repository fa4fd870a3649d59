/*
 * Gives the outfit book its file access: names and paths in the data folder, and one JSON store
 * through which loading and saving both pass.
 */
#include "studio/outfit_file.h"

#include <filesystem>
#include <memory>

#include "platform/engine/application.h"
#include "platform/files/json_file_store.h"

namespace {
// Created on first use with the path of that moment. A later change of data folder is not noticed
// until Reset destroys the store and the next call builds another.
std::unique_ptr<engine::JsonFileStore>& store() {
    static std::unique_ptr<engine::JsonFileStore> current;
    if (!current) current = std::make_unique<engine::JsonFileStore>(OutfitFile::Path(),
                                                                    engine::JsonFileStore::Names{"Outfits file", "saved outfits"});
    return current;
}

std::string inDataFolder(const std::string& name) {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / name).string();
}
}  // namespace

std::string OutfitFile::Path() { return inDataFolder("Outfits.json"); }

std::string OutfitFile::ThumbnailName(const std::string& look, int slot) {
    // Slots count from 0 in code and from 1 in file names: slot 0 gives a name ending in "-1.png".
    return "Outfit-" + look + "-" + std::to_string(slot + 1) + ".png";
}

std::string OutfitFile::ThumbnailPath(const std::string& look, int slot) { return inDataFolder(ThumbnailName(look, slot)); }

void OutfitFile::Load(const std::function<void(const engine::Json&, const std::string&)>& take) {
    const std::string source = Path();
    store()->Load([&](const engine::Json& object) { take(object, source); });
}

bool OutfitFile::Save(std::string_view text) { return store()->Save(text); }

void OutfitFile::WarnSkipped(std::string_view where, std::string_view expected, std::string_view found) {
    engine::WarnJsonSkipped(where, expected, found);
}

void OutfitFile::Reset() { store().reset(); }
