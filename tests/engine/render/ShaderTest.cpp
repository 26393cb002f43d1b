/*
 * Checks that a registered shader description yields one live shader per name, whether it is
 * reached through Find or through Resources. The description and the shader object have separate
 * lives. Shutting down the engine or destroying the shader removes just the object, and the next
 * Find builds another from the description.
 */
#include "engine/render/Shader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ShaderTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Shader::Register(
            {"UI/Default",
             {{"_Color", ShaderPropertyType::Color, 0.0f, {1.0f, 1.0f, 1.0f, 1.0f}, ""},
              {"_MainTex", ShaderPropertyType::Texture, 0.0f, {}, "white"}},
             {"CLIP_RECT_ON"},
             3000});
    }
    // Registrations survive an engine shutdown, so they are cleared by hand to keep them out of
    // other tests.
    void TearDown() override {
        EngineFixture::TearDown();
        Shader::ClearRegistry();
    }
};

TEST_F(ShaderTest, FindGivesOneShaderPerRegisteredName) {
    Shader* shader = Shader::Find("UI/Default");
    ASSERT_NE(shader, nullptr);
    EXPECT_EQ(shader->name(), "UI/Default");
    EXPECT_EQ(Shader::Find("UI/Default"), shader);
    EXPECT_EQ(Resources::Load<Shader>("UI/Default"), shader);
    EXPECT_EQ(shader->GetPropertyCount(), 2);
    // Indices follow the order of registration, so _Color is 0 and _MainTex is 1; an unknown name
    // gives -1.
    EXPECT_EQ(shader->FindPropertyIndex("_MainTex"), 1);
    EXPECT_EQ(shader->FindPropertyIndex("_Missing"), -1);
    EXPECT_EQ(shader->keywords(), (std::vector<std::string>{"CLIP_RECT_ON"}));
    EXPECT_EQ(shader->renderQueue(), 3000);
}

TEST_F(ShaderTest, LoadBeforeFindStillGivesOneShader) {
    // Here Resources creates the shader and Find has to pick it up, the reverse of the order in
    // the test above.
    Shader* loaded = Resources::Load<Shader>("UI/Default");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Shader::Find("UI/Default"), loaded);
}

TEST_F(ShaderTest, UnknownNameIsNullAndQuiet) {
    LogCapture log;
    EXPECT_EQ(Shader::Find("Legacy/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<Shader>("Legacy/Missing"), nullptr);
    // A null result is the only sign of an unknown name, so callers have to check for it.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ShaderTest, RegistrySurvivesARestartWithAFreshShader) {
    const Ref<Shader> before(Shader::Find("UI/Default"));
    Engine::Shutdown();
    EXPECT_EQ(before.get(), nullptr);
    Engine::Init();
    Shader* after = Shader::Find("UI/Default");
    ASSERT_NE(after, nullptr);
    // Instance ids are compared because a new object may land at the old address. The Ref still
    // knows the id of its lost target.
    EXPECT_NE(after->instanceId(), before.instanceId());
}

TEST_F(ShaderTest, DestroyedShaderIsMadeAgainOnTheNextFind) {
    Shader* shader = Shader::Find("UI/Default");
    const Ref<Shader> ref(shader);
    DestroyImmediate(shader);
    EXPECT_EQ(ref.get(), nullptr);
    Shader* again = Shader::Find("UI/Default");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->instanceId(), ref.instanceId());
}

}  // namespace
}  // namespace engine
