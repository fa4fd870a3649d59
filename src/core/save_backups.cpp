#include "core/save_backups.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <optional>

#include "core/all_looks.h"
#include "core/json_record_reader.h"
#include "core/nvo_save_load.h"
#include "core/save_data.h"
#include "platform/engine/application.h"
#include "platform/files/file_ops.h"
#include "platform/files/json.h"
#include "platform/files/log.h"

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kPrefix = "SavedGame-";
constexpr std::string_view kSuffix = ".json";

std::string today() {
    const std::time_t t = std::chrono::system_clock::to_time_t(SaveBackups::clock());
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

bool isDigits(std::string_view s) { return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); }

// The date in a copy's file name "SavedGame-YYYY-MM-DD.json", or none for any other file.
std::optional<std::string> dateOf(const std::string& name) {
    if (name.size() != kPrefix.size() + 10 + kSuffix.size()) return std::nullopt;
    if (name.rfind(kPrefix, 0) != 0 || name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return std::nullopt;
    const std::string date = name.substr(kPrefix.size(), 10);
    if (date[4] != '-' || date[7] != '-' || !isDigits(date.substr(0, 4)) || !isDigits(date.substr(5, 2)) ||
        !isDigits(date.substr(8, 2)))
        return std::nullopt;
    return date;
}

// A copy's text as a progress object, or none when it no longer parses. Read with the same
// guards as the save file (a regular file of bounded size, bounded depth).
std::optional<engine::Json> readCopy(const std::string& path, std::string& reason) {
    std::string text;
    if (engine::FileResult read = engine::FileOps::Current().ReadAll(path, text); !read) {
        reason = read.reason;
        return std::nullopt;
    }
    engine::Json record;
    if (!engine::ParseJsonText(text, record, reason, path)) return std::nullopt;
    if (record.is_object()) return record;
    reason = std::string("it holds ") + record.type_name() + ", not an object";
    return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> copiesNewestFirst() {
    std::vector<std::pair<std::string, std::string>> copies;  // date, path
    std::error_code ec;
    for (fs::directory_iterator it(SaveBackups::Folder(), ec), end; !ec && it != end; it.increment(ec))
        if (auto date = dateOf(it->path().filename().string()); date && it->is_regular_file(ec))
            copies.emplace_back(*date, it->path().string());
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return copies;
}

void removeLeftoverTempFiles() {
    std::error_code ec;
    for (fs::directory_iterator it(SaveBackups::Folder(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().find(".tmp-") != std::string::npos && it->is_regular_file(ec))
            engine::FileOps::Current().Remove(it->path().string());
}
}  // namespace

std::string SaveBackups::Folder() { return (fs::path(engine::Application::persistentDataPath()) / "Backups").string(); }

void SaveBackups::KeepCopyOf(const std::string& savePath) {
    const std::string folder = Folder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        engine::Log::Warning("No backup of the progress: cannot make " + folder + ": " + ec.message());
        return;
    }
    removeLeftoverTempFiles();
    const std::string target = (fs::path(folder) / (std::string(kPrefix) + today() + std::string(kSuffix))).string();
    std::string text;
    engine::FileResult done = engine::FileOps::Current().ReadAll(savePath, text);
    // Today's copy, if there is one, stays as it is.
    if (done) done = engine::WriteNewFileDurably(target, text);
    if (!done && done.code != EEXIST) {
        engine::Log::Warning("No backup of the progress in " + target + ": " + done.reason);
        return;
    }
    const auto copies = copiesNewestFirst();
    for (std::size_t i = kKept; i < copies.size(); ++i) engine::FileOps::Current().Remove(copies[i].second);
}

std::vector<SaveBackup> SaveBackups::List() {
    std::vector<SaveBackup> list;
    for (const auto& [date, path] : copiesNewestFirst()) {
        SaveBackup b;
        b.path = path;
        b.date = date;
        std::string reason;
        const std::optional<engine::Json> record = readCopy(path, reason);
        b.damaged = !record;
        if (record) {
            if (auto c = record->find("Coins"); c != record->end() && c->is_number_integer()) {
                const auto n = c->get<std::int64_t>();
                b.coins = static_cast<int>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
            }
            std::size_t listed = 0;
            if (auto modes = record->find("ModeProps"); modes != record->end() && modes->is_array())
                for (std::size_t i = 0; i < modes->size(); ++i, ++listed) {
                    const engine::Json& m = (*modes)[i];
                    if (m.is_object() && m.contains("isLocked") && m["isLocked"] == false) b.openLooks.push_back(static_cast<int>(i));
                }
            // A card the record has no entry for yet shows as the look selection first shows
            // it (a fresh save's casual look is open).
            const auto all = AllLooks();
            for (std::size_t i = listed; i < all.size(); ++i)
                if (!all[i]->card.locked) b.openLooks.push_back(static_cast<int>(i));
        }
        list.push_back(std::move(b));
    }
    return list;
}

bool SaveBackups::Restore(const std::string& path) {
    std::string reason;
    const std::optional<engine::Json> record = readCopy(path, reason);
    if (!record) {
        engine::Log::Warning("Backup " + path + " is damaged (" + reason + "); the progress is left as it is");
        return false;
    }
    SaveData& save = SaveData::Instance();
    save.ResetToCreationValues();
    JsonRecordReader::Overwrite(save, *record, path);
    NVO_SaveLoad::SaveProgress();
    engine::Log::Info("Progress restored from " + path);
    return true;
}

std::string SaveBackups::Describe(const SaveBackup& b) {
    if (b.damaged) return b.date + " \xC2\xB7 damaged";
    std::string looks;
    for (int i : b.openLooks) {
        // The look cards as the list names them, by card index.
        const auto all = AllLooks();
        const std::string name = static_cast<std::size_t>(i) < all.size()
                                     ? std::string(all[static_cast<std::size_t>(i)]->card.title)
                                     : "Look " + std::to_string(i + 1);
        looks += (looks.empty() ? "" : ", ") + name;
    }
    if (looks.empty()) looks = "no looks open";
    return b.date + " \xC2\xB7 " + std::to_string(b.coins) + " coins \xC2\xB7 " + looks;
}
