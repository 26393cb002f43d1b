#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/json/Members.h"

#include <string>
#include <string_view>
#include <utility>

namespace PlexaTools::OstrelKitTools {

/// The templates of the publisher SDK's own overlay and banner, named by template resource.
class OstrelKitAssets : public engine::Object {
public:
    static constexpr std::string_view AssetName = "OstrelKitAssets";

    // The resource, or null when the build has none.
    static OstrelKitAssets* Load();

    // The templates; null when unnamed or unknown.
    engine::GameObject* OstrelKitUI() const;
    engine::GameObject* OstrelKitBanner() const;

    // A copy of the template in the active scene, drawn above every game canvas; an empty Ref
    // (and one error line) when the template is missing.
    engine::Ref<engine::GameObject> CreateOstrelKitUI() const;
    engine::Ref<engine::GameObject> CreateOstrelKitBanner() const;

    // Puts the object's canvas at the settings' sorting order; without a canvas, logs and leaves
    // the object as it is.
    static void ApplyCanvasSortingOrder(engine::GameObject& object);

    // Authored: template resource names.
    void SetOstrelKitUI(std::string templateName) { _ostrelKitUI = std::move(templateName); }
    void SetOstrelKitBanner(std::string templateName) {
        _ostrelKitBanner = std::move(templateName);
    }

    VENDEL_MEMBERS(OstrelKitAssets, VENDEL_MEMBER(_ostrelKitUI), VENDEL_MEMBER(_ostrelKitBanner));

private:
    static engine::Ref<engine::GameObject> Create(const std::string& templateName,
                                                  std::string_view what);

    std::string _ostrelKitUI;
    std::string _ostrelKitBanner;
};

}  // namespace PlexaTools::OstrelKitTools
