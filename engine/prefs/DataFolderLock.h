#pragma once

#include <memory>
#include <string>

namespace engine {

/// Holds a data folder for one running game: an exclusive advisory lock on `vendel.lock` in it,
/// kept while the object lives. The system drops the lock when the process ends, however it
/// ends, so a killed game never blocks the next start.
class DataFolderLock {
public:
    static constexpr const char* FileName = "vendel.lock";

    enum class Status { Held, Busy, Unusable };
    struct Attempt {
        Status status = Status::Unusable;
        std::unique_ptr<DataFolderLock> lock;  // set when Held
        std::string reason;                    // why, when Unusable
    };

    // Never blocks and logs nothing: Busy when another process holds the folder, Unusable when
    // the folder is missing or cannot be written. The lock file is made when missing.
    static Attempt Acquire(const std::string& folder);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    const std::string& folder() const { return folder_; }

private:
    DataFolderLock(std::string folder, int descriptor);

    std::string folder_;
    int descriptor_ = -1;
};

}  // namespace engine
