// Floating pictures: plates sized by the map, item icons that come up in turn and sprays of pictures.
#include "base/CodePage.h"
#include "effect/EffectSteps.h"

#include <numeric>

namespace {

using PicturePlates = EffectSteps;

TEST_F(PicturePlates, AMapSizesItsOrbsByItsFirstParameter)
{
    for (auto [param, scale] : {std::pair{0.0f, 120.0f}, {50.0f, 60.0f}}) {
        const std::vector<CEffectPrim*> plates = FirstPrims(EffectId::OrbPlates, param);
        ASSERT_EQ(plates.size(), 4u);
        EXPECT_FLOAT_EQ(plates[0]->m_parts[0].m_scale, scale);
        EXPECT_EQ(plates[1]->m_parts[0].m_vertexFlags[2], 12); // kind 13 shows as kind 12 does
    }
}

TEST_F(PicturePlates, ItemIconsComeUpEveryThirtyTicks)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::IconCircle, 300);
    for (int tick = 0; tick < 300; ++tick)
        EXPECT_EQ(counts[tick], tick % 30 == 1 ? 1 : 0) << tick;
}

TEST_F(PicturePlates, WeaponsAreThrownOnceWhileTheirSoundPealsFourTimes)
{
    const std::vector<int> counts = LaunchesPerTick(EffectId::WeaponSpray, 40);
    EXPECT_EQ(counts[0], 8);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 8);
    EXPECT_EQ(std::ranges::count(SoundNames(), "effect\\복호격.wav"_ko), 4);
}

} // namespace
