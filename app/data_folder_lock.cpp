/*
 * Locks a folder by opening it, taking a non-blocking exclusive flock on the descriptor and
 * keeping that descriptor open until the destructor closes it.
 */
#include "app/data_folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/storage.h"

namespace blindspot {

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool DataFolderLock::acquire(const std::filesystem::path& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open the data folder " + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since close() may overwrite errno.
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "another Blindspot is already playing with the data folder " + folder.string() +
                                         "; close it first, or give this one its own --data-dir"
                                   : "cannot lock the data folder " + folder.string() + ": " + std::strerror(why);
        return false;
    }
    // An earlier folder is let go only now, so a failed acquire leaves the former lock in place.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    // Must follow the lock: before it, the temporaries could belong to a running game.
    engine::Storage(folder, fd_).remove_stale_temporaries();
    return true;
}

}  // namespace blindspot
