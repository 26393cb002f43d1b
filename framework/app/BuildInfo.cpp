/*
 * Gives static access to the build's version and commit text. The accessors and the editor
 * returned by Edit() all go through Data(), which keeps one reference to the asset and looks it up
 * again only when that reference is null.
 */
#include "framework/app/BuildInfo.h"

#include "engine/core/Format.h"

#include <utility>

namespace PlexaTools {

BuildInfo::BuildInfoEditor& BuildInfo::BuildInfoEditor::SetRevision(int revision) {
    _data->SetRevision(revision);
    return *this;
}

BuildInfo::BuildInfoEditor& BuildInfo::BuildInfoEditor::SetCommitId(std::string commitId) {
    _data->SetCommitId(std::move(commitId));
    return *this;
}

BuildInfoData& BuildInfo::Data() {
    // The asset may be freed (engine shutdown); the handle then reads null and it loads again.
    if (BuildInfoData* data = _data.get()) {
        return *data;
    }
    BuildInfoData& data = BuildInfoData::LoadOrCreate();
    _data = data;
    return data;
}

std::optional<VersionNumber> BuildInfo::Version() {
    return Data().Version();
}

std::string BuildInfo::FormatedVersion() {
    const std::optional<VersionNumber> version = Version();
    return engine::Format("v{0}", version ? version->ToString() : std::string());
}

std::string BuildInfo::CommitId() {
    return Data().CommitId();
}

BuildInfo::BuildInfoEditor BuildInfo::Edit() {
    // The editor refers to the same asset the readers use, so a revision set through it shows in
    // the next Version() call.
    return BuildInfoEditor(Data());
}

}  // namespace PlexaTools
