#pragma once

#include <filesystem>
#include <string>

namespace blindspot {

// An advisory lock on the data folder, held for as long as the object lives: two games
// on one folder would each save over the other's progress.
class DataFolderLock {
public:
    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock, then removes the temporary files that a killed game left there.
    // False, with `error` saying why, when another game holds the folder.
    bool acquire(const std::filesystem::path& folder, std::string& error);
    // The locked folder's descriptor, for the game's saves to go through; -1 before a lock.
    int folder() const { return fd_; }

private:
    int fd_ = -1;
};

}  // namespace blindspot
