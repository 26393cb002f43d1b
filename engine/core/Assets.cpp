/*
 * Owns run-time assets in one map keyed by instance id, from adoption until they are freed singly
 * or all together.
 */
#include "engine/core/Assets.h"

#include <unordered_map>

namespace engine::detail {
namespace {
std::unordered_map<InstanceId, std::unique_ptr<Object>>& Store() {
    static std::unordered_map<InstanceId, std::unique_ptr<Object>> store;
    return store;
}
}  // namespace

Object& AdoptAsset(std::unique_ptr<Object> asset) {
    // Taken before the move below leaves the pointer empty.
    Object& result = *asset;
    Store().emplace(result.instanceId(), std::move(asset));
    return result;
}

void FreeAsset(Object& asset) { Store().erase(asset.instanceId()); }

void FreeAllAssets() {
    // Move out first: an asset's destructor may free others.
    auto store = std::move(Store());
    Store().clear();
    store.clear();
}

}  // namespace engine::detail
