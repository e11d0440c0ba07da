// Floating pictures: plates sized by the map, item icons that come up in turn and sprays of pictures.
#include "actor/CGameActor.h"
#include "base/CodePage.h"
#include "effect/EffectSteps.h"

#include <numeric>

namespace {

using PicturePlates = EffectSteps;

TEST_F(PicturePlates, AMapSizesItsOrbsByItsFirstParameter)
{
    // A parameter of 0 gives the scale 120, not a plate of no size. A parameter of 50 gives 60, so
    // the value is not used as the scale directly.
    for (auto [param, scale] : {std::pair{0.0f, 120.0f}, {50.0f, 60.0f}}) {
        const std::vector<CEffectPrim*> plates = FirstPrims(EffectId::OrbPlates, param);
        ASSERT_EQ(plates.size(), 4u);
        EXPECT_FLOAT_EQ(plates[0]->m_parts[0].m_scale, scale);
        EXPECT_EQ(plates[1]->m_parts[0].m_vertexFlags[2], 12); // kind 13 shows as kind 12 does
    }
}

TEST_F(PicturePlates, AStatusMarkFloatsThirtyUnitsUpWhenTheOwnerHasNoPicture)
{
    // Without a picture there is no height to measure from, so the mark falls back to a fixed 30
    // units over the owner's position. The y is lowered because up is negative.
    Owner().SetAct("");
    const std::vector<CEffectPrim*> marks = FirstPrims(EffectId::VenomMark);
    ASSERT_EQ(marks.size(), 1u);
    const PRIM_PART& mark = marks[0]->m_parts[0];
    EXPECT_FLOAT_EQ(mark.m_extra[4], Owner().m_pos.y - 30);
    EXPECT_EQ(mark.m_vertexFlags[2], 16);
    EXPECT_EQ(mark.m_vertexFlags[4], 22);
}

TEST_F(PicturePlates, OnlyAGlyphShowsItsOwnPictureAndTheLaterIconsShowItems)
{
    const std::vector<CEffectPrim*> glyphs = FirstPrims(EffectId::Glyph5);
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0]->m_textures.at(0)->Name(), "effect\\hanmoon7.tga");
    EXPECT_EQ(glyphs[0]->m_parts[0].m_scale, 18);

    m_effect = Play(EffectId::IconCircle2);
    // Two ticks are needed, since the first one launches no icon.
    Tick(2);
    ASSERT_EQ(m_effect->Prims().size(), 1u);
    const CEffectPrim& icon = *m_effect->Prims()[0];
    EXPECT_TRUE(icon.m_textures.at(0)->Name().starts_with("유저인터페이스\\item\\"_ko));
    EXPECT_EQ(icon.m_parts[0].m_scale, 5);
    EXPECT_EQ(icon.m_parts[0].m_vertexFlags[4], 4);
}

TEST_F(PicturePlates, ItemIconsComeUpEveryThirtyTicks)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::IconCircle, 300);
    // Icons come on ticks 1, 31, 61 and so on up to 271, ten in all.
    for (int tick = 0; tick < 300; ++tick)
        EXPECT_EQ(counts[tick], tick % 30 == 1 ? 1 : 0) << tick;
}

TEST_F(PicturePlates, WeaponsAreThrownOnceWhileTheirSoundPealsFourTimes)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::WeaponSpray, 40);
    EXPECT_EQ(counts[0], 8);
    // The total equals the count of the first tick, so no weapon is thrown later, although the
    // sound is played four times.
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 8);
    EXPECT_EQ(std::ranges::count(SoundNames(), "effect\\복호격.wav"_ko), 4);
}

TEST_F(PicturePlates, ASprayIsThrownFromJustAboveTheOwnerAndStaysThere)
{
    // The position is copied, because the owner is moved further down and the spray must be
    // compared with the old place.
    const C3dVector start = Owner().m_pos;
    const std::vector<CEffectPrim*> sprays = FirstPrims(EffectId::PinpointAttack);
    ASSERT_EQ(sprays.size(), 8u);
    for (const CEffectPrim* spray : sprays) {
        EXPECT_EQ(ActiveParts(*spray), 4);
        EXPECT_EQ(spray->m_parts[3].m_vertexFlags[0], 7);
    }
    // The owner steps aside after the launch. An effect that followed its owner would be 50 units
    // off in x after the next tick.
    Owner().m_pos.x += 50;
    Tick();
    EXPECT_FLOAT_EQ(m_effect->m_pos.x, start.x);
    // Just above means 12 units, taken off y.
    EXPECT_FLOAT_EQ(m_effect->m_pos.y, start.y - 12);
}

} // namespace
