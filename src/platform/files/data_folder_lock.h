#pragma once
// One copy of the game per data folder: two copies on one folder would each save their own
// progress over the other's and clear each other's files in flight. The program locks the
// folder itself (no file is made for it, so a read-only folder can be locked too) before it
// reads or writes anything there and keeps the lock until it exits; the system lets go of it
// when the process ends in any way, a crash or a kill included, so none is left behind.
#include <string>

namespace engine {

class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock on `folder`. False with the reason, in words for the player, when
    // another copy of the game holds it or the folder cannot be locked at all.
    bool Take(const std::string& folder, std::string& reason);
    bool held() const { return handle_ >= 0; }
    // After a failed Take: whether it failed because another copy holds the folder.
    bool heldElsewhere() const { return heldElsewhere_; }

private:
    int handle_ = -1;
    bool heldElsewhere_ = false;
};

}  // namespace engine
