#pragma once

#include "framework/app/VersionNumber.h"

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/json/Members.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace PlexaTools {

/// The build's revision number and commit identifier (a settings asset that the build tooling
/// writes), and the version made from them: the application's major.minor.build with the
/// revision as its fourth number.
class BuildInfoData : public engine::Object {
public:
    static constexpr std::string_view DataAssetName = "BuildInfoData";

    // The resource, or an empty asset made in memory (revision 0, no commit identifier).
    static BuildInfoData& LoadOrCreate();

    // Computes the version as soon as the asset is loaded.
    void OnLoaded();

    // Nothing when the application's version text has no major.minor.build; each such read logs
    // a warning and tries again next time.
    std::optional<VersionNumber> Version() const;

    int Revision() const { return _revision; }
    void SetRevision(int revision);

    const std::string& CommitId() const { return _commitId; }
    void SetCommitId(std::string commitId) { _commitId = std::move(commitId); }

    // The platform's version of the installed application unless set here (by tools and tests).
    std::string ApplicationVersion() const;
    void SetApplicationVersion(std::string text);

    // Assets are written by the build tooling, never by the running game.
    void Save() {}

private:
    std::optional<VersionNumber> ComputeVersion() const;

    int _revision = 0;
    // "CommitId": a public field of the original asset, so its key has no underscore.
    std::string _commitId;

    // A cache filled by the const reader.
    mutable std::optional<VersionNumber> _version;
    std::optional<std::string> applicationVersion_;

    VENDEL_MEMBERS(BuildInfoData, VENDEL_MEMBER(_revision),
                   VENDEL_KEYED_MEMBER("CommitId", _commitId));
};

}  // namespace PlexaTools

template <>
struct engine::TypeName<PlexaTools::BuildInfoData> {
    static constexpr std::string_view Short = "BuildInfoData";
    static constexpr std::string_view Full = "PlexaTools.BuildInfoData";
};
