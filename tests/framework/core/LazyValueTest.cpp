/*
 * Checks when a lazily computed value runs its factory, using a factory whose result carries its
 * run number in x, so one comparison shows both the value and which run made it. The tests cover
 * the first read, forced updates, a value set from outside, copies taken before the first read,
 * and a value created with no factory.
 */
#include "framework/core/LazyValue.h"

#include "engine/core/UsageError.h"
#include "engine/core/Vector3.h"

#include <gtest/gtest.h>

namespace PlexaTools::test {
namespace {

/// A factory that counts its runs and makes a new value each time.
struct CountingFactory {
    // Points at the test's own counter, so copies of the factory share one count. The counter must
    // outlive every lazy value holding such a factory.
    int* runs;
    engine::Vector3 operator()() const {
        ++*runs;
        return {static_cast<float>(*runs), 0.0f, 0.0f};
    }
};

TEST(LazyValueTest, FactoryRunsOnFirstReadOnly) {
    int runs = 0;
    LazyValue<engine::Vector3> lazy = LazyValue<engine::Vector3>::Create(CountingFactory{&runs});
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(lazy.Value(), engine::Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(lazy.Value(), engine::Vector3(1.0f, 0.0f, 0.0f));
    lazy.InitializeIfRequired();
    EXPECT_EQ(runs, 1);
}

TEST(LazyValueTest, ForceUpdateRunsTheFactoryEveryTime) {
    int runs = 0;
    LazyValue<engine::Vector3> lazy = LazyValue<engine::Vector3>::Create(CountingFactory{&runs});
    lazy.ForceUpdateValue();
    lazy.ForceUpdateValue();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(lazy.Value(), engine::Vector3(2.0f, 0.0f, 0.0f));
}

TEST(LazyValueTest, SetValueBeforeTheFirstReadNeverRunsTheFactory) {
    int runs = 0;
    LazyValue<engine::Vector3> lazy = LazyValue<engine::Vector3>::Create(CountingFactory{&runs});
    lazy.SetValue({7.0f, 8.0f, 9.0f});
    EXPECT_EQ(lazy.Value(), engine::Vector3(7.0f, 8.0f, 9.0f));
    lazy.InitializeIfRequired();
    EXPECT_EQ(runs, 0);
    // A forced update overrides a set value: this is the first run, so (7, 8, 9) gives way to (1,
    // 0, 0).
    lazy.ForceUpdateValue();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(lazy.Value(), engine::Vector3(1.0f, 0.0f, 0.0f));
}

TEST(LazyValueTest, CopiesComputeOnTheirOwn) {
    int runs = 0;
    LazyValue<engine::Vector3> original =
        LazyValue<engine::Vector3>::Create(CountingFactory{&runs});
    LazyValue<engine::Vector3> copy = original;
    // The copy was taken before this read, so it stays empty, and its own first read is the second
    // run: x is 2.
    original.Value();
    EXPECT_FALSE(copy.HasValue());
    EXPECT_EQ(copy.Value(), engine::Vector3(2.0f, 0.0f, 0.0f));
}

TEST(LazyValueTest, ReadingWithoutAFactoryIsAProgrammingError) {
    LazyValue<int> lazy;
    EXPECT_THROW(lazy.Value(), engine::UsageError);
}

}  // namespace
}  // namespace PlexaTools::test
