#include "core/nvo_save_load.h"

#include <cerrno>
#include <filesystem>
#include <optional>

#include "core/json_record_reader.h"
#include "core/json_record_writer.h"
#include "core/save_data.h"
#include "platform/application.h"
#include "platform/file_ops.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/sha256.h"

std::string NVO_SaveLoad::filePath;

namespace {

constexpr int kMostKeptAside = 1000;

// Why the file at the save path could not be read, while it is still there: no save may
// replace it until it has been moved aside.
std::optional<std::string> unreadableInTheWay;

struct SaveFileRead {
    enum class State { Missing, Parsed, Unreadable } state = State::Missing;
    engine::Json record;
    std::string reason;
};

SaveFileRead Unreadable(std::string reason) { return {SaveFileRead::State::Unreadable, {}, std::move(reason)}; }

SaveFileRead ReadSaveFile(const std::string& path) {
    engine::FileOps& ops = engine::FileOps::Current();
    bool exists = false;
    if (engine::FileResult looked = ops.Exists(path, exists); !looked) return Unreadable(looked.reason);
    if (!exists) return {};
    std::string text;
    if (engine::FileResult read = ops.ReadAll(path, text); !read) return Unreadable(read.reason);
    SaveFileRead result{SaveFileRead::State::Parsed, {}, {}};
    try {
        result.record = engine::Json::parse(text);
    } catch (const engine::Json::exception& error) {  // a syntax error, or a number no double holds
        return Unreadable(error.what());
    }
    if (!result.record.is_object()) return Unreadable(std::string("it holds ") + result.record.type_name() + ", not an object");
    return result;
}

// Moves the unreadable file out of the way under the first free "<path>.broken-<n>".
// False when it is still in the way.
bool KeepAside(const std::string& path, std::string reason) {
    engine::FileOps& ops = engine::FileOps::Current();
    engine::FileResult moved;
    for (int n = 1; n <= kMostKeptAside; ++n) {
        const std::string aside = path + ".broken-" + std::to_string(n);
        moved = ops.RenameAside(path, aside);
        if (moved.code == EEXIST) continue;
        if (moved || moved.code == ENOENT) {
            unreadableInTheWay.reset();
            if (moved)
                engine::Log::Warning("Save file " + path + " could not be read (" + reason + "); kept it as " + aside +
                                     " and went on with the progress in memory");
            return true;
        }
        break;
    }
    engine::Log::Warning("Save file " + path + " could not be read (" + reason + ") nor moved aside (" +
                         moved.reason + "); progress is not saved while it is in the way");
    unreadableInTheWay = std::move(reason);
    return false;
}

}  // namespace

const std::string& NVO_SaveLoad::FilePath() {
    if (filePath.empty())
        filePath = (std::filesystem::path(engine::Application::persistentDataPath()) / "SavedGame.json").string();
    return filePath;
}

void NVO_SaveLoad::ResetFilePath() {
    filePath.clear();
    unreadableInTheWay.reset();
}

std::string NVO_SaveLoad::HashGenerator(std::string_view saveContent) { return engine::Sha256Hex(saveContent); }

const std::string& NVO_SaveLoad::PrepareSaveText() {
    static JsonRecordWriter::SharedTexts hashedText;
    static std::string liveText;
    SaveData& live = SaveData::Instance();
    const SaveData hashed(live.RemoveAds, live.LevelsUnlocked, live.EventsUnlocked, live.Coins, live.isSound,
                          live.isMusic, live.isVibration, live.isRightControls, live.Players,
                          live.lehngaLookeElements, live.ModerndecorativeElements, live.casualElements,
                          live.sarheeDressUpElements, live.Levels, live.UserLostCount, live.ModeProps);
    JsonRecordWriter::WriteNotingShared(hashed, hashedText);
    live.hashOfSaveData = HashGenerator(hashedText.text);
    // The copy shares the lists and lock records with the live record: their text is taken
    // over rather than written a second time.
    JsonRecordWriter::WriteReusing(live, hashedText, liveText);
    return liveText;
}

void NVO_SaveLoad::SaveProgress() {
    const std::string& path = FilePath();
    if (unreadableInTheWay && !KeepAside(path, *unreadableInTheWay)) return;
    const engine::FileResult written = engine::WriteFileDurably(path, PrepareSaveText());
    if (!written) engine::Log::Warning("Progress not saved to " + path + ": " + written.reason);
}

// A save cut short by a crash or a power loss leaves its temporary file behind; the load,
// once per run, clears them so that they cannot pile up over the years.
static void RemoveLeftoverTempFiles(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0 && it->is_regular_file(ec)) engine::FileOps::Current().Remove(it->path().string());
    }
}

void NVO_SaveLoad::LoadProgress() {
    const std::string& path = FilePath();
    RemoveLeftoverTempFiles(path);
    const SaveFileRead read = ReadSaveFile(path);
    if (read.state == SaveFileRead::State::Parsed) {
        JsonRecordReader::Overwrite(SaveData::Instance(), read.record, path);
        engine::Log::Info("Game Load Successful --> " + path);
        return;
    }
    if (read.state == SaveFileRead::State::Unreadable && !KeepAside(path, read.reason)) return;
    engine::Log::Info("New Game Creation Successful --> " + path);
    SaveProgress();
}

void NVO_SaveLoad::DeleteProgress() {
    const std::string& path = FilePath();
    engine::FileOps& ops = engine::FileOps::Current();
    bool exists = false;
    engine::FileResult result = ops.Exists(path, exists);
    if (result && !exists) return;
    if (result) result = ops.Remove(path);
    if (!result) {
        engine::Log::Warning("Progress not deleted: " + result.reason);
        return;
    }
    // The player asked for the file to go, unreadable or not.
    unreadableInTheWay.reset();
}
