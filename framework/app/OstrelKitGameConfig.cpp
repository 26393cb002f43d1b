/*
 * Takes a snapshot of the SDK's remote configuration, left empty before the SDK is initialized.
 */
#include "framework/app/OstrelKitGameConfig.h"

#include "engine/services/Sdk.h"

OstrelKitGameConfig OstrelKitGameConfig::Current() {
    OstrelKitGameConfig config;
    if (engine::Sdk::IsInitialized()) {
        config.RemoteConfigJson = engine::Sdk::RemoteConfigJson();
    }
    return config;
}
