/*
 * Checks a wrapper that prints as three stars on every text path tried here, with reveal() as the
 * one call used to read the value; emptiness and equality still work on the hidden value.
 */
#include "engine/core/Secret.h"

#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace engine {
namespace {

TEST(SecretTest, EveryTextPathPrintsStars) {
    const Secret<std::string> key("app-key-1234");
    std::ostringstream stream;
    stream << "key=" << key;
    const std::string texts[] = {
        stream.str(),
        Format("key={0}", key),
        Format("key={0:F2}", key),  // a format never reveals it either
        "key=" + ToString(key),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(text, "key=***");
    }
    // The width applies to the mask, so the three stars get two spaces in front and the real
    // length does not show.
    EXPECT_EQ(Format("[{0,5}]", key), "[  ***]");
}

TEST(SecretTest, RevealGivesTheValueBack) {
    const Secret<std::string> key("app-key-1234");
    EXPECT_EQ(key.reveal(), "app-key-1234");
    EXPECT_FALSE(key.empty());
    EXPECT_TRUE(Secret<std::string>().empty());
    EXPECT_EQ(key, Secret<std::string>("app-key-1234"));
    EXPECT_FALSE(key == Secret<std::string>());
}

}  // namespace
}  // namespace engine
