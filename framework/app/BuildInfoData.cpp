/*
 * Combines the application's version text with the stored revision into one four-number version,
 * and finds or creates the asset that holds the revision. The result is cached: it is computed on
 * load, dropped by SetRevision and SetApplicationVersion, and computed again by the next read that
 * finds the cache empty.
 */
#include "framework/app/BuildInfoData.h"

#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <charconv>
#include <utility>
#include <vector>

namespace PlexaTools {
namespace {

// Two to four dot-separated numbers, each a plain run of digits that fits an int.
std::optional<std::vector<int>> ParseVersionParts(std::string_view text) {
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        // On the last part dot is npos, and npos - start still exceeds what is left, so substr
        // returns the rest of the text.
        const std::string_view part = text.substr(start, dot - start);
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // from_chars accepts a minus sign and stops quietly at the first non-digit, so "-1" and
        // "4b" need their own tests. Empty parts, as in "1..2" or "1.2.", are refused first, which
        // also makes front() valid. A number too large for int arrives as an error.
        if (part.empty() || part.front() == '-' || error != std::errc() ||
            end != part.data() + part.size()) {
            return std::nullopt;
        }
        parts.push_back(number);
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) {
        return std::nullopt;
    }
    return parts;
}

}  // namespace

BuildInfoData& BuildInfoData::LoadOrCreate() {
    if (auto* loaded = engine::Resources::Load<BuildInfoData>(std::string(DataAssetName))) {
        return *loaded;
    }
    auto& created = engine::Assets::Create<BuildInfoData>();
    created.SetName(std::string(DataAssetName));
    created.OnLoaded();
    return created;
}

void BuildInfoData::OnLoaded() {
    _version = ComputeVersion();
}

std::optional<VersionNumber> BuildInfoData::Version() const {
    if (!_version) {
        _version = ComputeVersion();
    }
    return _version;
}

void BuildInfoData::SetRevision(int revision) {
    _version.reset();
    _revision = revision;
}

std::string BuildInfoData::ApplicationVersion() const {
    // An override counts even when it is an empty string, which then fails to parse.
    return applicationVersion_ ? *applicationVersion_ : engine::Application::version();
}

void BuildInfoData::SetApplicationVersion(std::string text) {
    _version.reset();
    applicationVersion_ = std::move(text);
}

std::optional<VersionNumber> BuildInfoData::ComputeVersion() const {
    const std::optional<std::vector<int>> parts = ParseVersionParts(ApplicationVersion());
    // A two-number version has no build number to keep.
    if (!parts || parts->size() < 3) {
        engine::Log::Warning("Failed to parse the application version.");
        return std::nullopt;
    }
    // "1.4.2" with revision 37 gives 1.4.2.37. A fourth number in the text must parse, but the
    // revision takes its place.
    return VersionNumber{(*parts)[0], (*parts)[1], (*parts)[2], _revision};
}

}  // namespace PlexaTools
