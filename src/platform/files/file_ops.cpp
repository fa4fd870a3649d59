/*
 * Replaces files whole: the bytes go to a temp file beside the target, which is flushed and closed
 * before it is moved into place, and then the folder is flushed too. The two durable writes share
 * this path and differ only in the move, which either replaces an existing target or refuses it.
 * Their steps go through the current FileOps, the POSIX one unless another is installed, so that a
 * test can make a chosen step fail. Failures come back as a FileResult with an errno code and a
 * reason, and the observer hears of a write only when all its steps have succeeded.
 */
#include "platform/files/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// errno is read before any text is built, as building it may allocate and disturb errno.
FileResult Errno(std::initializer_list<std::string_view> what) {
    const int code = errno;
    std::string text;
    for (std::string_view part : what) text.append(part);
    return FileResult::Fail(code, std::move(text));
}

// A bare file name has an empty parent, which cannot be opened, so `save` gives `.` while
// `data/save` gives `data`.
std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

std::string TooLarge(const std::string& path) {
    return path + " is larger than " + std::to_string(kMaxReadBytes >> 20) + " MB, far more than the game ever writes";
}

FileResult ReadOpened(int handle, const std::string& path, std::string& bytes) {
    struct stat info {};
    if (::fstat(handle, &info) != 0) return Errno({"cannot look at ", path});
    // Turns away folders, pipes and devices before the first read, which could fail or have no
    // end.
    if (!S_ISREG(info.st_mode)) return FileResult::Refuse(EINVAL, path + " is not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxReadBytes) return FileResult::Refuse(EFBIG, TooLarge(path));
    // The size is only a hint for the buffer; the loop below reads until the end of the file,
    // whatever the size was.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(handle, chunk, sizeof chunk);
        if (got == 0) return {};
        if (got < 0) {
            // A signal came before any byte was read, so the read is simply tried again.
            if (errno == EINTR) continue;
            return Errno({"cannot read ", path});
        }
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(got) > kMaxReadBytes) return FileResult::Refuse(EFBIG, TooLarge(path));
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

class PosixFileOps : public FileOps {
public:
    FileResult CreateTemp(const std::string& targetPath, int& handle, std::string& tempPath) override {
        // mkostemp writes the chosen name over the X's, so it needs a writable buffer that ends in
        // a null. The file lies beside the target because a rename cannot cross file systems.
        std::vector<char> name(targetPath.begin(), targetPath.end());
        const std::string_view pattern = ".tmp-XXXXXX";
        name.insert(name.end(), pattern.begin(), pattern.end());
        name.push_back('\0');
        handle = ::mkostemp(name.data(), O_CLOEXEC);
        if (handle < 0) return Errno({"cannot create a temporary file beside ", targetPath});
        tempPath.assign(name.data());
        return {};
    }

    FileResult Write(int handle, std::string_view bytes) override {
        // A write may take only part of the bytes: if 4 of 10 are written, the next round offers
        // the other 6.
        while (!bytes.empty()) {
            const ssize_t written = ::write(handle, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                return Errno({"cannot write"});
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    }

    FileResult Flush(int handle) override {
        if (::fsync(handle) != 0) return Errno({"cannot flush to disk"});
        return {};
    }

    FileResult Close(int handle) override {
        // A failed close may still report a lost write (network file systems).
        if (::close(handle) != 0) return Errno({"cannot close"});
        return {};
    }

    FileResult Rename(const std::string& from, const std::string& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) return Errno({"cannot rename ", from, " to ", to});
        return {};
    }

    FileResult FlushFolder(const std::string& folder) override {
        // A rename changes the folder, not the file, so the folder needs a flush of its own for
        // the new name to last.
        const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (handle < 0) return Errno({"cannot open the folder ", folder});
        FileResult result;
        if (::fsync(handle) != 0) result = Errno({"cannot flush the folder ", folder, " to disk"});
        ::close(handle);
        return result;
    }

    FileResult ReadAll(const std::string& path, std::string& bytes) override {
        bytes.clear();
        // O_NONBLOCK keeps the open from hanging on a pipe without a writer, so that the check for
        // a regular file is reached; O_NOCTTY keeps a terminal from becoming the controlling one.
        const int handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (handle < 0) return Errno({"cannot open ", path});
        FileResult result = ReadOpened(handle, path, bytes);
        ::close(handle);
        // Drops what was read before the failure, so the caller does not take part of a file for
        // the whole.
        if (!result) bytes.clear();
        return result;
    }

    FileResult Exists(const std::string& path, bool& exists) override {
        struct stat info {};
        // lstat looks at the link itself, so a link whose target is gone still counts as existing.
        if (::lstat(path.c_str(), &info) == 0) {
            exists = true;
            return {};
        }
        exists = false;
        // ENOTDIR means that a parent in the path is not a folder, so nothing can be there. Other
        // errors leave the question open and are reported as failures.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return Errno({"cannot look for ", path});
    }

    FileResult Remove(const std::string& path) override {
        if (::unlink(path.c_str()) != 0) return Errno({"cannot remove ", path});
        return {};
    }

    FileResult RenameAside(const std::string& from, const std::string& to) override {
        // A hard link refuses an existing target atomically; where links are not possible
        // (a folder, a file system without them) a check and a rename do, as only this
        // process writes the data folder.
        if (::link(from.c_str(), to.c_str()) == 0) {
            // Both names now stand for the same file, and removing the old one completes the move.
            if (::unlink(from.c_str()) == 0) return {};
            // The error is recorded before the next unlink can change errno. That unlink takes the
            // new name back, so the file is left under its old name.
            FileResult result = Errno({"cannot remove ", from, " after linking it to ", to});
            ::unlink(to.c_str());
            return result;
        }
        // A taken target or a missing source is a final answer; other errors go on to the check
        // and rename.
        if (errno == EEXIST || errno == ENOENT) return Errno({"cannot move ", from, " to ", to});
        bool taken = false;
        if (FileResult r = Exists(to, taken); !r) return r;
        if (taken) return FileResult::Fail(EEXIST, "cannot move " + from + " to " + to);
        return Rename(from, to);
    }
};

FileOps* installed = nullptr;
std::function<void(const std::string&)> afterDurableWrite;

// The first failure stays the result, with its code; trouble in removing the temp file is only
// added to its reason.
FileResult Discard(FileOps& ops, const std::string& tempPath, FileResult failure) {
    if (FileResult removed = ops.Remove(tempPath); !removed) failure.reason += "; and " + removed.reason;
    return failure;
}

}  // namespace

std::string PlainReason(int code) {
    switch (code) {
        case ENOSPC: return "the disk is full";
        case EDQUOT: return "the disk quota is used up";
        case EROFS: return "the data folder is read-only";
        case EACCES:
        case EPERM: return "the game may not write in the data folder";
        case EFBIG: return "a file would be larger than the system allows";
        case EIO: return "the disk reported an error";
        default: break;
    }
    // Codes without a phrase of their own use the system's text, with its first letter lowered to
    // match the phrases above. Code 0 is treated as EIO, as in Fail and Refuse.
    std::string text = std::generic_category().message(code == 0 ? EIO : code);
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

// Adds the system's message for the code to the text, whereas Refuse takes its reason as complete.
// A code of 0 becomes EIO, so that a failure does not carry the code for no error.
FileResult FileResult::Fail(int code, std::string what) {
    FileResult result;
    result.code = code == 0 ? EIO : code;
    result.reason = std::move(what) + ": " + std::generic_category().message(result.code);
    return result;
}

FileResult FileResult::Refuse(int code, std::string reason) {
    FileResult result;
    result.code = code == 0 ? EIO : code;
    result.reason = std::move(reason);
    return result;
}

void SetAfterDurableWrite(std::function<void(const std::string& path)> observer) {
    afterDurableWrite = std::move(observer);
}

void NotifyDurableWrite(const std::string& path) {
    if (afterDurableWrite) afterDurableWrite(path);
}

FileOps& FileOps::Posix() {
    static PosixFileOps posix;
    return posix;
}

FileOps& FileOps::Current() { return installed != nullptr ? *installed : Posix(); }
// Only the pointer is kept, so the installed object must outlive its use; null brings the POSIX
// one back.
void FileOps::Install(FileOps* ops) { installed = ops; }

FaultyFileOps::FaultyFileOps(int failAt, Mode mode, int code) : failAt_(failAt), mode_(mode), code_(code) {}

// One counter runs over all operations. Counting from 0, a durable write makes CreateTemp call 1,
// Write 2, Flush 3 and Close 4, so a fault at 3 hits the flush. Mode::Once fails that call alone;
// otherwise each later call fails too, the removal of the temp file included.
bool FaultyFileOps::Fails() {
    ++calls_;
    return mode_ == Mode::Once ? calls_ == failAt_ : calls_ >= failAt_;
}

FileResult FaultyFileOps::Injected(std::string_view operation) const {
    return FileResult::Fail(code_, std::string(operation) + " (injected fault)");
}

FileResult FaultyFileOps::CreateTemp(const std::string& targetPath, int& handle, std::string& tempPath) {
    if (Fails()) return Injected("cannot create a temporary file beside " + targetPath);
    return Posix().CreateTemp(targetPath, handle, tempPath);
}

FileResult FaultyFileOps::Write(int handle, std::string_view bytes) {
    // A failing write still puts the first half in the file, 5 bytes of 10, so callers meet a
    // partly written file.
    if (!Fails()) return Posix().Write(handle, bytes);
    (void)Posix().Write(handle, bytes.substr(0, bytes.size() / 2));
    return Injected("cannot write");
}

FileResult FaultyFileOps::Flush(int handle) {
    return Fails() ? Injected("cannot flush to disk") : Posix().Flush(handle);
}

FileResult FaultyFileOps::Close(int handle) {
    // The handle is released even when the close reports a failure, as close(2) does.
    FileResult real = Posix().Close(handle);
    return Fails() ? Injected("cannot close") : real;
}

FileResult FaultyFileOps::Rename(const std::string& from, const std::string& to) {
    return Fails() ? Injected("cannot rename " + from + " to " + to) : Posix().Rename(from, to);
}

FileResult FaultyFileOps::FlushFolder(const std::string& folder) {
    return Fails() ? Injected("cannot flush the folder " + folder + " to disk") : Posix().FlushFolder(folder);
}

FileResult FaultyFileOps::ReadAll(const std::string& path, std::string& bytes) {
    return Fails() ? Injected("cannot read " + path) : Posix().ReadAll(path, bytes);
}

FileResult FaultyFileOps::Exists(const std::string& path, bool& exists) {
    return Fails() ? Injected("cannot look for " + path) : Posix().Exists(path, exists);
}

FileResult FaultyFileOps::Remove(const std::string& path) {
    return Fails() ? Injected("cannot remove " + path) : Posix().Remove(path);
}

FileResult FaultyFileOps::RenameAside(const std::string& from, const std::string& to) {
    return Fails() ? Injected("cannot move " + from + " to " + to) : Posix().RenameAside(from, to);
}

namespace {

// The content in a new temp file beside `path`, flushed and closed; nothing left behind on
// a failure.
FileResult WriteTemp(FileOps& ops, const std::string& path, std::string_view bytes, std::string& tempPath) {
    int handle = -1;
    if (FileResult created = ops.CreateTemp(path, handle, tempPath); !created) return created;
    FileResult result = ops.Write(handle, bytes);
    if (result) result = ops.Flush(handle);
    // Closes even after a failed write or flush, so the handle is not leaked; its own error counts
    // only when nothing failed earlier.
    FileResult closed = ops.Close(handle);
    if (result) result = closed;
    if (!result) return Discard(ops, tempPath, std::move(result));
    return {};
}

// Puts the written temp file in place with `place` (a rename that replaces or one that
// refuses to), then makes the folder's change last.
template <class Place>
FileResult PlaceDurably(const std::string& path, std::string_view bytes, Place place) {
    FileOps& ops = FileOps::Current();
    std::string tempPath;
    if (FileResult written = WriteTemp(ops, path, bytes, tempPath); !written) return written;
    // Nothing was put in place, so the temp file is still there and has to be removed.
    if (FileResult placed = place(ops, tempPath); !placed) return Discard(ops, tempPath, std::move(placed));
    // The file already has its final name here, so a failed flush undoes nothing, and the caller
    // gets a failure although the new content can be read.
    if (FileResult flushed = ops.FlushFolder(FolderOf(path)); !flushed) {
        flushed.reason = "the new file is in place but may not survive a power loss: " + flushed.reason;
        return flushed;
    }
    NotifyDurableWrite(path);
    return {};
}

}  // namespace

FileResult MakeFolder(const std::string& path) {
    namespace fs = std::filesystem;
    struct stat info {};
    // stat follows links, so a link to an existing folder is accepted as the folder.
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return {};
    fs::path made;
    // Builds the path up part by part: `/a/b` gives `/`, `/a` and `/a/b`, and each missing folder
    // is made on the way.
    for (const fs::path& part : fs::path(path)) {
        made /= part;
        const std::string step = made.string();
        // The root and the empty part after a trailing slash need no folder; new folders are open
        // to their owner only.
        if (part.empty() || part == "/" || ::mkdir(step.c_str(), 0700) == 0) continue;
        if (errno != EEXIST) return Errno({"cannot create the folder ", step});
        if (::stat(step.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) continue;
        std::error_code ec;
        // A link to nowhere makes mkdir report EEXIST while stat fails, so its target is named in
        // the reason.
        if (fs::is_symlink(fs::symlink_status(made, ec))) {
            const fs::path target = fs::read_symlink(made, ec);
            return FileResult::Refuse(ENOTDIR, "cannot create the folder " + step + ": it is a link to " + target.string() +
                                                   ", which is not a folder that exists");
        }
        return FileResult::Refuse(ENOTDIR, "cannot create the folder " + step + ": something that is not a folder is in its place");
    }
    return {};
}

// Removes temp files that an interrupted write left behind. It must not run during a write, as a
// temp file still in use looks just the same. An error in listing the folder ends the sweep
// quietly.
void RemoveLeftoverTempFiles(const std::string& folder, const std::function<bool(std::string_view name)>& written) {
    namespace fs = std::filesystem;
    constexpr std::string_view tag = ".tmp-";
    constexpr std::size_t randomPart = 6;  // mkstemp's letters and digits
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The tag and random part take 11 characters, and at least one must come before them:
        // `a.tmp-AbC123` has 12 and passes, with `a` as its base name.
        if (name.size() <= tag.size() + randomPart) continue;
        const std::size_t base = name.size() - tag.size() - randomPart;
        const std::string_view random = std::string_view(name).substr(base + tag.size());
        if (name.compare(base, tag.size(), tag) != 0 ||
            !std::all_of(random.begin(), random.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
            continue;
        std::error_code typeError;
        // Links are not followed, and the caller's test on the base name decides whether the file
        // is one of its own. A failed removal is ignored and leaves the file for a later sweep.
        if (it->symlink_status(typeError).type() == fs::file_type::regular && written(std::string_view(name).substr(0, base)))
            FileOps::Current().Remove(it->path().string());
    }
}

FileResult WriteFileDurably(const std::string& path, std::string_view bytes) {
    // The rename replaces an old file in one step, so a reader opening the path finds either the
    // old content or the new.
    return PlaceDurably(path, bytes, [&](FileOps& ops, const std::string& temp) { return ops.Rename(temp, path); });
}

FileResult WriteNewFileDurably(const std::string& path, std::string_view bytes) {
    // An existing target makes this step fail with EEXIST, and its content stays as it was.
    return PlaceDurably(path, bytes, [&](FileOps& ops, const std::string& temp) { return ops.RenameAside(temp, path); });
}

}  // namespace engine
