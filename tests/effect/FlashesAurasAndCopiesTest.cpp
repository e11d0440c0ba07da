// Flashes by kind, the pulsing yellow ring, the concentration bursts, the copies that hallucinations leave and the
// column of status icons: what each builds, on which tick, and how it ends.
#include "actor/CGameActor.h"
#include "actor/PcCopies.h"
#include "base/Numeric.h"
#include "effect/EffectSteps.h"
#include "graphics/CRenderer.h"
#include "session/PlayerState.h"

namespace {

using enum EffectId;

class FlashesAurasAndCopies : public EffectSteps {
protected:
    std::vector<const CPcCopy*> Copies()
    {
        std::vector<const CPcCopy*> copies;
        for (const CGameObject& object : World().Objects()) {
            if (const auto* copy = dynamic_cast<const CPcCopy*>(&object))
                copies.push_back(copy);
        }
        return copies;
    }

    int CountNewPrims(int primId)
    {
        int count = 0;
        for (const CEffectPrim* prim : m_effect->Prims())
            count += prim->m_primId == primId && prim->m_frame <= 1;
        return count;
    }
};

TEST_F(FlashesAurasAndCopies, TheFlashTakesItsColourAndTimingFromItsKind)
{
    const struct {
        EffectId id;
        int red, green, blue, changeTick, fadeOutTick;
    } cases[]{
        {FlashBurst, 255, 255, 255, 17, 40},      {FlashBurst3, 255, 255, 255, 10, 30},
        {FlashBurst4, 255, 140, 140, 17, 40},     {IgnitionBreak, 250, 210, 140, 17, 40},
        {GreenFlashBurst, 140, 255, 140, 17, 40},
    };
    for (const auto& row : cases) {
        const std::vector<CEffectPrim*> prims = FirstPrims(row.id);
        ASSERT_EQ(prims.size(), 1u) << Raw(row.id);
        const CEffectPrim& flash = *prims[0];
        EXPECT_EQ(flash.m_lifetime, 57);
        EXPECT_EQ((std::array{int(flash.m_red), int(flash.m_green), int(flash.m_blue)}),
                  (std::array{row.red, row.green, row.blue}))
            << Raw(row.id);
        EXPECT_EQ(flash.m_changeTick, row.changeTick) << Raw(row.id);
        EXPECT_EQ(flash.m_fadeOutTick, row.fadeOutTick) << Raw(row.id);
        World().RemoveGameObject(m_effect.Get());
        Tick();
    }
}

TEST_F(FlashesAurasAndCopies, TheYellowRingStaysFromTickZeroAndPulsesEveryTwentyFiveTicks)
{
    m_effect = Play(YellowRingPulse);
    std::vector<int> pulseTicks;
    for (int tick = 0; tick < 250 && m_effect; ++tick) {
        Tick();
        for (const CEffectPrim* ring : m_effect ? m_effect->Prims() : std::vector<CEffectPrim*>{}) {
            if (ring->m_frame > 1)
                continue;
            if (tick == 0) {
                EXPECT_EQ(ring->m_lifetime, 250); // the steady one, and no pulse beside it
                EXPECT_EQ(ring->m_levelSpeed, 0);
                EXPECT_EQ(ring->m_fadeOutTick, 225);
            }
            pulseTicks.push_back(tick);
        }
    }
    EXPECT_EQ(pulseTicks, (std::vector{0, 25, 50, 75, 100, 125, 150, 175, 200, 225}));
}

TEST_F(FlashesAurasAndCopies, TheConcentrationBurstTintsItsOwnerForItsFirst150Ticks)
{
    m_effect = Play(BerserkBurst);
    int glows = 0;
    int ticks = 0;
    while (m_effect && ticks < 199) {
        m_effect->ReleasePrims();
        Tick();
        ++ticks;
        if (ticks == 1) {
            EXPECT_EQ(Owner().m_tint.value & 0xFFFFFF, 0xFA7878u); // (250, 120, 120)
        }
        if (m_effect)
            glows += CountNewPrims(16);
    }
    EXPECT_EQ(ticks, 152); // ticks 0 to 151: the builder ends the effect, long before its lifetime of 199
    EXPECT_EQ(glows, 24);  // ticks 16, 20, ..., 108
    EXPECT_EQ(Owner().m_savedColour.A(), 0);
}

TEST_F(FlashesAurasAndCopies, EachYellowCopyStandsHalfwayBetweenTheLastAndTheOwner)
{
    m_effect = Play(YellowHalluCopy);
    m_effect->m_targetPos = Owner().m_pos + C3dVector{40, 0, 0};
    Tick(11); // copies at ticks 0, 5 and 10
    std::vector<float> distances;
    for (const CPcCopy* copy : Copies())
        distances.push_back((copy->m_pos - Owner().m_pos).Length());
    ASSERT_EQ(distances.size(), 3u);
    EXPECT_FLOAT_EQ(distances[0], 40);
    EXPECT_FLOAT_EQ(distances[1], 20);
    EXPECT_FLOAT_EQ(distances[2], 10);
    EXPECT_EQ(Owner().m_colour.value & 0xFFFFFF, 0xC8C800u);
}

TEST_F(FlashesAurasAndCopies, YellowCopiesOfATargetOnTheOwnerStayOnTheOwner)
{
    m_effect = Play(YellowHalluCopy);
    m_effect->m_targetPos = Owner().m_pos;
    Tick(6); // copies at ticks 0 and 5
    ASSERT_EQ(Copies().size(), 2u);
    for (const CPcCopy* copy : Copies())
        EXPECT_EQ(copy->m_pos, Owner().m_pos);
}

TEST_F(FlashesAurasAndCopies, AfterImagesFlickerWithoutCopiesOrComeEveryTickWhenQuick)
{
    m_effect = Play(BlurCopies);
    m_effect->m_pos = {-1, -1, -1};
    for (int i = 0; i < 40; ++i) {
        Tick();
        const uint32_t rgb = Owner().m_colour.value & 0xFFFFFF;
        EXPECT_TRUE(rgb == 0xFAC8C8u || rgb == 0xFAFAFAu) << std::hex << rgb;
    }
    EXPECT_TRUE(Copies().empty());
    World().RemoveGameObject(m_effect.Get());

    m_effect = Play(BlurCopies);
    m_effect->m_pos = {200, 100, 100};
    m_effect->m_lifeTime = 30;
    Tick(4);
    EXPECT_EQ(Copies().size(), 4u);
}

TEST_F(FlashesAurasAndCopies, ATintedOwnerTakesHalfOfEachSumOfTintAndColour)
{
    // Each sum is cut to a whole number before it is halved: 100 - 0.5 gives 49, 101 + 0.5 gives 50.
    Owner().m_savedColour = Argb(255, 1, 2, 3);
    Owner().m_tint = Argb(255, 100, 101, 0);
    m_effect = Play(HalluCopies);
    m_effect->m_pos = {-0.5f, 0.5f, 4};
    Tick();
    EXPECT_EQ(Owner().m_colour.value & 0xFFFFFF, 0x313202u) << std::hex << Owner().m_colour.value;
}

TEST_F(FlashesAurasAndCopies, StatusIconsStandInAColumnDownTheRightEdgeInPassOrder)
{
    // By pass: 90 and 250 in the second, 97 in the third, 93 in the fourth, 17 in the last; 90 is listed twice.
    g_timeLimitList.clear();
    for (const int id : {17, 93, 90, 97, 250, 90})
        g_timeLimitList.push_back({.id = id});
    m_effect = Play(StatusIcons);
    Tick();
    const Size screen = Renderer().ScreenSize();
    std::vector<std::array<int, 3>> icons;
    for (const CEffectPrim* icon : m_effect->Prims())
        icons.push_back(
            {icon->m_parts[0].m_angle, int(icon->m_anchorOffset.x) - screen.width, int(icon->m_anchorOffset.y)});
    const std::vector<std::array<int, 3>> column{
        {90, -32, 185}, {250, -32, 220}, {97, -32, 255}, {93, -32, 290}, {17, -32, 325}};
    ASSERT_GT(screen.height - 50, 150 + 4 * 35); // one column holds them
    EXPECT_EQ(icons, column);

    // A level lays the column out again on the same tick: 17 and the second 90 are gone.
    g_timeLimitList.pop_back();
    g_timeLimitList.erase(g_timeLimitList.begin());
    m_effect->m_level = 1;
    Tick();
    EXPECT_EQ(m_effect->Prims().size(), 4u); // the old five gone, the four left laid out
    EXPECT_EQ(m_effect->m_level, 0);
}

} // namespace
