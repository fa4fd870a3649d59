#include "core/save_backups.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/all_looks.h"
#include "core/json_record_reader.h"
#include "core/json_record_writer.h"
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
// More than any play reaches (a battle a minute, day and night, for two months): a count
// beyond it is not the game's own.
constexpr std::int32_t kMostCount = 100000;
// Far more entries than any list of the game holds.
constexpr std::size_t kMostPlayers = 100;
constexpr std::size_t kMostItems = 1000;

std::string today() {
    const std::time_t t = std::chrono::system_clock::to_time_t(SaveBackups::clock());
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

bool isDigits(std::string_view s) { return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }); }

// The date in a name of the form the game gives its copies, "SavedGame-YYYY-MM-DD.json",
// exactly; none for any other name.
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

// A day of the calendar, "YYYY-MM-DD" as dateOf gives it.
bool isRealDate(const std::string& date) {
    const int year = std::stoi(date.substr(0, 4)), month = std::stoi(date.substr(5, 2)), day = std::stoi(date.substr(8, 2));
    if (year < 1970 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// The folder as it is: a link in its place (to anywhere) is never followed. Empty when the
// folder is the game's own, otherwise why not.
std::string notAFolderOfOurOwn(const std::string& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return errno == ENOENT ? std::string() : "it cannot be looked at";
    if (S_ISLNK(info.st_mode)) return "it is a link, and the game keeps its copies only in a folder of its own";
    if (!S_ISDIR(info.st_mode)) return "it is not a folder";
    return {};
}

// Each regular file of the folder (never a link), by name.
template <class Each>
void forEachFile(const std::string& folder, Each each) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->symlink_status(typeError).type() == fs::file_type::regular)
            each(it->path().filename().string(), it->path().string());
    }
}

struct Copy {
    std::string date;
    std::string path;
};

// The copies dated by a real day up to today, newest first; other names of the game's form
// go to `odd` (kept, never counted, listed or pruned).
std::vector<Copy> copiesNewestFirst(std::vector<std::string>* odd = nullptr) {
    std::vector<Copy> copies;
    const std::string folder = SaveBackups::Folder();
    if (!notAFolderOfOurOwn(folder).empty()) return copies;
    const std::string now = today();
    forEachFile(folder, [&](const std::string& name, const std::string& path) {
        const auto date = dateOf(name);
        if (!date) return;
        if (isRealDate(*date) && *date <= now) {
            copies.push_back({*date, path});
        } else if (odd != nullptr) {
            odd->push_back(name);
        }
    });
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) { return a.date > b.date; });
    return copies;
}

// Why a value of a copy is not one the game could have written; empty when all are.
std::string outOfRange(const SaveData& r) {
    const std::pair<const char*, std::int32_t> counts[] = {{"Coins", r.Coins},
                                                           {"LevelsUnlocked", r.LevelsUnlocked},
                                                           {"Levels", r.Levels},
                                                           {"UserLostCount", r.UserLostCount},
                                                           {"EventsUnlocked", r.EventsUnlocked},
                                                           {"SelectedAvatar", r.SelectedAvatar}};
    for (const auto& [key, value] : counts) {
        // Coins go up to any 32-bit balance; the counts stay far below.
        const std::int32_t most = std::string_view(key) == "Coins" ? INT32_MAX : kMostCount;
        if (value < 0 || value > most) return std::string("\"") + key + "\" is " + std::to_string(value);
    }
    const std::size_t looks = AllLooks().size();
    if (r.ModeProps && r.ModeProps->size() > looks)
        return "it opens " + std::to_string(r.ModeProps->size()) + " looks of " + std::to_string(looks);
    if (r.Players && r.Players->size() > kMostPlayers) return "it lists " + std::to_string(r.Players->size()) + " players";
    std::string tooLong;
    const auto lists = [&](std::string_view key, const LockList& list) {
        if (tooLong.empty() && list.size() > kMostItems)
            tooLong = "\"" + std::string(key) + "\" lists " + std::to_string(list.size()) + " items";
    };
    for (const LookLocks& look : r.lookLocks)
        if (look.record) LockRecord::visit(*look.record, lists);
    return tooLong;
}

// A copy read into a fresh record, as the list shows it and a restore puts it back: the
// same guards as the save file (a regular file of bounded size, bounded depth), every value
// taken, each within what the game writes, and the digest the game stamps on every save
// matching the record. None, with the reason, for any copy that is not so.
// Why a record read whole is not one the game wrote: a value out of range, or a digest that
// does not match; empty when it is.
std::string notAsWritten(const SaveData& record) {
    if (std::string why = outOfRange(record); !why.empty()) return why;
    if (record.hashOfSaveData != NVO_SaveLoad::DigestOf(record)) return "its digest does not match what it holds";
    return {};
}

// The copy's text read into a fresh record; its object goes to `object`, for a restore to
// read into the live record.
std::unique_ptr<SaveData> takeCopy(const std::string& text, const std::string& path, std::string& reason,
                                   engine::Json* object = nullptr) {
    engine::Json parsed;
    if (!engine::ParseJsonText(text, parsed, reason, path)) return nullptr;
    if (!parsed.is_object()) {
        reason = std::string("it holds ") + parsed.type_name() + ", not an object";
        return nullptr;
    }
    engine::JsonSkipTally skipped;
    auto record = std::make_unique<SaveData>();
    JsonRecordReader::Overwrite(*record, parsed, path);
    if (skipped.count() > 0) {
        reason = "it holds values the game cannot take (see above)";
        return nullptr;
    }
    if (reason = notAsWritten(*record); !reason.empty()) return nullptr;
    if (object != nullptr) *object = std::move(parsed);
    return record;
}

std::unique_ptr<SaveData> readCopy(const std::string& path, std::string& reason, engine::Json* object = nullptr) {
    std::string text;
    if (engine::FileResult read = engine::FileOps::Current().ReadAll(path, text); !read) {
        reason = read.reason;
        return nullptr;
    }
    return takeCopy(text, path, reason, object);
}

// The live record read afresh from `object`, as a start reads the save file.
void overwriteLive(const engine::Json& object, std::string_view source) {
    SaveData& save = SaveData::Instance();
    save.ResetToCreationValues();
    JsonRecordReader::Overwrite(save, object, source);
}

// Writes `text` as today's copy at `target`: a new one, or over one that is damaged.
engine::FileResult writeTodaysCopy(const std::string& text, const std::string& target) {
    bool exists = false;
    if (engine::FileResult looked = engine::FileOps::Current().Exists(target, exists); !looked) return looked;
    std::string reason, held;
    // Today's copy, if there is one that reads whole, stays as it is.
    if (exists && engine::FileOps::Current().ReadAll(target, held) && (held == text || takeCopy(held, target, reason))) return {};
    if (exists && reason.empty()) reason = "it cannot be read";
    if (!exists) return engine::WriteNewFileDurably(target, text);
    engine::Log::Warning("Backup " + target + " is damaged (" + reason + "); today's copy of the progress replaces it");
    return engine::WriteFileDurably(target, text);
}
}  // namespace

std::string SaveBackups::Folder() { return (fs::path(engine::Application::persistentDataPath()) / "Backups").string(); }

void SaveBackups::KeepCopyOf(const std::string& savePath) {
    const std::string folder = Folder();
    if (const std::string why = notAFolderOfOurOwn(folder); !why.empty()) {
        engine::Log::Warning("No backup of the progress: " + folder + " is not used, as " + why);
        return;
    }
    if (engine::FileResult made = engine::MakeFolder(folder); !made) {
        engine::Log::Warning("No backup of the progress: " + made.reason);
        return;
    }
    RemoveLeftoverTempFiles();
    const std::string target = (fs::path(folder) / (std::string(kPrefix) + today() + std::string(kSuffix))).string();
    // Only a save that a restore could put back is copied: the record it has just loaded
    // into is checked as a copy is.
    if (const std::string why = notAsWritten(SaveData::Instance()); !why.empty()) {
        engine::Log::Info("No backup of the progress today: the save file is not as the game wrote it (" + why + ")");
        return;
    }
    std::string text;
    if (engine::FileResult read = engine::FileOps::Current().ReadAll(savePath, text); !read) {
        engine::Log::Warning("No backup of the progress in " + target + ": " + read.reason);
        return;
    }
    if (engine::FileResult done = writeTodaysCopy(text, target); !done) {
        engine::Log::Warning("No backup of the progress in " + target + ": " + done.reason);
        return;
    }
    std::vector<std::string> odd;
    const auto copies = copiesNewestFirst(&odd);
    for (std::size_t i = kKept; i < copies.size(); ++i)
        if (copies[i].path != target) engine::FileOps::Current().Remove(copies[i].path);
    if (!odd.empty()) {
        std::string names;
        for (const std::string& name : odd) names += (names.empty() ? "" : ", ") + name;
        engine::Log::Warning("Backups in " + folder + " dated after today or on no real day, kept as they are and not counted among the " +
                             std::to_string(kKept) + " newest: " + names);
    }
}

void SaveBackups::RemoveLeftoverTempFiles() {
    const std::string folder = Folder();
    if (!notAFolderOfOurOwn(folder).empty()) return;
    engine::RemoveLeftoverTempFiles(folder, [](std::string_view name) { return dateOf(std::string(name)).has_value(); });
}

std::vector<SaveBackup> SaveBackups::List() {
    std::vector<SaveBackup> list;
    for (const Copy& copy : copiesNewestFirst()) {
        SaveBackup b;
        b.path = copy.path;
        b.date = copy.date;
        std::string reason;
        const std::unique_ptr<SaveData> record = readCopy(copy.path, reason);
        b.damaged = !record;
        if (record) {
            b.coins = record->Coins;
            std::size_t listed = 0;
            if (record->ModeProps) {
                listed = record->ModeProps->size();
                for (std::size_t i = 0; i < listed; ++i)
                    if (!(*record->ModeProps)[i].isLocked) b.openLooks.push_back(static_cast<int>(i));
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

bool SaveBackups::Restore(const std::string& path, std::string* why) {
    std::string reason;
    engine::Json object;
    if (!readCopy(path, reason, &object)) {
        engine::Log::Warning("Backup " + path + " is damaged (" + reason + "); the progress is left as it is");
        if (why != nullptr) *why = "that copy is damaged";
        return false;
    }
    // The progress as it was, in case the copy cannot be kept: what the game shows is what
    // the save file holds.
    const engine::Json previous = engine::Json::parse(JsonRecordWriter::ToText(SaveData::Instance()));
    overwriteLive(object, path);
    std::string notSaved;
    if (!NVO_SaveLoad::SaveProgressKept(&notSaved)) {
        overwriteLive(previous, "the progress in memory");
        engine::Log::Warning("Progress not restored from " + path + ": it could not be saved (" + notSaved +
                             "); the progress is left as it is");
        if (why != nullptr) *why = notSaved;
        return false;
    }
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
