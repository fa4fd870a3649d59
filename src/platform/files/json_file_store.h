#pragma once
// One JSON file of the data folder, kept so that nothing the player made is ever lost: the
// save file, the stored preferences and any other file of the game's own.
//
// A save replaces the file durably (WriteFileDurably: the old file stays whole if anything
// fails) and a failed save only logs a warning. A load reads only a regular file of at most
// kMaxReadBytes, parses it with ParseJsonText (depth limit, repeated keys warned) and hands
// the object to the caller's reader. What cannot be taken is never overwritten:
// - a file that cannot be read or parsed, or holds no object, is moved aside whole as
//   "<file>.broken-<n>" (the first free n) with a warning, and play goes on from memory;
// - a file of which the reader skipped any value (counted by JsonSkipTally) stays in place
//   and a copy of its bytes is kept aside the same way before any save can replace it.
// While either cannot be done, saves are refused with a warning and retried each time.
// Temp files of writes cut short by a crash are removed at the load (and by the program at
// its start), matched exactly: "<file>.tmp-XXXXXX" or "<file>.broken-<n>.tmp-XXXXXX".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_ops.h"
#include "platform/files/json.h"

namespace engine {

class JsonFileStore {
public:
    // How the warnings name the file and what it holds: {"Save file", "progress"}.
    struct Names {
        std::string file;
        std::string contents;
    };

    enum class Loaded {
        Missing,    // no file: nothing was read
        Read,       // the object was handed to the reader
        KeptAside,  // the file could not be taken and is now under a ".broken-<n>" name
        InTheWay,   // the file could not be taken nor moved; saves wait until it can be
    };

    JsonFileStore(std::string path, Names names);

    // `take` reads what fits from the file's object; any value it skips through the
    // ReadJsonValue readers (or WarnJsonSkipped) makes the store keep a copy of the file.
    Loaded Load(const std::function<void(const Json& object)>& take);
    // False, with a warning already logged, when the file was not written.
    bool Save(std::string_view text);
    // Removes the file (not there: nothing to do) and anything still waiting to be kept
    // aside, as the player asked for it to go. False, with a warning, when it stays.
    bool Remove();

    const std::string& path() const { return path_; }
    // Whether `name` is that of a store's file `file` or of a copy of it kept aside.
    static bool IsFileOrKeptAside(std::string_view name, std::string_view file);
    // Removes what writes of the store's file `file` in `folder`, cut short, left there.
    static void RemoveTempFilesOf(const std::string& folder, const std::string& file);
    // Why the last save or removal did not happen; ok() while the last one did.
    const FileResult& lastFailure() const { return failure_; }
    // The name the last file kept aside got; empty while none was.
    const std::string& lastKeptAside() const { return lastKeptAside_; }

private:
    void RemoveLeftoverTempFiles() const;
    Loaded Unreadable(std::string reason);
    bool MoveAsideUnreadable();
    bool KeepCopy();
    std::string NotSaved() const;

    std::string path_;
    Names names_;
    // Why the file in place could not be read, while it waits to be moved aside.
    std::optional<std::string> unreadable_;
    // The bytes of a file whose values were skipped, while they wait for their copy.
    std::optional<std::string> pendingCopy_;
    int skippedValues_ = 0;
    std::string lastKeptAside_;
    FileResult failure_;
};

}  // namespace engine
