#pragma once

#include "framework/app/BuildInfoData.h"
#include "framework/app/VersionNumber.h"

#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace PlexaTools {

/// The running build's version and commit identifier, from the "BuildInfoData" asset.
class BuildInfo {
public:
    /// Changes the build information asset; used by the build tooling.
    class BuildInfoEditor {
    public:
        explicit BuildInfoEditor(BuildInfoData& data) : _data(data) {}

        // Clears the asset's cached version.
        BuildInfoEditor& SetRevision(int revision);
        BuildInfoEditor& SetCommitId(std::string commitId);
        // Assets are written by the build tooling, never by the running game.
        void Save() {}

    private:
        engine::Ref<BuildInfoData> _data;
    };

    static std::optional<VersionNumber> Version();
    // "v" and the four numbers ("v1.4.2.37"), or "v" alone without a version.
    static std::string FormatedVersion();
    static std::string CommitId();
    static BuildInfoEditor Edit();

private:
    static BuildInfoData& Data();

    static inline engine::Ref<BuildInfoData> _data;
};

}  // namespace PlexaTools
