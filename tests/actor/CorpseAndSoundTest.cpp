// What a dead monster leaves on the ground, and the map's sounding places.
#include "actor/CGameActor.h"
#include "actor/MapSources.h"
#include "actor/PassingObjects.h"
#include "support/InGame.h"
#include "world/CWorld.h"

namespace {

// Checks, through the game clock, how long a monster's corpse stays and where and when a sound
// source is heard. The corpse is looked up among the world's objects once the monster has died,
// and its fading is measured from its own start time. Sources are placed relative to the player,
// and their sounds are read from the record, which PlaceSource empties so that counts start with
// the new source.
class LeftInTheWorld : public InGame {
protected:
    CCorpse* FindCorpse()
    {
        for (CGameObject& object : Mode().World().Objects()) {
            if (auto* corpse = dynamic_cast<CCorpse*>(&object))
                return corpse;
        }
        return nullptr;
    }

    // A source whose middle is this far from the player.
    void PlaceSource(C3dVector offset, int width, int height, float cycleSeconds)
    {
        Mode().World().Spawn<CSoundMaker>(WORLD_SOUND_SOURCE{.waveName = "river.wav",
                                                             .position = Player().m_pos + offset,
                                                             .volume = 1,
                                                             .width = width,
                                                             .height = height,
                                                             .range = 40,
                                                             .cycleSeconds = cycleSeconds});
        ClearRecords();
    }
};

} // namespace

TEST_F(LeftInTheWorld, ACorpseFadesByOnePerTickAndGoesAfter255)
{
    SpawnMonster(kMonsterId, {34, 32}).SendMsg(nullptr, ActorMsg::Die);
    Wait(1000);
    // The handle turns null when the corpse leaves the world, so it can still be asked after the
    // last tick.
    const Handle<CRenderObject> corpse = FindCorpse();
    ASSERT_TRUE(corpse);
    const uint32_t start = corpse->m_motionStartTime;
    const auto alphaAfterTicks = [&](int ticks) {
        // Waits until a moment counted from the corpse's start, at 24 ms a tick, so waits do not
        // add up; ticks must therefore rise from call to call.
        Wait(start + ticks * 24 - m_clock.Milliseconds());
        return corpse ? corpse->m_colour.A() : -1;
    };
    EXPECT_NEAR(alphaAfterTicks(100), 155, 1);
    EXPECT_NEAR(alphaAfterTicks(200), 55, 1);
    EXPECT_TRUE(corpse);
    alphaAfterTicks(256);
    EXPECT_FALSE(corpse);
}

TEST_F(LeftInTheWorld, ASourceSoundsFromTheEdgeFacingThePlayerOncePerCycle)
{
    PlaceSource({2, 0, 0.5f}, 20, 10, 2);
    Frames(2);
    ASSERT_EQ(m_record.sounds.size(), 1u) << "the first cycle is over from the start";
    // Standing inside, the player hears the edge that its offset points to: the slope 1/4 is steeper than the
    // whole-number quotient 10 / 20, which is 0.
    EXPECT_FLOAT_EQ(m_record.sounds[0].x, -18);
    // Half the height is 5, so z is 0.5 - 5 = -4.5; at slope 1/4 that is 20 along x, and 2 - 20 =
    // -18.
    EXPECT_FLOAT_EQ(m_record.sounds[0].z, -4.5f);
    Wait(1900);
    EXPECT_EQ(m_record.sounds.size(), 1u);
    Wait(200);
    EXPECT_EQ(m_record.sounds.size(), 2u);
}

TEST_F(LeftInTheWorld, ASourceWithoutACycleSoundsAtEveryStep)
{
    PlaceSource({20, 0, 0}, 10, 4, 0);
    Frames(11);
    EXPECT_EQ(m_record.sounds.size(), 10u) << "once the clock has moved";
    ASSERT_FALSE(m_record.sounds.empty());
    // Slope 0 meets the side edge, half the width away: 20 - 5 = 15.
    EXPECT_FLOAT_EQ(m_record.sounds[0].x, 15) << "from the near side";
}
