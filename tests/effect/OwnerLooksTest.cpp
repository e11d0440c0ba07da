// The effects that only change how their owner is drawn: a look for one drawing with its counter, a tint or a turn.
#include "actor/ActorState.h"
#include "actor/CGameActor.h"
#include "base/Numeric.h"
#include "support/WithEffects.h"

namespace {

using enum EffectId;

// Plays effects on an actor and checks what they leave on it: look flags with their counters,
// heading, state and colour. RunThrough ties the checks to the effect's own frame counter rather
// than to a number of ticks, so a test can stop on an exact frame, change the owner and go on.
// Several cases share one owner, so whatever an effect leaves behind has to be cleared or allowed
// for before the next. The tint test uses a bare owner instead, where the colour left by an effect
// stays readable.
class OwnerLooks : public WithEffects {
protected:
    // Runs the effect up to and through this tick, the owner being drawn after each one.
    void RunThrough(const Handle<CVorEffect>& effect, int tick)
    {
        // The counter moves on during the tick, so after running through 10 it stands at 11 and
        // frame 10 was the last one handled. The handle is tested first because an effect may end
        // on the way.
        while (effect && effect->m_frame <= tick) {
            Owner().m_drawn = true;
            Tick();
        }
    }
};

TEST_F(OwnerLooks, EachSwitchesItsLookOnItsTicksWithTheCounterThatTheLookReads)
{
    using Counter = int (*)(const CRenderObject&);
    constexpr Counter kLookCount = [](const CRenderObject& c) { return int{c.m_lookCount}; };
    constexpr Counter kZoom = [](const CRenderObject& c) { return int{c.m_zoomStep}; };
    constexpr Counter kTrailAlpha = [](const CRenderObject& c) { return int{c.m_tintAlpha}; };
    constexpr Counter kLevel = [](const CRenderObject& c) { return int{c.m_tintLevel}; };
    constexpr Counter kFootprint = [](const CRenderObject& c) { return int{c.m_footprintTick}; };
    // Several counters are offset or limited: the trail gives 10 + 50 = 60 but stops at 199, the
    // shrink stops at 45, and the spin counts two a tick, 34 at 17. The rings climb to 200 and
    // come down again, 400 - 399 = 1.
    const struct {
        EffectId id;
        int tick;
        uint32_t look; // 0: none of the looks of this effect
        Counter counter;
        int value;
    } cases[] = {
        {Shrink, 10, kLookShrink, kZoom, 10},
        {Shrink, 60, kLookShrink, kZoom, 45},
        {StampKick, 16, 0, kLookCount, 0},
        {StampKick, 20, kLookSquash, kLookCount, 3},
        {BodySpin, 17, kLookSpin, kLookCount, 34},
        {BodySpin, 18, 0, kLookCount, 34},
        {DoubleKick, 32, kLookHop, kLookCount, 2},
        {BodyTrailFade, 10, kLookTrail, kLookCount, 60},
        {BodyTrailFade, 160, kLookTrail, kLookCount, 199},
        {Leap, 35, 0, kLookCount, 0},
        {Leap, 40, kLookLeap, kLookCount, 5},
        {Landing, 5, kLookLanding | kLookSpin, kLevel, 5},
        {BlueGlow, 55, kLookBlueGlow, kLevel, 50},
        {RunningFootprints, 260, kLookFootprints, kFootprint, 4}, // the low byte
        {ComfortRings, 199, kLookTrail, kTrailAlpha, 199},
        {ComfortRings, 200, kLookTrail, kTrailAlpha, 200},
        {ComfortRings, 399, kLookTrail, kTrailAlpha, 1},
    };
    for (const auto& [id, tick, look, counter, value] : cases) {
        SCOPED_TRACE(testing::Message() << Raw(id) << " at tick " << tick);
        CRenderObject& owner = Owner();
        owner.m_look = {};
        // Counters outlive their look, as the spin's 34 does at tick 18, so a leftover could pass
        // for the next case's value.
        owner.m_lookCount = 0;
        owner.m_zoomStep = owner.m_zoomStep2 = owner.m_tintAlpha = owner.m_tintLevel = owner.m_footprintTick = 0;
        const Handle<CVorEffect> effect = Play(id);
        RunThrough(effect, tick);
        // The additive flag is masked out because the table does not list it.
        EXPECT_EQ(Owner().m_lookFlags & ~uint32_t{kLookAdditive}, look);
        EXPECT_EQ(counter(owner), value);
        Owner().StopEffect(id);
        // Gives the stopped effect a tick to go before the next case plays on the same owner.
        Tick();
    }
}

TEST_F(OwnerLooks, TheGlowCopiesTakeTheirCounterEvenFromAnEffectThatCameFirst)
{
    const Handle<CVorEffect> first = Play(BodyGlowCopies);
    RunThrough(first, 9);
    const Handle<CVorEffect> second = Play(BodyGlowCopies);
    RunThrough(second, 33);
    // Ten ticks alone and 34 beside the second make 44, so playing the same id again left the
    // first one running.
    EXPECT_EQ(first->m_frame, 44);
    EXPECT_TRUE(Owner().m_lookFlags & kLookGlowCopies);
    EXPECT_EQ(Owner().m_lookCount, 3);
}

TEST_F(OwnerLooks, ASpinTurnsTheOwnerTwentyFiveTimesAndKeepsItsHeadingInACircle)
{
    Owner().m_heading = 350;
    const Handle<CVorEffect> effect = Play(OwnerSpin);
    RunThrough(effect, 29);
    EXPECT_EQ(Owner().m_heading, 350);
    RunThrough(effect, 100);
    // The 750 is twenty-five steps of 30; one step fewer would end at 350 and one more at 50.
    EXPECT_EQ(Owner().m_heading, 20); // 350 + 750, less 360 three times
}

TEST_F(OwnerLooks, AFlyingKickEndsItsPoseOnlyWhileTheActorStillHoldsIt)
{
    constexpr ActorState kKicking{27};
    CGameActor& actor = Owner();
    for (const ActorState meanwhile : {kKicking, ActorState::Walk}) {
        const Handle<CVorEffect> effect = Play(FlyingKick);
        RunThrough(effect, 5);
        EXPECT_EQ(actor.m_state, kKicking);
        RunThrough(effect, 34);
        // Set between frames 34 and 35, so that the effect meets this state on the frame where it
        // would end the pose.
        actor.m_state = meanwhile;
        RunThrough(effect, 35);
        if (meanwhile == kKicking)
            EXPECT_EQ(actor.m_state, ActorState::Attack);
        else
            EXPECT_NE(actor.m_state, ActorState::Attack); // the actor's own, from a walk
    }
}

// Like the source of a map's effect: nothing of its own brings its colour back.
struct BareOwner : CAbleToMakeEffect {
    bool OnProcess() override { return true; }
    void Render(const C3dMatrix&) override {}
};

TEST_F(OwnerLooks, TintsAndTranslucencyOutliveTheirEffects)
{
    BareOwner& owner = World().Spawn<BareOwner>();
    owner.SetARGB(255, 255, 255, 255);
    Handle<CVorEffect> cloak = owner.LaunchEffect(Cloaking);
    Tick(300);
    EXPECT_FALSE(cloak);
    EXPECT_EQ(owner.m_colour, (Argb{50, 255, 255, 255}));

    const Handle<CVorEffect> blue = owner.LaunchEffect(FadeToBlue);
    Tick(6);
    // Red and green are 205 less the frame: six ticks end on frame 5, giving 200, and frame 199
    // gives 6. The alpha of 50 is still the cloak's, so the tint must leave it alone.
    EXPECT_EQ(owner.m_colour, (Argb{50, 200, 200, 255}));
    Tick(300);
    EXPECT_FALSE(blue);
    EXPECT_EQ(owner.m_colour, (Argb{50, 6, 6, 255})); // of its last tick, 199
}

} // namespace
