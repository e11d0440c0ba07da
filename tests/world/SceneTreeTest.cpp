// The scene tree's heights and its dirty marks.
#include "world/C3dActor.h"
#include "world/CSceneNode.h"
#include "world/OnFlatMap.h"

namespace {

constexpr float kUnbounded = CSceneNode::kUnboundedHeight;

TEST_F(OnFlatMap, OnlyLeavesGetTightHeightsAndAChangedLeafMarksEveryNodeAboveIt)
{
    m_map.grid.cells[0].heights.fill(-10); // under the leaf in the corner of low x and z
    Enter();
    CSceneNode& root = World().SceneRoot();
    CSceneNode* leaf = &root;
    while (!leaf->IsLeaf())
        leaf = leaf->Child(0);
    for (const CSceneNode* inner : {root.Child(0), leaf->Parent()}) {
        EXPECT_EQ(inner->Box().minimum.y, -kUnbounded);
        EXPECT_EQ(inner->Box().maximum.y, kUnbounded);
    }
    EXPECT_EQ(leaf->Box().minimum.y, -10);
    EXPECT_EQ(leaf->Box().maximum.y, 0);
    EXPECT_FALSE(root.IsDirty());

    // Above the corner that the leaf shares with three others, and higher than anything there.
    const C3dVector corner{leaf->Box().maximum.x, -20, leaf->Box().maximum.z};
    const auto crate = World().MakeModelInstance({.modelName = kCrate, .position = corner});
    root.AddModel(*crate);
    for (const C3dVector offset : {C3dVector{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}})
        EXPECT_EQ(root.FindLeafModels(corner.x + offset.x, corner.z + offset.z).size(), 1u);
    Frames();
    EXPECT_LT(leaf->Box().minimum.y, -20);
    root.RemoveModel(*crate);
    for (const CSceneNode* node = leaf; node; node = node->Parent())
        EXPECT_TRUE(node->IsDirty());
    EXPECT_FALSE(root.Child(3)->IsDirty());
    Frames();
    EXPECT_FALSE(root.IsDirty());
    EXPECT_EQ(leaf->Box().minimum.y, -10) << "the crate has gone again";
}

// Larger heights lie lower: the water's troughs are above the bed of the corner cell, so its crests count there.
TEST_F(OnFlatMap, ALeafHoldsTheWavesOverItsLowGroundAlone)
{
    m_map.world.water = {.level = 5, .waveHeight = 1};
    m_map.Cell({0, 0}).heights.fill(4.5f);
    Enter();
    const auto leafAt = [&](int corner) {
        const CSceneNode* node = &World().SceneRoot();
        while (!node->IsLeaf())
            node = node->Child(corner);
        return node;
    };
    EXPECT_EQ(leafAt(0)->Box().minimum.y, 0);
    EXPECT_EQ(leafAt(0)->Box().maximum.y, 6);
    EXPECT_EQ(leafAt(3)->Box().maximum.y, 0) << "dry ground far from the corner";
}

} // namespace
