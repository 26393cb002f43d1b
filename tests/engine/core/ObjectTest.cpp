#include "engine/core/Object.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
