/*
 * Checks how a material stores its own values and falls back to its shader's defaults. Before each
 * test the fixture registers a small shader with a colour, a texture, a range and a keyword, and
 * the tests build materials on it. Values are reached by property name or by the id for that name,
 * and may be set even when the shader doesn't declare them. Textures are only referred to, so they
 * can go away while a material still names them.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "tests/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class MaterialTest : public test::EngineFixture {
protected:
    // The engine is set up before the shader is registered. The defaults given here are the
    // numbers that the tests of unset properties expect.
    void SetUp() override {
        EngineFixture::SetUp();
        Shader::Register(
            {"Test/Tinted",
             {{"_Color", ShaderPropertyType::Color, 0.0f, {1.0f, 0.5f, 0.25f, 1.0f}, ""},
              {"_MainTex", ShaderPropertyType::Texture, 0.0f, {}, "white"},
              {"_Glow", ShaderPropertyType::Range, 0.75f, {}, ""}},
             {"GLOW_ON"}});
        shader = Shader::Find("Test/Tinted");
        ASSERT_NE(shader, nullptr);
    }
    // The base teardown runs before the registry is emptied, the reverse of SetUp, and clearing it
    // keeps this shader out of later tests.
    void TearDown() override {
        EngineFixture::TearDown();
        Shader::ClearRegistry();
    }

    // Looked up again for each test and not owned by the fixture; don't use it once TearDown has
    // cleared the registry.
    Shader* shader = nullptr;
};

TEST_F(MaterialTest, CopyIsIndependentOfItsSource) {
    Material& source = Assets::Create<Material>(shader);
    source.SetName("Crate");
    source.SetFloat("_Glow", 0.1f);
    source.SetColor(Color::red());
    source.EnableKeyword("GLOW_ON");
    Texture2D& texture = Assets::Create<Texture2D>(8, 8);
    source.SetMainTexture(&texture);

    // Built from another material instead of a shader, this takes over the name, shader, values
    // and keywords. The texture is shared: both materials point to the same one.
    Material& copy = Assets::Create<Material>(source);
    EXPECT_EQ(copy.name(), "Crate");
    EXPECT_EQ(copy.shader(), shader);
    EXPECT_FLOAT_EQ(copy.GetFloat("_Glow"), 0.1f);
    EXPECT_EQ(copy.color(), Color::red());
    EXPECT_TRUE(copy.IsKeywordEnabled("GLOW_ON"));
    EXPECT_EQ(copy.mainTexture(), &texture);

    // Every kind of value is changed on the copy, since storage shared for just one kind would
    // show up in the source.
    copy.SetFloat("_Glow", 0.9f);
    copy.SetColor(Color::blue());
    copy.DisableKeyword("GLOW_ON");
    copy.SetMainTexture(nullptr);
    EXPECT_FLOAT_EQ(source.GetFloat("_Glow"), 0.1f);
    EXPECT_EQ(source.color(), Color::red());
    EXPECT_TRUE(source.IsKeywordEnabled("GLOW_ON"));
    EXPECT_EQ(source.mainTexture(), &texture);
}

TEST_F(MaterialTest, PropertyIdsAreStablePerName) {
    const int glow = Shader::PropertyToID("_Glow");
    EXPECT_EQ(Shader::PropertyToID("_Glow"), glow);
    EXPECT_NE(Shader::PropertyToID("_Other"), glow);
    // Names are case sensitive, so this is a different property.
    EXPECT_NE(Shader::PropertyToID("_glow"), glow);
    // Restarting the engine keeps the ids that fields already hold.
    Engine::Shutdown();
    Engine::Init();
    EXPECT_EQ(Shader::PropertyToID("_Glow"), glow);
}

TEST_F(MaterialTest, NameAndIdReachTheSameValue) {
    Material& material = Assets::Create<Material>(shader);
    const int glow = Shader::PropertyToID("_Glow");
    material.SetFloat(glow, 0.3f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Glow"), 0.3f);
    // The shader doesn't declare this one, yet name and id still have to meet at the same value.
    material.SetVector("_Offset", {1.0f, 2.0f, 3.0f, 4.0f});
    EXPECT_EQ(material.GetVector(Shader::PropertyToID("_Offset")),
              (Vector4{1.0f, 2.0f, 3.0f, 4.0f}));
}

TEST_F(MaterialTest, HasPropertyAnswersFromTheShaderOnly) {
    Material& material = Assets::Create<Material>(shader);
    material.SetFloat("_Undeclared", 2.0f);
    struct Case {
        const char* property;
        bool declared;
    };
    const Case cases[] = {{"_Color", true},
                          {"_MainTex", true},
                          {"_Glow", true},
                          {"_Undeclared", false},
                          {"_Nothing", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        EXPECT_EQ(material.HasProperty(c.property), c.declared);
        EXPECT_EQ(material.HasProperty(Shader::PropertyToID(c.property)), c.declared);
    }
    // The undeclared value is still stored.
    EXPECT_FLOAT_EQ(material.GetFloat("_Undeclared"), 2.0f);
    // Without a shader there is nothing to declare a property, so the answer is false and null
    // must not be followed.
    EXPECT_FALSE(Assets::Create<Material>(nullptr).HasProperty("_Color"));
}

TEST_F(MaterialTest, UnsetPropertiesReadTheShaderDefaults) {
    Material& material = Assets::Create<Material>(shader);
    EXPECT_EQ(material.color(), (Color{1.0f, 0.5f, 0.25f, 1.0f}));
    EXPECT_FLOAT_EQ(material.GetFloat("_Glow"), 0.75f);
    // Neither set nor declared, so there is no default to fall back on and the result is zero.
    EXPECT_FLOAT_EQ(material.GetFloat("_Missing"), 0.0f);
    // The shader's "white" default is not handed out as a texture; callers get null until one is
    // set.
    EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{1.0f, 1.0f}));
}

// Ints and floats share one slot per property, and so do colours and vectors. Reading an int drops
// the fraction, so 2.75 gives 2, and a float too large for an int, such as 1e20, is held at the
// largest int, where a plain cast would be undefined. A colour reads back as red, green, blue,
// alpha in x, y, z, w.
TEST_F(MaterialTest, ValuesShareStorageByKind) {
    Material& material = Assets::Create<Material>(shader);
    material.SetInt("_Stencil", 3);
    EXPECT_FLOAT_EQ(material.GetFloat("_Stencil"), 3.0f);
    material.SetFloat("_Stencil", 2.75f);
    EXPECT_EQ(material.GetInt("_Stencil"), 2);
    material.SetFloat("_Huge", 1e20f);
    EXPECT_EQ(material.GetInt("_Huge"), 2147483647);
    material.SetColor("_Tint", Color::green());
    EXPECT_EQ(material.GetVector("_Tint"), (Vector4{0.0f, 1.0f, 0.0f, 1.0f}));
}

TEST_F(MaterialTest, TextureOffsetAndScaleAreKeptApart) {
    Material& material = Assets::Create<Material>(shader);
    material.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    // The mainTexture accessors and the calls naming "_MainTex" reach the same values. Setting the
    // offset must leave the scale at its default of 1, and the other way round.
    EXPECT_EQ(material.mainTextureOffset(), (Vector2{0.25f, 0.5f}));
    EXPECT_EQ(material.mainTextureScale(), (Vector2{1.0f, 1.0f}));
    material.SetMainTextureScale({2.0f, 3.0f});
    EXPECT_EQ(material.GetTextureOffset("_MainTex"), (Vector2{0.25f, 0.5f}));
    EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{2.0f, 3.0f}));
}

TEST_F(MaterialTest, KeywordsToggleByName) {
    Material& material = Assets::Create<Material>(shader);
    EXPECT_FALSE(material.IsKeywordEnabled("GLOW_ON"));
    material.EnableKeyword("GLOW_ON");
    material.EnableKeyword("_ALPHATEST_ON");  // undeclared keywords are kept too
    // Enabling a keyword twice lists it once, so a single disable is enough to turn it off.
    material.EnableKeyword("GLOW_ON");
    EXPECT_EQ(material.shaderKeywords(), (std::vector<std::string>{"GLOW_ON", "_ALPHATEST_ON"}));
    material.DisableKeyword("GLOW_ON");
    // Disabling a keyword that was never enabled does nothing.
    material.DisableKeyword("NEVER_ON");
    EXPECT_FALSE(material.IsKeywordEnabled("GLOW_ON"));
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHATEST_ON"));
}

TEST_F(MaterialTest, GoneTextureReadsNull) {
    Material& material = Assets::Create<Material>(shader);
    Texture2D& texture = Assets::Create<Texture2D>(2, 2);
    material.SetMainTexture(&texture);
    // The material doesn't keep the texture alive; it must notice that it is gone and answer null,
    // not a dangling pointer.
    DestroyImmediate(&texture);
    EXPECT_EQ(material.mainTexture(), nullptr);
}

}  // namespace
}  // namespace engine
