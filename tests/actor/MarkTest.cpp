// What hangs over an actor: numbers that leap and fade, companions that follow and fly, marks that outlive it.
#include "actor/AmongActors.h"
#include "core/FrameTimer.h"
#include "resource/ActRes.h"
#include "sample/kit/Writers.h"
#include "support/TempFolder.h"

namespace {

constexpr int kHeldAction = 1000; // an emotion that stays on one frame
// Marks without an owner are put on the ground of this cell.
constexpr Point kAside = sample::kYardStart + Point{4, 2};

class OverActors : public AmongActors {
protected:
    // Eleven actions of sixteen frames. The first layer of the last frame of action 10 is mirrored.
    OverActors()
    {
        // Each pixel has palette index 1, the one colour set here. The layer is shifted by -10 and
        // -40, half the width and the full height of the picture.
        constexpr Size kSize{20, 40};
        sample::SpriteData sprite;
        sprite.palette[1] = Argb(0xFF4060E0);
        sprite.paletteImages.push_back({kSize, Bytes(kSize.width * kSize.height, 1)});
        const ACT_MOTION motion{.layers = {{.x = -kSize.width / 2, .y = -kSize.height, .spriteIndex = 0}}};
        ActData act;
        act.actions.assign(11, ACT_ACTION{.motions = std::vector(16, motion), .delay = 4});
        // Indexes 10 and 15 are the last of the eleven actions and sixteen frames. Only this layer
        // is mirrored, so the held emotion test can tell a picture that was turned back from one
        // that was plain all along.
        act.actions[10].motions[15].layers[0].isMirrored = true;
        m_folder.Write("data/sprite/held.spr", sample::WriteSpr(sprite));
        m_folder.Write("data/sprite/held.act", sample::WriteAct(act));
    }

    // Builds a mark by messages: identity and kind first, then place and files, and the tie to the
    // owner last. Without an owner the id is 0, the place is kAside and the mark stays unattached.
    CMsgEffect& Mark(MarkKind kind, CGameActor* owner, int action = 0)
    {
        CMsgEffect& mark = World().Spawn<CMsgEffect>();
        mark.SendMsg(nullptr, ActorMsg::SetUpMark, owner ? owner->Gid() : 0u, static_cast<int>(kind));
        // This is a local whose address goes into the message, so the pointer is good only until
        // this helper returns.
        const C3dVector at = owner ? owner->m_pos : OnGround(CellToWorld(kAside));
        mark.SendMsg(nullptr, ActorMsg::StartMark, &at, std::string("held.spr"), std::string("held.act"), action);
        if (owner)
            mark.SendMsg(owner, ActorMsg::AttachMark);
        return mark;
    }

    // Like Mark(), but started with StartDigit, which takes a value in place of file names, and
    // with the owner as the sender of each message.
    CMsgEffect& Digit(MarkKind kind, CGameActor& owner)
    {
        CMsgEffect& digit = World().Spawn<CMsgEffect>();
        digit.SendMsg(&owner, ActorMsg::SetUpMark, owner.Gid(), static_cast<int>(kind));
        digit.SendMsg(&owner, ActorMsg::StartDigit, &owner.m_pos, 7, 0);
        digit.SendMsg(&owner, ActorMsg::AttachMark);
        return digit;
    }

    // Without touching it, as it may be gone.
    bool IsThere(const CMsgEffect* mark)
    {
        for (CGameObject& object : World().Objects()) {
            if (&object == static_cast<const CGameObject*>(mark))
                return true;
        }
        return false;
    }

    // Frames until the mark ends, at most `most`.
    int FramesToEnd(const CMsgEffect* mark, int most)
    {
        // The frame runs before the look, so the result includes the frame in which the mark went.
        // A mark that outlasts the limit gives `most` + 1, for example 201 for 200.
        for (int frame = 1; frame <= most; ++frame) {
            Frames();
            if (!IsThere(mark))
                return frame;
        }
        return most + 1;
    }

    // The world steps once, but the frame had no fixed update step.
    void PassWithoutTick()
    {
        // Frame skipping is set outside this fixture, so it has to be switched off again before
        // returning, or the frames that follow would run with it on.
        SetFrameSkip(true);
        StartFrameTimer();
        GetElapsedFrameTicks();
        World().ProcessObjects();
        SetFrameSkip(false);
        GetElapsedFrameTicks();
    }
};

TEST_F(OverActors, ANumberLeapsAwayFromWhereItsOwnerFacesShrinksFadesAndEnds)
{
    CGameActor& owner = Spawn();
    // Set before the digit exists, so that the direction of the leap is settled whichever of the
    // digit's messages reads it.
    owner.m_heading = 100;
    CMsgEffect& digit = Digit(MarkKind::Damage, owner);
    EXPECT_EQ(digit.m_zoom, 5);
    Frames(10);
    EXPECT_LT(digit.m_pos.x, owner.m_pos.x);
    EXPECT_LT(digit.m_pos.z, owner.m_pos.z);
    EXPECT_LT(digit.m_zoom, 5);
    EXPECT_LT(digit.m_colour.A(), 250);

    const C3dVector before = digit.m_pos;
    PassWithoutTick();
    EXPECT_EQ(digit.m_pos, before) << "a frame without a step changes nothing";

    // It ends at the first step after 70 motion units, 1,680 ms, and goes with the next.
    const int endMs = (10 + FramesToEnd(&digit, 200)) * kTickMs;
    // 70 units of 24 ms are 1,680 ms. The ten frames run earlier are part of endMs, while the
    // frame without a step is left out because it must not age the digit. The two ticks of room
    // cover the ending step and the removal.
    EXPECT_GT(endMs, 1680);
    EXPECT_LE(endMs, 1680 + 2 * kTickMs);
}

TEST_F(OverActors, ANumberShrinksToItsFloorAndStaysThere)
{
    CGameActor& owner = Spawn();
    CMsgEffect& digit = Digit(MarkKind::Damage, owner);
    float least = 5;
    for (int frame = 0; frame < 90; ++frame) {
        Frames();
        // The smallest zoom on the way is kept because the final value alone would hide a dip
        // below the floor.
        least = std::min(least, digit.m_zoom);
    }
    EXPECT_EQ(digit.m_zoom, 1.2f);
    // The bound is 1.2 - 0.16 = 1.04: the step that crosses the floor may overshoot by up to 0.16
    // before the zoom is set to exactly 1.2.
    EXPECT_GT(least, 1.2f - 0.24f * 2 / 3) << "at most one step below the floor";
}

TEST_F(OverActors, TheSecondNumberStandsHigherGrowsToThreeAndEndsAfter120)
{
    CGameActor& owner = Spawn();
    CMsgEffect& total = Digit(MarkKind::Total, owner);
    // Heights grow downward, so subtracting 27 puts the total above its owner.
    EXPECT_EQ(total.m_pos.y, owner.m_pos.y - 27);
    Frames(60);
    EXPECT_EQ(total.m_zoom, 3);
    const int endMs = (60 + FramesToEnd(&total, 200)) * kTickMs;
    // 120 units of 24 ms make 2,880 ms, with the same two ticks of room as for the damage number.
    // The 60 frames already played count towards it.
    EXPECT_GT(endMs, 120 * 24);
    EXPECT_LE(endMs, 120 * 24 + 2 * kTickMs);
}

TEST_F(OverActors, WhenTheOwnerGoesACartGoesAtOnceAndANumberPlaysOn)
{
    CGameActor& owner = Spawn();
    CMsgEffect& cart = Mark(MarkKind::Cart, &owner);
    CMsgEffect& total = Digit(MarkKind::Total, owner);
    Frames();
    // The message is sent by hand and the owner itself stays in the world, so what happens to the
    // marks comes from OwnerGone and not from a missing actor.
    cart.SendMsg(nullptr, ActorMsg::OwnerGone);
    total.SendMsg(nullptr, ActorMsg::OwnerGone);
    // The cart leaves the list of objects when the world next runs, so one frame has to pass
    // before looking for it.
    Frames();
    EXPECT_FALSE(IsThere(&cart));
    ASSERT_TRUE(IsThere(&total));
    const C3dVector x = total.m_pos;
    Frames(10);
    EXPECT_TRUE(IsThere(&total));
    EXPECT_EQ(total.m_pos.x, x.x) << "it no longer follows";
}

TEST_F(OverActors, AFalconFliesATenthOfTheWayAndThenComesBackToItsOwner)
{
    CGameActor& owner = Spawn();
    CMsgEffect& falcon = Mark(MarkKind::Falcon, &owner);
    falcon.SetMotionDelay(6);
    // Gives the falcon time to settle at its resting height, 25 above the ground, so that the
    // flight starts from a known state.
    Frames(40);
    EXPECT_FLOAT_EQ(falcon.m_pos.y, GroundHeight(falcon.m_pos.x, falcon.m_pos.z) - 25);

    const C3dVector target = falcon.m_pos + C3dVector{50, -30, 20};
    // For the offset of 50, -30, 20 a step is 5 in x and 2 in z. Height is left out of the
    // per-frame check because it changes unevenly during the flight.
    const C3dVector step = (target - falcon.m_pos) * 0.1f;
    falcon.SendMsg(nullptr, ActorMsg::FlyTo, &target);
    int levelSteps = 0;
    // Twelve equal steps carry the falcon 60 in x, past the target that lies 50 away: it keeps its
    // course beyond the point instead of stopping there.
    for (int frame = 0; frame < 12; ++frame) {
        const C3dVector before = falcon.m_pos;
        Frames();
        EXPECT_NEAR(falcon.m_pos.x - before.x, step.x, 0.01f);
        EXPECT_NEAR(falcon.m_pos.z - before.z, step.z, 0.01f);
        // The comparison counts as 1 when the height did not change at all. The two checks after
        // the loop ask for some level steps, but not for twelve, as it must also dive or climb.
        levelSteps += falcon.m_pos.y == before.y;
    }
    EXPECT_GT(levelSteps, 0) << "it holds its height between the dive and the climb";
    EXPECT_LT(levelSteps, 12);

    Frames(40);
    ASSERT_TRUE(IsThere(&falcon));
    EXPECT_FLOAT_EQ(falcon.m_pos.y, GroundHeight(falcon.m_pos.x, falcon.m_pos.z) - 25) << "following again";
    // Coming back takes a varying time, so the test runs until the falcon is within 12 of its
    // owner, with 400 as the limit.
    EXPECT_TRUE(RunUntil([&] { return falcon.GetDistance(owner.m_pos.x, owner.m_pos.z) < 12; }, 400));
}

TEST_F(OverActors, APulsePromptsItsOwnerEvery34Units)
{
    // An owner that notes the mark's motion time at each pulse and then lets PlainActor handle the
    // message as usual. While `mark` is null, pulses are passed on without being noted.
    class Listener : public PlainActor {
    public:
        std::vector<float> pulses;
        const CMsgEffect* mark = nullptr;

    protected:
        MsgArg OnMsg(CGameObject* sender, ActorMsg msg, const MsgArgs& args) override
        {
            if (msg == ActorMsg::MarkPulse && mark)
                pulses.push_back(mark->GetMotionTime());
            return PlainActor::OnMsg(sender, msg, args);
        }
    };
    Listener& owner = World().AddActor(120'500, std::make_unique<Listener>());
    CMsgEffect& pulse = Mark(MarkKind::Pulse, &owner);
    // The mark exists only once Mark() has returned, so the pointer is set afterwards; a pulse
    // sent during the setup would not be noted.
    owner.mark = &pulse;
    Frames(180);
    // Stops the test if there are too few pulses, which also keeps back() below from being called
    // on an empty vector.
    ASSERT_GE(owner.pulses.size(), 3u);
    for (float time : owner.pulses)
        EXPECT_EQ(static_cast<int>(time) % 34, 0) << time;
    // With a pulse at each multiple of 34, times of 34 and 68 fit; the last one noted must have
    // got at least as far as 68.
    EXPECT_GE(owner.pulses.back(), 68);
}

TEST_F(OverActors, AHeldEmotionShowsItsFrameUnmirroredAndLeavesTheSharedActAlone)
{
    // The act has eleven actions, so 1000 cannot be a plain index into it. The mark must rest on
    // action 10, frame 15, which is the mirrored one.
    CMsgEffect& held = Mark(MarkKind::Emotion, nullptr, kHeldAction);
    Frames(3);
    ASSERT_EQ(held.m_curAction, 10);
    ASSERT_EQ(held.m_curMotion, 15);

    const CActRes* act = held.GetAct();
    ASSERT_TRUE(act);
    // The flag in the act must still be set after drawing. Clearing it there to show the mark
    // unmirrored would change the picture for other users of the same act.
    EXPECT_TRUE(act->GetMotion(10, 15).GetLayer(0).isMirrored);

    // The quad round the mark's foot: the left edge of its picture is drawn on the left.
    bool found = false;
    for (const QueuedPrimitive& drawn : Drawn()) {
        if (drawn.vertices.size() != 4)
            continue;
        const auto [leftmost, rightmost] = std::ranges::minmax_element(drawn.vertices, {}, &ScreenVertex::x);
        // Keeps quads that span the mark's foot on the screen and are at most 200 wide; others
        // belong to something else in the scene.
        if (leftmost->x > held.m_screenPos.x || rightmost->x < held.m_screenPos.x || rightmost->x - leftmost->x > 200)
            continue;
        const auto [firstU, lastU] = std::ranges::minmax_element(drawn.vertices, {}, &ScreenVertex::u);
        // With one u for all corners there is no left or right in the picture to compare.
        if (firstU->u == lastU->u)
            continue;
        found = true;
        // Unmirrored, the smallest u is on the left: u 0 at x 90 and u 1 at x 110 passes, and the
        // same corners swapped would fail.
        EXPECT_LE(firstU->x, lastU->x);
    }
    // Without this the test would pass when the filters above skipped every primitive.
    EXPECT_TRUE(found);
}

} // namespace
