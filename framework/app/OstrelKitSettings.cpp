/*
 * Supplies the shared SDK settings object, loaded on first use or created in memory when the
 * resource is absent, so callers always get a usable reference.
 */
#include "framework/app/OstrelKitSettings.h"

#include "engine/core/Assets.h"
#include "engine/core/Ref.h"
#include "engine/scene/Resources.h"

#include <string>

namespace PlexaTools::OstrelKitTools {
namespace {

engine::Ref<OstrelKitSettings>& Cached() {
    // Constructed on the first call, so it is ready even if another file's static initializer asks
    // for the settings.
    static engine::Ref<OstrelKitSettings> settings;
    return settings;
}

}  // namespace

OstrelKitSettings& OstrelKitSettings::Instance() {
    engine::Ref<OstrelKitSettings>& cached = Cached();
    if (OstrelKitSettings* live = cached.get()) {
        return *live;
    }
    OstrelKitSettings* loaded = engine::Resources::Load<OstrelKitSettings>(std::string(AssetName));
    if (loaded == nullptr) {
        // The SDK needs its settings whether or not the build carries them.
        loaded = &engine::Assets::Create<OstrelKitSettings>();
        loaded->SetName(std::string(AssetName));
        loaded->_created = true;
    }
    // Created settings are cached too, so later calls return the same object.
    cached = engine::Ref(loaded);
    return *loaded;
}

}  // namespace PlexaTools::OstrelKitTools
