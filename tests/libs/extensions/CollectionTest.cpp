/*
 * Checks the emptiness test on containers, on pointers to containers and on an endless range,
 * where counting the elements would never finish.
 */
#include "libs/extensions/Collection.h"

#include <gtest/gtest.h>

#include <list>
#include <ranges>
#include <vector>

namespace Tovik {
namespace {

TEST(CollectionTest, IsNullOrEmptyReadsAtMostOneElement) {
    const std::vector<int> empty;
    const std::vector<int> one{4};
    const std::list<int> list{1, 2};
    EXPECT_TRUE(Collection::IsNullOrEmpty(empty));
    EXPECT_FALSE(Collection::IsNullOrEmpty(one));
    EXPECT_FALSE(Collection::IsNullOrEmpty(list));
    // The cast gives the null pointer a container type for the call; null counts as empty.
    EXPECT_TRUE(Collection::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
    EXPECT_TRUE(Collection::IsNullOrEmpty(&empty));
    EXPECT_FALSE(Collection::IsNullOrEmpty(&one));
    // An endless sequence answers at once.
    EXPECT_FALSE(Collection::IsNullOrEmpty(std::views::iota(0)));
}

}  // namespace
}  // namespace Tovik
