#include "engine/prefs/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {
namespace {

DataFolderLock::Attempt Unusable(const std::string& why) {
    DataFolderLock::Attempt attempt;
    attempt.reason = why;
    return attempt;
}

}  // namespace

DataFolderLock::Attempt DataFolderLock::Acquire(const std::string& folder) {
    // Root passes the permission bits, a read-only mount still fails here.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        return Unusable(std::strerror(errno));
    }
    const std::string path = (std::filesystem::path(folder) / FileName).string();
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        return Unusable(std::strerror(errno));
    }
    // Tied to this open file: a second open, in this process or another, is refused.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(descriptor);
        if (error == EWOULDBLOCK) {
            Attempt attempt;
            attempt.status = Status::Busy;
            return attempt;
        }
        return Unusable(std::strerror(error));
    }
    Attempt attempt;
    attempt.status = Status::Held;
    attempt.lock.reset(new DataFolderLock(folder, descriptor));
    return attempt;
}

DataFolderLock::DataFolderLock(std::string folder, int descriptor)
    : folder_(std::move(folder)), descriptor_(descriptor) {}

DataFolderLock::~DataFolderLock() {
    // Closing the only descriptor of the open file releases the lock.
    close(descriptor_);
}

}  // namespace engine
