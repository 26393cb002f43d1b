/*
 * Turns a version number into text, always with four parts, zeros included.
 */
#include "framework/app/VersionNumber.h"

#include "engine/core/Format.h"

namespace PlexaTools {

std::string VersionNumber::ToString() const {
    return engine::Format("{0}.{1}.{2}.{3}", majorNumber, minorNumber, buildNumber, revisionNumber);
}

}  // namespace PlexaTools
