#include "framework/core/RemoteConfigUtils.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace PlexaTools {

void RemoteConfigUtils::ReportFailure(const std::string& failure) {
    engine::Log::Error("Failed to apply remote config. See details below.");
    engine::Log::Exception(std::runtime_error(failure), "RemoteConfigUtils");
}

}  // namespace PlexaTools
