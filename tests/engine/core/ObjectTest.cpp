#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {
namespace {

/// A plain object, as an asset would be.
class TestAsset : public Object {
public:
    TestAsset() : Object("asset") {}
};

TEST(ObjectTest, CopyIsANewObjectWithTheSameName) {
    const TestAsset original;
    const Object copy(original);
    EXPECT_EQ(copy.name(), "asset");
    EXPECT_NE(copy.instanceId(), original.instanceId());
    EXPECT_NE(copy.instanceId(), 0u);
    EXPECT_EQ(detail::LookupLive(copy.instanceId()), &copy);
}

TEST(ObjectTest, FreedObjectIsUnknownToLookups) {
    InstanceId id = 0;
    {
        const TestAsset asset;
        id = asset.instanceId();
        EXPECT_EQ(detail::LookupLive(id), &asset);
    }
    EXPECT_EQ(detail::LookupAny(id), nullptr);
    EXPECT_EQ(detail::LookupLive(0), nullptr);
}

// Handles resolve through a table indexed by id, kept in pages that go once all their objects
// are freed: enough objects to fill several pages, most of them freed, a few kept.
TEST(ObjectTest, LookupsFollowObjectsAcrossFreedPages) {
    constexpr std::size_t Count = 2000;
    std::vector<std::unique_ptr<TestAsset>> assets;
    std::vector<InstanceId> ids;
    for (std::size_t i = 0; i < Count; ++i) {
        assets.push_back(std::make_unique<TestAsset>());
        ids.push_back(assets.back()->instanceId());
    }
    const std::size_t kept[] = {0, 700, Count - 1};
    for (std::size_t i = 0; i < Count; ++i) {
        if (std::find(std::begin(kept), std::end(kept), i) == std::end(kept)) {
            assets[i].reset();
        }
    }
    const TestAsset later;
    for (std::size_t i = 0; i < Count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(detail::LookupAny(ids[i]), assets[i].get());
    }
    EXPECT_EQ(detail::LookupLive(later.instanceId()), &later);
    EXPECT_EQ(detail::LookupAny(later.instanceId() + 1), nullptr);  // not handed out yet
    EXPECT_EQ(detail::LookupAny(later.instanceId() + 100000), nullptr);
}

}  // namespace
}  // namespace engine
