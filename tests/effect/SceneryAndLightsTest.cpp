// Waterfalls, cloud puffs and links to another actor; torches and snow; pillars, shock rings and ghost lights.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "effect/EffectId.h"
#include "effect/EffectMsg.h"
#include "effect/EffectSteps.h"
#include "effect/prim/PrimMotion.h"
#include "effect/prim/PrimShapes.h"
#include "effect/skill/EffectTable.h"
#include "graphics/CTexture.h"
#include "session/CSession.h"
#include "world/Scene.h"

#include <numeric>

namespace {

using SceneryAndLights = EffectSteps;

// Adding up the launches of each tick lets a test compare the total with the first tick alone:
// when both are equal, nothing was launched later.
int Sum(const std::vector<int>& counts)
{
    return std::accumulate(counts.begin(), counts.end(), 0);
}

TEST_F(SceneryAndLights, AWaterfallStandsWithItsSprayFromTheFirstTickOn)
{
    // Waterfall1 has to launch 41 prims on its first tick and Waterfall3 21. The same figure is
    // expected for the sum of five ticks, so a spray that came late or was repeated would fail.
    for (auto [id, sprays] : {std::pair{EffectId::Waterfall1, 40}, {EffectId::Waterfall3, 20}}) {
        const std::vector<int> counts = LaunchesPerTick(id, 5);
        EXPECT_EQ(counts[0], 1 + sprays);
        EXPECT_EQ(Sum(counts), 1 + sprays);
    }
    // The map's first parameter is the style of every sheet.
    const std::vector<CEffectPrim*> prims = FirstPrims(EffectId::Waterfall1, 7.9f);
    ASSERT_EQ(prims[0]->m_primId, 79);
    // The parameter passed was 7.9, so expecting 7 shows that the fraction is dropped and not
    // rounded up to 8.
    for (const PRIM_PART& sheet : prims[0]->m_parts)
        EXPECT_EQ(sheet.m_vertexFlags[2], 7);
    EXPECT_EQ(prims[0]->m_parts[3].m_radius, 41);
}

TEST_F(SceneryAndLights, ASprayOfWaterfallsTurnedSidewaysSpreadsAlongZ)
{
    const std::vector<CEffectPrim*> prims = FirstPrims(EffectId::Waterfall2); // facing 1, width 0
    // Slot 0 is skipped because it holds the sheet, as in the test above; the bounds below apply
    // to the sprays.
    for (size_t i = 1; i < prims.size(); ++i) {
        for (PRIM_PART& part : prims[i]->m_parts) {
            for (int droplet = 0; droplet < 4; ++droplet) {
                const C3dVector& place = Bubble(part, droplet);
                // The wide range lies on z and the narrow one on x, which is what tells a sideways
                // waterfall apart. Places are cut to whole numbers before the check.
                ASSERT_TRUE(InRange(ToInt(place.z), -22, 22) && InRange(ToInt(place.x), -5, 5)) << place.x;
            }
        }
    }
}

TEST_F(SceneryAndLights, ACloudPuffRisesToAPointThatBecomesTheEffectsTarget)
{
    const std::vector<CEffectPrim*> prims = FirstPrims(EffectId::CloudPuff1);
    ASSERT_EQ(prims.size(), 1u);
    auto& parts = prims[0]->m_parts;
    const std::array radii{parts[0].m_radius, parts[1].m_radius, parts[2].m_radius, parts[3].m_radius};
    constexpr std::array kRadii{4.0f, 6.0f, 8.0f, 4.0f};
    EXPECT_EQ(radii, kRadii);
    EXPECT_EQ(parts[3].m_tick, 180);
    const C3dVector foot = Owner().m_pos;
    const C3dVector rise{70, 300, 70};
    // The rise is subtracted, so up is negative y: the target lies 300 above the owner's foot and
    // 70 back on both x and z. The first part must hold the very same point, which keeps effect
    // and prim in agreement.
    EXPECT_EQ(m_effect->m_targetPos, foot - rise);
    EXPECT_EQ(parts[0].Vec(3), m_effect->m_targetPos);
}

// The id of the linked actor travels whole, so that one above 2^24 finds that actor and not a neighbour.
TEST_F(SceneryAndLights, ALinkFindsTheActorWhoseIdItWasGivenOrShowsNothing)
{
    // This is 2^24 + 1, the first whole number a float cannot hold. Passed through a float it
    // would become 16,777,216, the id of the neighbour added next, and the link would go to the
    // wrong actor.
    constexpr uint32_t kFarId = 16'777'217;
    AddActor(kFarId - 1, {-2, 0});
    const CGameActor& far = AddActor(kFarId, {2, 2});
    // No actor was added under kFarId + 2 or 0. For those the prim is still launched and keeps the
    // id it was given, but its first part stays inactive.
    for (auto [id, found] : {std::pair{kFarId, true}, {kFarId + 2, false}, {0u, false}}) {
        m_effect = Play(EffectId::CloudAura);
        SendToEffect(m_effect.Get(), EffectMsg::SetTarget, kNoArg, kNoArg, id);
        Tick();
        ASSERT_EQ(m_effect->Prims().size(), 1u);
        CEffectPrim& link = *m_effect->Prims()[0];
        EXPECT_EQ(link.m_targetId, id);
        EXPECT_EQ(link.m_parts[0].IsActive(), found) << id;
        if (found) {
            // The two actors stand on different cells, so matching x and z tells the wanted actor
            // from its neighbour.
            EXPECT_EQ(link.m_parts[0].Vec(3).x, far.m_pos.x);
            EXPECT_EQ(link.m_parts[0].Vec(3).z, far.m_pos.z);
        }
    }
    // The player's own id names the player, who is not among the world's actors.
    const CGameActor* player = CurrentPlayerActor();
    ASSERT_TRUE(player);
    // The account takes an id that none of the added actors has, so an active glow can only come
    // from matching the player's own id.
    Session().m_account.aid = kFarId + 5;
    m_effect = Play(EffectId::GlowAura);
    SendToEffect(m_effect.Get(), EffectMsg::SetTarget, kNoArg, kNoArg, kFarId + 5);
    Tick();
    PRIM_PART& glow = m_effect->Prims()[0]->m_parts[0];
    EXPECT_TRUE(glow.IsActive());
    EXPECT_EQ(glow.Vec(3).x, player->m_pos.x);
}

TEST_F(SceneryAndLights, ATorchIsSizedByTheMapAndFlickersThroughItsPictures)
{
    // A positive parameter is used as the scale, so 35 stays 35, while the zero and the negative
    // one both fall back to 20.
    for (auto [param, scale] : {std::pair{0.0f, 20.0f}, {35.0f, 35.0f}, {-5.0f, 20.0f}}) {
        const CEffectPrim& torch = *FirstPrims(EffectId::Torch1, param)[0];
        EXPECT_EQ(torch.m_parts[0].m_scale, scale);
    }
    for (auto [id, pictures, alpha] : {std::tuple{EffectId::Torch0, 9, 100}, {EffectId::Torch3, 13, 130}}) {
        const CEffectPrim& torch = *FirstPrims(id)[0];
        EXPECT_EQ(torch.m_actFrameCount, pictures);
        EXPECT_EQ(torch.m_parts[0].m_alpha, alpha);
        EXPECT_EQ(ActiveParts(torch), 1);
    }
}

TEST_F(SceneryAndLights, TheRedTorchStandsAtTheTargetFacingAwayAndFlakesFallInThrees)
{
    m_effect = Play(EffectId::RedTorch);
    const C3dVector target = Owner().m_pos + C3dVector{-30, 0, 0};
    SendToEffect(m_effect.Get(), EffectMsg::SetTarget, &target);
    Tick();
    const CEffectPrim& torch = *m_effect->Prims()[0];
    EXPECT_EQ(torch.m_offset, target);
    // The target lies 30 to the negative x side, so (30, 0) points from it back to the owner, and
    // the half turn faces the torch away. The remainder keeps the angle below 360: 270 would
    // become 450 and then 90.
    EXPECT_EQ(torch.m_parts[0].m_count, (GetAngleFromDir(30, 0) + 180) % 360);

    const std::vector<int> counts = LaunchesPerTick(EffectId::IceFlakes, 10);
    EXPECT_EQ(Sum(counts), 3);
    // Contains is enough here, because other sounds recorded during this test do not matter.
    EXPECT_THAT(SoundNames(), testing::Contains("ice_titan_attack.wav"));
}

TEST_F(SceneryAndLights, PillarsStandInRingsSpacedByTheirKind)
{
    struct Case {
        EffectId id;
        size_t pillars;
        // slotTurn is the angle added from one pillar to the next, and start is the tick value the
        // parts hold after the first tick.
        int slotTurn, start;
    };
    for (const Case& c : {Case{EffectId::DetectPillars, 12, 7, 0}, Case{EffectId::HeadCrush, 6, 22, -24}}) {
        const std::vector<CEffectPrim*> prims = FirstPrims(c.id);
        ASSERT_EQ(prims.size(), c.pillars);
        for (size_t slot = 0; slot < prims.size(); ++slot) {
            for (int i = 0; i < kPartCount; ++i) {
                // Parts of one pillar stand a quarter turn apart, on top of the turn of their
                // slot. For HeadCrush, slot 2 and part 1 give 22 * 2 + 90 = 134.
                EXPECT_EQ(prims[slot]->m_parts[i].m_count, c.slotTurn * static_cast<int>(slot) + 90 * i);
                EXPECT_EQ(prims[slot]->m_parts[i].m_tick, c.start);
            }
        }
    }
}

TEST_F(SceneryAndLights, AHeadCrushTintsItsOwnerFromTheTwentiethTickToTheFiftieth)
{
    m_effect = Play(EffectId::HeadCrush);
    for (int tick = 0; tick <= 55; ++tick) {
        // Flags and colour are reset before each tick, so a glow seen afterwards was set by that
        // very tick and is not left from an earlier one. Ticks count from 0, and the loop runs
        // past 50 to see the glow stop.
        Owner().m_lookFlags = 0;
        Owner().SetARGB(-1, 1, 1, 1);
        Tick();
        const bool glows = (Owner().m_lookFlags & kLookGlow) != 0;
        ASSERT_EQ(glows, InRange(tick, 20, 50)) << tick;
    }
}

TEST_F(SceneryAndLights, TheShockPairLaunchesTwiceAndStartsOverBeforeItsEnd)
{
    // The whole list is compared, so besides one launch each at index 0 and 10 the other 28 ticks
    // must launch nothing.
    EXPECT_EQ(LaunchesPerTick(EffectId::ShockPair, 30), [] {
        std::vector<int> expected(30);
        expected[0] = expected[10] = 1;
        return expected;
    }());
    // The frame is moved to just before the end and the old prims are let go. If the effect is
    // still there after one tick with a single prim, that prim is new and the cycle has begun
    // again.
    m_effect->m_frame = kEndless - 1;
    m_effect->ReleasePrims();
    Tick();
    ASSERT_TRUE(m_effect);
    EXPECT_EQ(m_effect->Prims().size(), 1u);
}

TEST_F(SceneryAndLights, GhostLightsTakeTheirHeightsAndTheirPictureFromTheirKind)
{
    // Kind 4 hangs its motes at fixed heights, whatever was drawn.
    PRIM_PART& motes = FirstPrims(EffectId::UpperGlow)[1]->m_parts[0];
    // The four points must lie at -40, -50, -60 and -70, each 10 higher than the one before, since
    // up is negative y.
    for (int point = 0; point < 4; ++point)
        EXPECT_EQ(Bubble(motes, point).y, -40 - 10 * point);

    const CEffectPrim& ghost = *FirstPrims(EffectId::GhostLight3)[0];
    EXPECT_EQ(ActiveParts(ghost), 1);
    ASSERT_NE(ghost.Texture(0), nullptr);
    EXPECT_THAT(ghost.Texture(0)->Name(), testing::HasSubstr("ghost"));
    // Places are checked in all parts, although just one of them is active.
    for (PRIM_PART part : ghost.m_parts) {
        for (int point = 0; point < 4; ++point)
            EXPECT_TRUE(InRange(ToInt(Bubble(part, point).x), -8, 6) && InRange(ToInt(Bubble(part, point).z), -8, 6));
    }
}

TEST_F(SceneryAndLights, StarBurstsLightAsManyStarsAsTheyCount)
{
    for (auto [id, stars] :
         {std::pair{EffectId::SuperBurst, 1}, {EffectId::SteelBurst, 4}, {EffectId::SuperBurst2, 2}}) {
        // The kind decides how many parts of the single prim are lit, while the five pictures are
        // common to all three.
        const std::vector<CEffectPrim*> prims = FirstPrims(id);
        ASSERT_EQ(prims.size(), 1u);
        EXPECT_EQ(ActiveParts(*prims[0]), stars);
        EXPECT_EQ(prims[0]->m_actFrameCount, 5);
    }
}

} // namespace
