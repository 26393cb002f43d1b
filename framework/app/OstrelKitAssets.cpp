/*
 * Looks up overlay and banner templates by resource name and makes scene copies of them. Both
 * Create methods share one private helper, which finds the template, copies it and then gives the
 * copy's canvas the sorting order from the SDK settings.
 */
#include "framework/app/OstrelKitAssets.h"

#include "framework/app/OstrelKitSettings.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"

namespace PlexaTools::OstrelKitTools {
namespace {

engine::GameObject* TemplateNamed(const std::string& name) {
    // An unnamed template gives null without a resource lookup.
    return name.empty() ? nullptr : engine::Resources::Load<engine::GameObject>(name);
}

}  // namespace

OstrelKitAssets* OstrelKitAssets::Load() {
    return engine::Resources::Load<OstrelKitAssets>(std::string(AssetName));
}

engine::GameObject* OstrelKitAssets::OstrelKitUI() const {
    return TemplateNamed(_ostrelKitUI);
}

engine::GameObject* OstrelKitAssets::OstrelKitBanner() const {
    return TemplateNamed(_ostrelKitBanner);
}

engine::Ref<engine::GameObject> OstrelKitAssets::CreateOstrelKitUI() const {
    return Create(_ostrelKitUI, "UI");
}

engine::Ref<engine::GameObject> OstrelKitAssets::CreateOstrelKitBanner() const {
    return Create(_ostrelKitBanner, "banner");
}

void OstrelKitAssets::ApplyCanvasSortingOrder(engine::GameObject& object) {
    engine::Canvas* canvas = object.GetComponent<engine::Canvas>();
    if (canvas == nullptr) {
        engine::Log::Error("Failed to setup canvas sorting order for " + object.name());
        return;
    }
    // The order is read at the time of the call, so a later change in the settings does not reach
    // objects already set up.
    canvas->SetSortingOrder(OstrelKitSettings::Instance().CanvasSortingOrder());
}

engine::Ref<engine::GameObject> OstrelKitAssets::Create(const std::string& templateName,
                                                        std::string_view what) {
    const engine::GameObject* original = TemplateNamed(templateName);
    if (original == nullptr) {
        engine::Log::Error("OstrelKitAssets: no " + std::string(what) + " template '" +
                           templateName + "'");
        return {};
    }
    engine::Ref<engine::GameObject> copy = engine::Instantiate(*original);
    // Applied to the copy, so the shared template keeps its own order. A copy without a canvas is
    // still returned, after the error line.
    ApplyCanvasSortingOrder(*copy);
    return copy;
}

}  // namespace PlexaTools::OstrelKitTools
