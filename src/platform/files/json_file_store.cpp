/*
 * Loads, saves and removes one JSON file, and remembers between calls what has yet to be kept
 * aside. A load that fails leaves its reason in `unreadable_` until the file is renamed, while a
 * load that skipped values leaves the file's bytes in `pendingCopy_` until a copy is written. Save
 * settles both before it writes, so a load whose rename or copy failed holds back later saves
 * until a retry works. Remove drops both once the file is gone.
 */
#include "platform/files/json_file_store.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>

#include "platform/files/log.h"

namespace engine {
namespace {

constexpr int kMostKeptAside = 1000;

// Tries "<path>.broken-1", "-2", ... with `place`, which fails with EEXIST while a name is
// taken. The name used, or nothing with the last failure in `failure`.
template <class Place>
std::optional<std::string> FirstFreeAside(const std::string& path, Place place, FileResult& failure) {
    // Trying the name is also the test for it, so there is no separate look beforehand. With "-1"
    // and "-2" taken, `place` fails twice with EEXIST and the third pass returns "-3".
    for (int n = 1; n <= kMostKeptAside; ++n) {
        const std::string aside = path + ".broken-" + std::to_string(n);
        failure = place(aside);
        if (failure) return aside;
        // Only a taken name is worth another number. Other codes reach the caller as they are, and
        // MoveAsideUnreadable relies on that to recognise ENOENT.
        if (failure.code != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

std::string Capitalised(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace

JsonFileStore::JsonFileStore(std::string path, Names names) : path_(std::move(path)), names_(std::move(names)) {}

void JsonFileStore::RemoveLeftoverTempFiles() const {
    namespace fs = std::filesystem;
    const fs::path file(path_);
    const std::string name = file.filename().string();
    // A bare file name has an empty parent path, which stands for the current folder.
    RemoveTempFilesOf(file.has_parent_path() ? file.parent_path().string() : std::string("."), name);
}

void JsonFileStore::RemoveTempFilesOf(const std::string& folder, const std::string& file) {
    // The qualifier is needed: the member function of the same name would hide the free one.
    engine::RemoveLeftoverTempFiles(folder, [&](std::string_view name) { return IsFileOrKeptAside(name, file); });
}

bool JsonFileStore::IsFileOrKeptAside(std::string_view name, std::string_view file) {
    if (name == file) return true;
    const std::string aside = std::string(file) + ".broken-";
    // A name that ends right after the dash is refused here, so `n` has a first character to look
    // at below.
    if (name.size() <= aside.size() || name.substr(0, aside.size()) != aside) return false;
    const std::string_view n = name.substr(aside.size());
    // Numbers are written from 1 without padding, so "-12" matches while "-0" and "-012" do not.
    return n.front() != '0' && std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; });
}

JsonFileStore::Loaded JsonFileStore::Load(const std::function<void(const Json& object)>& take) {
    RemoveLeftoverTempFiles();
    FileOps& ops = FileOps::Current();
    bool exists = false;
    // A failed look is not taken for a missing file, since a later save could then replace one
    // that is there.
    if (FileResult looked = ops.Exists(path_, exists); !looked) return Unreadable(looked.reason);
    if (!exists) return Loaded::Missing;
    std::string bytes;
    if (FileResult read = ops.ReadAll(path_, bytes); !read) return Unreadable(read.reason);

    // Must exist before the parse, which counts repeated keys into it; a repeated key alone is
    // thus enough to have a copy kept.
    JsonSkipTally skipped;
    Json object;
    std::string reason;
    if (!ParseJsonText(bytes, object, reason, path_)) return Unreadable(reason);
    if (!object.is_object()) return Unreadable(std::string("it holds ") + object.type_name() + ", not an object");
    take(object);
    if (skipped.count() > 0) {
        pendingCopy_ = std::move(bytes);
        skippedValues_ = skipped.count();
        // The result can be ignored: on failure `pendingCopy_` stays set and Save tries again.
        KeepCopy();
    }
    return Loaded::Read;
}

JsonFileStore::Loaded JsonFileStore::Unreadable(std::string reason) {
    // Set before the move, whose warnings quote it.
    unreadable_ = std::move(reason);
    return MoveAsideUnreadable() ? Loaded::KeptAside : Loaded::InTheWay;
}

bool JsonFileStore::MoveAsideUnreadable() {
    FileOps& ops = FileOps::Current();
    FileResult failure;
    const auto aside = FirstFreeAside(path_, [&](const std::string& to) { return ops.RenameAside(path_, to); }, failure);
    // Gone already (the player removed it): nothing is in the way any more.
    if (aside || failure.code == ENOENT) {
        if (aside) {
            lastKeptAside_ = *aside;
            NotifyDurableWrite(*aside);
            Log::Warning(names_.file + " " + path_ + " could not be read (" + *unreadable_ + "); kept it as " + *aside +
                         " and went on with the " + names_.contents + " in memory");
        }
        unreadable_.reset();
        return true;
    }
    Log::Warning(names_.file + " " + path_ + " could not be read (" + *unreadable_ + ") nor moved aside (" +
                 failure.reason + "); nothing is saved over it while it is in the way");
    failure_ = failure;
    return false;
}

bool JsonFileStore::KeepCopy() {
    FileResult failure;
    const auto aside =
        FirstFreeAside(path_, [&](const std::string& to) { return WriteNewFileDurably(to, *pendingCopy_); }, failure);
    const std::string held = names_.file + " " + path_ + " held " + std::to_string(skippedValues_) +
                             (skippedValues_ == 1 ? " value" : " values") + " that could not be taken (see above)";
    if (!aside) {
        Log::Warning(held + ", and no copy of it could be kept (" + failure.reason + "); nothing is saved over it until one is");
        failure_ = failure;
        return false;
    }
    lastKeptAside_ = *aside;
    Log::Warning(held + "; kept a copy of it as " + *aside + " before any save replaces it");
    pendingCopy_.reset();
    return true;
}

std::string JsonFileStore::NotSaved() const { return Capitalised(names_.contents) + " not saved to " + path_; }

bool JsonFileStore::Save(std::string_view text) {
    if (unreadable_ && !MoveAsideUnreadable()) return false;
    if (pendingCopy_ && !KeepCopy()) return false;
    failure_ = WriteFileDurably(path_, text);
    if (!failure_) Log::Warning(NotSaved() + ": " + failure_.reason);
    return failure_.ok();
}

bool JsonFileStore::Remove() {
    FileOps& ops = FileOps::Current();
    bool exists = false;
    FileResult result = ops.Exists(path_, exists);
    if (result && exists) result = ops.Remove(path_);
    failure_ = result;
    if (!result) {
        Log::Warning(Capitalised(names_.contents) + " not deleted: " + result.reason);
        return false;
    }
    // Reached only when the removal succeeded. Otherwise the next Save would write out a copy of
    // the deleted bytes.
    unreadable_.reset();
    pendingCopy_.reset();
    return true;
}

}  // namespace engine
