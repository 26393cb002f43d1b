/*
 * Appends text lines to a file that is opened on first use; after an error, failed_ stops all
 * writing until SetFile is called again.
 */
#include "engine/services/detail/AnalyticsLog.h"

#include "engine/core/Log.h"

#include <system_error>
#include <utility>

namespace engine::detail {

void AnalyticsLog::SetFile(std::filesystem::path file) {
    // Without this the next Append would find the stream open and go on writing to the old file.
    out_.close();
    file_ = std::move(file);
    failed_ = false;
}

void AnalyticsLog::Append(std::string_view line) {
    if (file_.empty() || failed_) {
        return;
    }
    if (!out_.is_open()) {
        std::error_code error;
        if (file_.has_parent_path()) {
            // The error is not read: if the folder could not be made, the open below fails and
            // reports it.
            std::filesystem::create_directories(file_.parent_path(), error);
        }
        out_.open(file_, std::ios::binary | std::ios::app);
        if (!out_) {
            Fail();
            return;
        }
    }
    out_ << line << '\n';
    // Per line, so a crash keeps everything written before it.
    out_.flush();
    if (!out_) {
        Fail();
    }
}

void AnalyticsLog::Fail() {
    failed_ = true;
    out_.close();
    Log::Warning("Sdk: cannot write analytics to '" + file_.string() +
                 "'; later lines are dropped");
}

}  // namespace engine::detail
