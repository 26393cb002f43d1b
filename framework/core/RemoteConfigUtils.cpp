/*
 * Logs a failed remote configuration as two error entries, a fixed headline and then the reason.
 */
#include "framework/core/RemoteConfigUtils.h"

#include "engine/core/Log.h"

namespace PlexaTools {

void RemoteConfigUtils::ReportFailure(const std::string& failure) {
    engine::Log::Error("Failed to apply remote config. See details below.");
    engine::Log::Error("RemoteConfigUtils: " + failure);
}

}  // namespace PlexaTools
