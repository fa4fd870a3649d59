#include "core/nvo_save_load.h"

#include <filesystem>
#include <optional>

#include "core/json_record_reader.h"
#include "core/json_record_writer.h"
#include "core/save_backups.h"
#include "core/save_data.h"
#include "core/screen_notice.h"
#include "platform/engine/application.h"
#include "platform/files/json_file_store.h"
#include "platform/files/log.h"
#include "platform/files/sha256.h"

std::string NVO_SaveLoad::filePath;

namespace {

std::optional<engine::JsonFileStore> saveFile;
// Whether the last save failed: a notice is shown only at the first of a run of failures.
bool failing = false;

engine::JsonFileStore& SaveFile() {
    if (!saveFile) saveFile.emplace(NVO_SaveLoad::FilePath(), engine::JsonFileStore::Names{"Save file", "progress"});
    return *saveFile;
}

}  // namespace

const std::string& NVO_SaveLoad::FilePath() {
    if (filePath.empty())
        filePath = (std::filesystem::path(engine::Application::persistentDataPath()) / "SavedGame.json").string();
    return filePath;
}

void NVO_SaveLoad::ResetFilePath() {
    filePath.clear();
    saveFile.reset();
    failing = false;
}

std::string NVO_SaveLoad::HashGenerator(std::string_view saveContent) { return engine::Sha256Hex(saveContent); }

std::string NVO_SaveLoad::DigestOf(const SaveData& record) {
    return HashGenerator(JsonRecordWriter::ToText(*SaveData::HashedCopyOf(record)));
}

const std::string& NVO_SaveLoad::PrepareSaveText() {
    static JsonRecordWriter::SharedTexts hashedText;
    static std::string liveText;
    SaveData& live = SaveData::Instance();
    const std::unique_ptr<SaveData> hashed = SaveData::HashedCopyOf(live);
    JsonRecordWriter::WriteNotingShared(*hashed, hashedText);
    live.hashOfSaveData = HashGenerator(hashedText.text);
    // The copy shares the lists and lock records with the live record: their text is taken
    // over rather than written a second time.
    JsonRecordWriter::WriteReusing(live, hashedText, liveText);
    return liveText;
}

void NVO_SaveLoad::SaveProgress() { SaveProgressKept(); }

bool NVO_SaveLoad::SaveProgressKept(std::string* why) {
    engine::JsonFileStore& file = SaveFile();
    if (file.Save(PrepareSaveText())) {
        failing = false;
        return true;
    }
    const std::string reason = engine::PlainReason(file.lastFailure().code);
    if (why != nullptr) *why = reason;
    if (!failing) ScreenNotice::Show("Your progress is not being saved: " + reason);
    failing = true;
    return false;
}

void NVO_SaveLoad::LoadProgress() {
    engine::JsonFileStore& file = SaveFile();
    const auto loaded = file.Load([&](const engine::Json& object) {
        JsonRecordReader::Overwrite(SaveData::Instance(), object, file.path());
    });
    if (loaded == engine::JsonFileStore::Loaded::Read) {
        engine::Log::Info("Game Load Successful --> " + file.path());
        // A file that loaded whole is one to come back to; one with skipped values is not.
        if (file.lastKeptAside().empty()) SaveBackups::KeepCopyOf(file.path());
        return;
    }
    if (loaded == engine::JsonFileStore::Loaded::InTheWay) return;
    engine::Log::Info("New Game Creation Successful --> " + file.path());
    SaveProgress();
}

void NVO_SaveLoad::DeleteProgress() { SaveFile().Remove(); }
