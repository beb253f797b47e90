/*
 * Pins down how renderers share, copy and override materials. Two renderers start on the same
 * material; reading it through Material or Materials swaps in a private copy, while SharedMaterial
 * gives access to the original. A property block lies over the material for one renderer, and
 * ShownProperties reports the combined result. The last test covers how a texture's tiling and
 * offset are stored together.
 */
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "support/TestWorld.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::MaterialPropertyBlock;
using Engine::Renderer;

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

class RendererTest : public testing::Test {
protected:
    Testing::TestWorld world;
    Material shared{"Crate"};
    // The initialisers run in declaration order, so the world must stay above the two renderers
    // created from it.
    Renderer& first = world.Create("first").AddComponent<Renderer>();
    Renderer& second = world.Create("second").AddComponent<Renderer>();

    // Sets a colour, a float and a queue so that the tests can tell values carried over from the
    // material from ones they set themselves.
    void SetUp() override {
        shared.SetMainColor(kGrey);
        shared.SetFloat("_Percent", 0.25f);
        shared.m_RenderQueue = 2450;
        first.SetSharedMaterial(&shared);
        second.SetSharedMaterial(&shared);
    }
};

TEST_F(RendererTest, ReadingTheMaterialMakesThisRenderersOwnCopy) {
    Material* instance = first.Material();
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, &shared);
    EXPECT_EQ(instance->Name(), "Crate (Instance)");
    EXPECT_EQ(instance->MainColor(), kGrey) << "the copy starts as the shared material";
    EXPECT_EQ(instance->m_RenderQueue, 2450);

    instance->SetMainColor(kRed);
    EXPECT_EQ(shared.MainColor(), kGrey);
    EXPECT_EQ(second.SharedMaterial(), &shared);
    EXPECT_EQ(first.SharedMaterial(), instance) << "the slot now holds the copy";
    EXPECT_EQ(first.Material(), instance) << "later reads return the same copy";
}

TEST_F(RendererTest, SharedMaterialChangesReachEveryRenderer) {
    // Writing through SharedMaterial makes no copy, so the second renderer shows the change as
    // well.
    first.SharedMaterial()->SetMainColor(kRed);
    EXPECT_EQ(second.ShownProperties(0).GetColor(Material::kMainColor), kRed);
}

TEST_F(RendererTest, MaterialsCopiesEverySlotAndKeepsEmptyOnesEmpty) {
    Material skin{"Skin"};
    // The empty slot in the middle must keep its place, or Skin would move from index 2 to 1.
    first.SetSharedMaterials({&shared, nullptr, &skin});
    const auto materials = first.Materials();
    ASSERT_EQ(materials.size(), 3u);
    EXPECT_EQ(materials[0]->Name(), "Crate (Instance)");
    EXPECT_EQ(materials[1], nullptr);
    EXPECT_EQ(materials[2]->Name(), "Skin (Instance)");
    // The second call must return the same pointers, not a new set of copies.
    EXPECT_EQ(first.Materials(), materials);
}

TEST_F(RendererTest, PropertyBlockOverridesWithoutTouchingTheMaterial) {
    MaterialPropertyBlock block;
    block.SetColor(Material::kMainColor, kRed);
    block.SetTextureTiling(Material::kMainTexture, {1.0f, 5.0f});
    first.SetPropertyBlock(block);

    // The block wins where it sets a value (red), and the material supplies the rest (_Percent
    // stays 0.25).
    const auto shown = first.ShownProperties(0);
    EXPECT_EQ(shown.GetColor(Material::kMainColor), kRed);
    EXPECT_EQ(shown.GetFloat("_Percent"), 0.25f) << "what the block leaves alone comes from the material";
    EXPECT_EQ(shown.GetTextureTiling(Material::kMainTexture), glm::vec2(1.0f, 5.0f));
    EXPECT_EQ(shared.MainColor(), kGrey);
    EXPECT_EQ(second.ShownProperties(0).GetColor(Material::kMainColor), kGrey);
    EXPECT_EQ(first.SharedMaterial(), &shared) << "a block never copies the material";

    MaterialPropertyBlock readBack;
    first.GetPropertyBlock(readBack);
    EXPECT_EQ(readBack.GetColor(Material::kMainColor), kRed);

    // Setting an empty block removes the override, so the material's grey shows again.
    first.SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(first.HasPropertyBlock());
    EXPECT_EQ(first.ShownProperties(0).GetColor(Material::kMainColor), kGrey);
}

TEST_F(RendererTest, DestroyedMaterialLeavesAnEmptySlot) {
    {
        // Lives just to the end of this inner block, while the renderer's slot still refers to it.
        // Afterwards the slot must read as null, and Material must not make a copy from it.
        Material temporary{"Temporary"};
        first.SetSharedMaterial(&temporary);
    }
    EXPECT_EQ(first.SharedMaterial(), nullptr);
    EXPECT_EQ(first.Material(), nullptr);
    EXPECT_TRUE(first.ShownProperties(0).IsEmpty());
}

TEST(MaterialProperties, TilingAndOffsetShareTheScaleOffsetVector) {
    Material material{"Tower"};
    EXPECT_EQ(material.MainTextureTiling(), glm::vec2(1.0f, 1.0f)) << "unset tiling is 1";
    // The offset is set first, so the tiling call that follows must leave it alone: tiling (1, 5)
    // fills x and y, offset (0.5, 0) fills z and w.
    material.SetTextureOffset(Material::kMainTexture, {0.5f, 0.0f});
    material.SetMainTextureTiling({1.0f, 5.0f});
    EXPECT_EQ(material.GetVector("_BaseMap_ST"), glm::vec4(1.0f, 5.0f, 0.5f, 0.0f));
    EXPECT_EQ(material.Copy()->MainTextureTiling(), glm::vec2(1.0f, 5.0f));
}

}  // namespace
