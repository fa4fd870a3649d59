#pragma once
// The file operations behind durable saves, as an interface so that a test can make any one
// of them fail: the real implementation talks to the POSIX file system, FaultyFileOps fails
// the k-th call. WriteFileDurably replaces a file so that a crash, a power loss or a failed
// step leaves either the old or the new content, never a torn file.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// No file the game reads comes near this; anything larger is refused rather than read.
inline constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

// Success, or the errno of the failure with a readable reason for the log.
struct FileResult {
    int code = 0;
    std::string reason;

    bool ok() const { return code == 0; }
    explicit operator bool() const { return ok(); }
    static FileResult Fail(int code, std::string what);
    // A refusal that is not a system error: `reason` is the whole text.
    static FileResult Refuse(int code, std::string reason);
};

// What a failure with errno `code` means, in a few words for the player: "the disk is full",
// "the data folder is read-only", ...
std::string PlainReason(int code);

class FileOps {
public:
    virtual ~FileOps() = default;

    // A new, empty file in the folder of `targetPath` (the same folder, so that renaming it
    // over the target is atomic), open for writing.
    virtual FileResult CreateTemp(const std::string& targetPath, int& handle, std::string& tempPath) = 0;
    virtual FileResult Write(int handle, std::string_view bytes) = 0;
    // Down to the storage device, not just the system's cache.
    virtual FileResult Flush(int handle) = 0;
    virtual FileResult Close(int handle) = 0;
    // Replaces `to` atomically.
    virtual FileResult Rename(const std::string& from, const std::string& to) = 0;
    // Makes a rename inside the folder survive a power loss.
    virtual FileResult FlushFolder(const std::string& folder) = 0;
    // Reads a regular file of at most kMaxReadBytes. The open never waits, so a FIFO or a
    // device in the file's place is refused (EINVAL) instead of holding the caller up; a
    // larger file is refused with EFBIG.
    virtual FileResult ReadAll(const std::string& path, std::string& bytes) = 0;
    // A failure here means the answer is unknown, not that the file is missing.
    virtual FileResult Exists(const std::string& path, bool& exists) = 0;
    virtual FileResult Remove(const std::string& path) = 0;
    // Moves `from` to `to` only while nothing is at `to`; fails with EEXIST otherwise.
    virtual FileResult RenameAside(const std::string& from, const std::string& to) = 0;

    static FileOps& Current();
    static FileOps& Posix();
    // Puts `ops` in place of the real file system (nullptr: back to the real one). The
    // caller keeps `ops` alive while it is installed.
    static void Install(FileOps* ops);

    // Installs an implementation for one scope.
    class Scoped {
    public:
        explicit Scoped(FileOps& ops) { Install(&ops); }
        ~Scoped() { Install(nullptr); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
    };
};

// Fails the k-th call (counting from 1, any operation) with `code`, either that once or on
// every call from then on; all other calls go to the real file system. A failing write
// writes half of its bytes first, as a disk that fills up does.
class FaultyFileOps : public FileOps {
public:
    enum class Mode { Once, FromThenOn };
    FaultyFileOps(int failAt, Mode mode, int code);

    int calls() const { return calls_; }

    FileResult CreateTemp(const std::string& targetPath, int& handle, std::string& tempPath) override;
    FileResult Write(int handle, std::string_view bytes) override;
    FileResult Flush(int handle) override;
    FileResult Close(int handle) override;
    FileResult Rename(const std::string& from, const std::string& to) override;
    FileResult FlushFolder(const std::string& folder) override;
    FileResult ReadAll(const std::string& path, std::string& bytes) override;
    FileResult Exists(const std::string& path, bool& exists) override;
    FileResult Remove(const std::string& path) override;
    FileResult RenameAside(const std::string& from, const std::string& to) override;

private:
    // Counts the call and tells whether it is to fail.
    bool Fails();
    FileResult Injected(std::string_view operation) const;

    int failAt_;
    Mode mode_;
    int code_;
    int calls_ = 0;
};

// Temp file in the same folder, written, flushed to disk, closed, renamed over `path`, folder
// flushed. On a failure before the rename the old file is untouched and the temp file is
// removed; a failure of the last step is reported although the new file is already in place.
FileResult WriteFileDurably(const std::string& path, std::string_view bytes);

// As WriteFileDurably, for a file that must not replace anything: fails with EEXIST, and
// changes nothing, when something is already at `path`.
FileResult WriteNewFileDurably(const std::string& path, std::string_view bytes);

// Makes the folder `path` and any folder missing above it, each the player's alone (0700,
// whatever the umask). Fails, saying why, when something in the way is not a folder, such as
// a link to nowhere; a folder already there is left as it is.
FileResult MakeFolder(const std::string& path);

// Removes from `folder` what writes cut short left of the files that `written` names: each
// "<name>.tmp-XXXXXX" exactly as CreateTemp makes it, and only a regular file, never a link.
void RemoveLeftoverTempFiles(const std::string& folder, const std::function<bool(std::string_view name)>& written);

// Called with the path after each durable change has reached the disk: a durable write, or
// a file kept aside. A platform whose files live in memory until it copies them to lasting
// storage copies them here. Empty (the default): nothing is called.
void SetAfterDurableWrite(std::function<void(const std::string& path)> observer);
void NotifyDurableWrite(const std::string& path);

}  // namespace engine
