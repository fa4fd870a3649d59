/*
 * Holds the lock through an open descriptor of the folder, which the object keeps until its
 * destructor closes it and so lets go of the lock.
 */
#include "platform/files/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() {
    if (handle_ >= 0) ::close(handle_);
}

bool DataFolderLock::Take(const std::string& folder, std::string& reason) {
    // The folder as it is, never a folder a link points to: the lock is this folder's.
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    // Kept at once, as the later calls may change errno.
    int code = errno;
    if (handle >= 0) {
        // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK, which is tested
        // below, instead of waiting for it.
        if (::flock(handle, LOCK_EX | LOCK_NB) == 0) {
            handle_ = handle;
            return true;
        }
        code = errno;
        ::close(handle);
    }
    heldElsewhere_ = code == EWOULDBLOCK;
    if (heldElsewhere_) {
        reason = "another copy of the game is already playing with the data folder " + folder +
                 "; close it first, or give this copy a folder of its own with --data-dir";
    } else {
        reason = "the data folder " + folder + " cannot be locked for this copy of the game: " + std::strerror(code);
    }
    return false;
}

}  // namespace engine
