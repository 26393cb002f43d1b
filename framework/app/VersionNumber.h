#pragma once

#include <string>

namespace PlexaTools {

/// A four-part version number: major.minor.build.revision, each 0 or more.
struct VersionNumber {
    int majorNumber = 0;
    int minorNumber = 0;
    int buildNumber = 0;
    int revisionNumber = 0;

    // "1.4.2.37".
    std::string ToString() const;

    friend bool operator==(const VersionNumber&, const VersionNumber&) = default;
};

}  // namespace PlexaTools
