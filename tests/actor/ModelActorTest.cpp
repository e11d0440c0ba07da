// Actors that are skinned models: their animations, turning, picking and corpses.
#include "actor/ActorRecords.h"
#include "actor/C3dGrannyGameActor.h"
#include "actor/CGrannyPc.h"
#include "actor/CNpc.h"
#include "actor/Heading.h"
#include "base/CodePage.h"
#include "core/File.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameMsg.h"
#include "session/CSession.h"
#include "session/DataTables.h"
#include "session/SpriteNames.h"
#include "support/InWorld.h"
#include "ui/controls/UIGage.h"
#include "world/CActorPickNode.h"

namespace {

constexpr int kId = 110'002;
constexpr int kGolemJob = 1008;
constexpr Point kCell = sample::kYardStart + Point{3, 0};

class ModelActor : public InWorld {
protected:
    // Hands the actor to the world, lets it enter through the same message for each type, and runs
    // a frame so that it has been drawn when the test begins. The world owns it from then on, so
    // the reference returned is good only until the actor is removed.
    template <class Actor> Actor& Enter(std::unique_ptr<Actor> made, int job)
    {
        Actor& actor = World().AddActor(kId, std::move(made));
        ACTOR_ENTRY_INFO entry{{.id = kId, .job = job, .speed = 200}, kCell.x, kCell.y};
        actor.SendMsg(nullptr, ActorMsg::EnterStanding, &entry);
        Frames();
        return actor;
    }

    C3dGrannyGameActor& Golem()
    {
        // CreateNpcActor returns a plain actor pointer. Casting to a reference throws if the job
        // did not give a model, so a wrong type ends the test here.
        return dynamic_cast<C3dGrannyGameActor&>(Enter(CGameMode::CreateNpcActor(kGolemJob), kGolemJob));
    }

    // The golem is the only thing made of so many triangles at once.
    std::vector<QueuedPrimitive> Meshes() const
    {
        std::vector<QueuedPrimitive> drawn = Drawn();
        // 17 * 36 is 612 vertices, or 204 triangles at three corners each. A change to the golem's
        // mesh has to be matched here, or every test that uses Meshes() will find nothing.
        std::erase_if(drawn, [](const QueuedPrimitive& primitive) { return primitive.vertices.size() != 17 * 36; });
        return drawn;
    }

    // Characters are five models, whatever their look.
    void WriteCharacterModels()
    {
        const auto golem = LoadFile("model\\crag_golem.gr2");
        // The assertion leaves only this helper, not the test that called it. That test goes on
        // without the model files.
        ASSERT_TRUE(golem);
        // Each part gets the golem's own bytes, so each one drawn has the vertex count that
        // Meshes() looks for and a whole character shows up as five.
        for (const char* name : {"SWM@hd기본_3", "hr기본_99", "SWM@bd기본_3", "SWM@pt기본_3", "SWM@le기본_3"})
            m_folder.Write(fmt::format("data/model/{}.gr2", name), *golem);
    }
};

TEST_F(ModelActor, StandsOnItsCellAndCanBePicked)
{
    Golem();
    const Point foot = ScreenPointOf(kCell);
    ASSERT_EQ(Meshes().size(), 1u);
    // Screen y grows downward, so the smallest y is the top of the model, which must be more than
    // 60 above the foot. The pick below aims 30 above it, well inside that height.
    EXPECT_LT(std::ranges::min(Meshes()[0].vertices, {}, &ScreenVertex::y).y, foot.y - 60) << "it is upright";
    const auto pick = ActorPickTree().PickAt(foot.x, foot.y - 30);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->id, uint32_t{kId});
}

TEST_F(ModelActor, EachActionPlaysItsAnimation)
{
    C3dGrannyGameActor& golem = Golem();
    // Several actions share an animation: both attacks play the same one, and sitting, the skill
    // and the unknown action -8 fall back to standing.
    const std::pair<int, ModelAnimation> cases[] = {
        {kPcStand, kAnimationStand},         {kPcWalk, kAnimationWalk},   {kPcSit, kAnimationStand},
        {kPcPickUp, kAnimationPickUp},       {kPcReady, kAnimationReady}, {kPcThrow, kAnimationThrow},
        {kPcFlinch, kAnimationFlinch},       {kPcDead, kAnimationDie},    {kPcAttack, kAnimationAttack},
        {kPcSecondAttack, kAnimationAttack}, {kPcSkill, kAnimationStand}, {-8, kAnimationStand},
    };
    for (const auto& [action, animation] : cases) {
        golem.SetMotionSpeed(action, PlayMode::Once);
        EXPECT_EQ(golem.Animation(), animation) << action;
    }
}

TEST_F(ModelActor, AnAttackPlaysOnceAndFasterAtAHigherSpeed)
{
    C3dGrannyGameActor& golem = Golem();
    // The factor scales the duration, so a smaller one is faster: 0.5 turns 700 ms into 350.
    for (const auto& [factor, duration] : {std::pair{1.0f, 700}, {0.5f, 350}}) {
        golem.m_attackSpeedFactor = factor;
        golem.SetAction(ActorState::Attack);
        // The two looks are 50 ms before and 50 ms after the expected end: at 650 and 750 ms for
        // the usual pace, at 300 and 400 for the faster one.
        Wait(duration - 50);
        EXPECT_EQ(golem.Animation(), kAnimationAttack);
        Wait(100);
        EXPECT_EQ(golem.Animation(), kAnimationStand);
        EXPECT_EQ(golem.m_state, ActorState::Stand);
        EXPECT_EQ(golem.m_attackSpeedFactor, 1) << "the next attack has the usual pace";
    }
    Wait(1500);
    EXPECT_EQ(golem.Animation(), kAnimationStand) << "standing goes on without end";
}

// An attack that a packet starts between two drawings is as far on at the next one as the time since the last.
TEST_F(ModelActor, ANewAnimationCountsTheTimeSinceTheLastDrawing)
{
    C3dGrannyGameActor& golem = Golem();
    // Time passes here without a drawing. At the first look after the attack began 600 ms have
    // gone by since the last drawing, less than the 700 it lasts; at the second, 750. Counted from
    // SetAction it would be only 450, and the attack would still be playing.
    m_clock.Advance(300);
    golem.SetAction(ActorState::Attack);
    Wait(300);
    EXPECT_EQ(golem.Animation(), kAnimationAttack);
    Wait(150);
    EXPECT_EQ(golem.Animation(), kAnimationStand);
}

TEST_F(ModelActor, AGuildFlagAsksOnceForItsMissingEmblemAndIsLitFromTheEye)
{
    // The actor has the golem's model but enters with the guild flag's job. That gives it a flag's
    // behaviour while Meshes() can still recognise it by its vertex count.
    Enter(std::make_unique<C3dGrannyGameActor>(GetJobSpriteName(kGolemJob)), kGuildFlagJob);
    const auto requests = [this] {
        return std::ranges::count_if(m_record.modeMessages, [](const auto& m) { return m.Is(GameMsg::RequestEmblem); });
    };
    EXPECT_EQ(requests(), 1);
    Frames(3);
    EXPECT_EQ(requests(), 1);
    // The faces of a closed model that the eye sees run one way round on the screen, and lie nearer on the whole.
    const auto greyOfSeenAndHiddenFaces = [](std::span<const ScreenVertex> vertices) {
        // Sums over the triangles that run one way round on the screen, later divided by their
        // count.
        struct Side {
            float depth = 0;
            int grey = 0, count = 0;
        } sides[2];
        for (size_t corner = 0; corner + 2 < vertices.size(); corner += 3) {
            const ScreenVertex &a = vertices[corner], &b = vertices[corner + 1], &c = vertices[corner + 2];
            // The comparison is the sign of the triangle's cross product, used as index 0 or 1. A
            // triangle without area has equal products and goes to side 0.
            Side& side = sides[(b.x - a.x) * (c.y - a.y) < (b.y - a.y) * (c.x - a.x)];
            side.depth += a.z + b.z + c.z;
            side.grey += a.colour.R();
            ++side.count;
        }
        // Each depth sum takes in three corners per triangle, so the quotient is three times the
        // mean, which does not matter as both sides are treated alike. Smaller means nearer. Each
        // side needs at least one triangle, since the greys are divided as whole numbers.
        const auto [seen, hidden] = sides[0].depth / sides[0].count < sides[1].depth / sides[1].count
                                        ? std::pair{sides[0], sides[1]}
                                        : std::pair{sides[1], sides[0]};
        return std::pair{seen.grey / seen.count, hidden.grey / hidden.count};
    };
    // The turns add up: the first pass looks from the starting side and the second from 120
    // degrees further on. A light fixed in the world would not keep the visible side the brighter
    // one from both.
    for (const float turn : {0.0f, 120.0f}) {
        View().AddLongitude(turn);
        Frames(60);
        const std::vector<QueuedPrimitive> meshes = Meshes();
        ASSERT_EQ(meshes.size(), 1u);
        const auto [seen, hidden] = greyOfSeenAndHiddenFaces(meshes[0].vertices);
        EXPECT_GT(seen, hidden + 40) << "a flag is lit from the eye, at " << turn;
    }
}

TEST_F(ModelActor, ModelsStandUprightWhicheverAxisIsTheirOwnUp)
{
    for (const float facing : {0.0f, 90.0f, 215.0f}) {
        const C3dVector up = PlaceModel("flag", {}, facing).Rotate({0, 1, 0});
        // The name picks the axis: a model called flag90 has z as its own up, the other has y.
        // Either has to end at y = -1 whatever the facing.
        const C3dVector quarterTurnedUp = PlaceModel("flag90", {}, facing).Rotate({0, 0, 1});
        EXPECT_NEAR(up.y, -1, 1e-5f) << "y grows downward";
        EXPECT_NEAR(quarterTurnedUp.y, -1, 1e-5f);
    }
}

TEST_F(ModelActor, ItsCastGaugeFollowsItAndEnds)
{
    C3dGrannyGameActor& golem = Golem();
    // The gauge is given 300 ms. It is looked at after 200, when it must still be there, and again
    // after 350, when it must be gone.
    golem.SendMsg(nullptr, ActorMsg::ShowCastGauge, 300);
    Wait(200);
    ASSERT_TRUE(golem.m_overhead.gaugeWnd);
    EXPECT_NEAR(golem.m_overhead.gaugeWnd->Bounds().Centre().x, golem.m_screenPos.x, 1);
    Wait(150);
    EXPECT_FALSE(golem.m_overhead.gaugeWnd);
}

TEST_F(ModelActor, TurnsTheShortWayInStepsAndThenFacesItsHeading)
{
    C3dGrannyGameActor& golem = Golem();
    EXPECT_EQ(golem.Facing(), 0);
    golem.m_heading = 90;
    Frames();
    // The drawn facing aims at 180 less the heading, here 90, and covers 6 degrees in a step.
    EXPECT_EQ(golem.Facing(), 6);
    Frames(30);
    // Turning may stop short of the goal, so two steps of 6 are allowed. Even at 78 degrees the x
    // of the turned forward axis is about 0.98, which the next check accepts.
    EXPECT_NEAR(golem.Facing(), 90, 12);
    EXPECT_GT(PlaceModel("", {}, golem.Facing()).Rotate({0, 0, 1}).x, 0.9f);
}

// The first step takes 180 less the heading as it is; once past a full turn, the fraction of a degree is dropped.
TEST_F(ModelActor, TurnsInWholeDegreesOncePastAFullTurn)
{
    // Added without Enter(), which would run a frame, so that the first ProcessObjects() below is
    // also the actor's first step.
    C3dGrannyGameActor& golem =
        World().AddActor(kId, std::make_unique<C3dGrannyGameActor>(GetJobSpriteName(kGolemJob)));
    golem.SetJobLook(kGolemJob, 0);
    golem.m_heading = 200.5f;
    World().ProcessObjects();
    // 180 - 200.5 is -20.5, taken over at once and with its fraction instead of in steps of 6.
    EXPECT_EQ(golem.Facing(), -20.5f);
    golem.m_heading = 150;
    for (int step = 0; step < 40; ++step)
        World().ProcessObjects();
    // From 3, five more steps of 6 lead to 33, within one step of the 30 that a heading of 150
    // asks for.
    EXPECT_EQ(golem.Facing(), 33) << "339.5 turned up through 363.5, which counts as 3";
    golem.m_heading = 370.5f;
    World().ProcessObjects();
    // 370.5 less a full turn is 10.5, and the half degree is dropped from the heading itself, not
    // just from what is drawn.
    EXPECT_EQ(golem.m_heading, 10);
}

TEST_F(ModelActor, ACorpseHoldsThenFadesOutStepByStep)
{
    World().Spawn<CGrannyCorpse3d>(GetJobSpriteName(kGolemJob), OnGround(CellToWorld(kCell)), 0.0f);
    int steps = 0;
    // Each frame takes one step more, and draws what that step left.
    const auto alphaAfter = [&](int count) {
        // The loop only goes forward from the steps already taken, so the counts asked for must
        // rise. After 355 the drawing frame has made it 356, and the next call has no steps left
        // to add.
        for (; steps < count; ++steps)
            World().ProcessObjects();
        Frames();
        ++steps;
        const std::vector<QueuedPrimitive> meshes = Meshes();
        // -1 stands for a corpse that is no longer drawn, as against one drawn with alpha 0.
        return meshes.empty() ? -1 : meshes[0].vertices[0].colour.A();
    };
    // Up to 355 the corpse is opaque. From 356 on the alpha is 600 less the step: 244 at 356, 100
    // at 500, 0 at 600, and at 601 it is gone.
    for (const auto& [step, alpha] : {std::pair{355, 255}, {356, 244}, {500, 100}, {600, 0}, {601, -1}})
        EXPECT_EQ(alphaAfter(step), alpha) << step;
}

TEST_F(ModelActor, LeavesACorpseThatFades)
{
    Golem().SendMsg(nullptr, ActorMsg::Die);
    Frames(2);
    // The actor has left the world's list, yet its model is still drawn below: the corpse is an
    // object of its own.
    EXPECT_THAT(World().Actors(), testing::IsEmpty());
    // Takes `count` steps and one more with the frame that draws, so the calls below take 301, 201
    // and 101.
    const auto step = [this](int count) {
        for (int done = 0; done < count; ++done)
            World().ProcessObjects();
        Frames();
    };
    step(300);
    EXPECT_EQ(Meshes().at(0).vertices[0].colour.A(), 255);
    step(200);
    // About 502 steps into the corpse's life the alpha is near 600 - 502 = 98. The margin of 3
    // covers the frames around the death, as the corpse does not start with the first of them.
    EXPECT_NEAR(Meshes().at(0).vertices[0].colour.A(), 98, 3);
    step(100);
    EXPECT_THAT(Meshes(), testing::IsEmpty());
}

TEST_F(ModelActor, OnlyAJobNamedForAModelIsMadeOne)
{
    constexpr int kJob = 1999;
    // The extension decides wherever it stands in the name, so warden.gr2.old also makes a model,
    // while a name without it makes a CNpc.
    for (const auto& [name, isModel] : {std::pair{"warden.gr2", true}, {"warden.gr2.old", true}, {"warden", false}}) {
        Session().Tables().spriteNames.jobNames[kJob] = name;
        const std::unique_ptr<CGameActor> made = CGameMode::CreateNpcActor(kJob);
        EXPECT_EQ(dynamic_cast<C3dGrannyGameActor*>(made.get()) != nullptr, isModel) << name;
        EXPECT_EQ(dynamic_cast<CNpc*>(made.get()) != nullptr, !isModel) << name;
    }
}

TEST_F(ModelActor, WithoutItsFileItStillActsAndDies)
{
    CGameActor& ghost = Enter(std::make_unique<C3dGrannyGameActor>("nothing.gr2"), kGolemJob);
    ghost.SetAction(ActorState::Attack);
    Frames(3);
    // Without an animation to wait for, the attack must end within a few frames; an actor stuck in
    // it would never get back to standing.
    EXPECT_EQ(ghost.m_state, ActorState::Stand);
    ghost.SendMsg(nullptr, ActorMsg::Die);
    Frames(3);
    EXPECT_THAT(World().Actors(), testing::IsEmpty());
}

TEST_F(ModelActor, ACharacterIsFiveModelsThatActAsOne)
{
    WriteCharacterModels();
    CGrannyPc& character = Enter(std::make_unique<CGrannyPc>(), 1);
    EXPECT_EQ(Meshes().size(), 5u);

    character.SetAction(ActorState::Sit);
    Wait(3000);
    EXPECT_EQ(character.Animation(), kAnimationSit) << "sitting never ends by itself";
    // The character stands up before it attacks, so the attack does not start from the sitting
    // state.
    character.SetAction(ActorState::Stand);
    character.SetAction(ActorState::Attack);
    // The attack is still playing after 1,000 ms and over by 1,500. Unlike the golem, the
    // character then goes to its ready animation and not to standing.
    Wait(1000);
    EXPECT_EQ(character.Animation(), kAnimationAttack);
    Wait(500);
    EXPECT_EQ(character.Animation(), kAnimationReady);

    // Within 16 degrees either way the drawn heading stays; beyond, it turns 16 degrees a frame.
    const float facing = character.Facing();
    for (const float slack : {10, -10, 16, -16}) {
        // Facing is 180 less the heading, so this heading asks for a facing that is off by exactly
        // the slack. The list includes 16 itself, which must not start a turn yet.
        character.m_heading = ReduceHeading(180 - facing + slack);
        Frames();
        EXPECT_EQ(character.Facing(), facing) << slack;
    }
    // A heading 90 higher asks for a facing 90 lower. Three frames cover 48 degrees of that, so no
    // frame here is a shortened last step.
    character.m_heading = ReduceHeading(180 - facing + 90);
    for (int frame = 1; frame <= 3; ++frame) {
        Frames();
        EXPECT_EQ(character.Facing(), ReduceHeading(facing - 16 * frame));
    }
}

TEST_F(ModelActor, ACharacterThatStandsUpRemembersTheSeatItLeft)
{
    CGrannyPc& character = Enter(std::make_unique<CGrannyPc>(), 1);
    character.SetAction(ActorState::Sit);
    // No frame runs between the two calls, so the seat must be remembered by SetAction itself.
    character.SetAction(ActorState::Stand);
    EXPECT_EQ(character.m_prevIdleState, ActorState::Sit);
    EXPECT_EQ(character.m_state, ActorState::Stand);
}

// The mark of a cast still running is what makes the attack that ends it a counter.
TEST_F(ModelActor, ACharacterStillCastingKeepsItsMarkAsOneOfSpritesDoes)
{
    CGrannyPc& character = Enter(std::make_unique<CGrannyPc>(), 1);
    character.SetAction(ActorState::Casting);
    // Set after SetAction, so the test looks only at whether a frame spent casting clears the
    // mark.
    character.m_castStarted = true;
    Frames();
    EXPECT_TRUE(character.m_castStarted);
}

TEST_F(ModelActor, ACharactersHpGaugeHidesWhenItIsCloaked)
{
    constexpr uint32_t kCloaked = 0x2;
    // The option is switched on before the message arrives, so that the gauge is made at all.
    Session().m_options.monsterHp = true;
    CGrannyPc& character = Enter(std::make_unique<CGrannyPc>(), 1);
    character.SendMsg(nullptr, ActorMsg::ShowMonsterHp, 50, 100, 0);
    ASSERT_TRUE(character.m_overhead.hpGaugeWnd);
    character.m_option = kCloaked;
    Frames();
    // The gauge window still exists while its actor is cloaked and is merely hidden, so its
    // pointer can be used here.
    EXPECT_FALSE(character.m_overhead.hpGaugeWnd->GetShow());
}

TEST_F(ModelActor, AMaleMonkHoldsTheFirstFrameOfHisSkill)
{
    constexpr int kMonkJob = 15;
    WriteCharacterModels();
    // With the same job and the same action, the male keeps the skill's action with the sequence
    // running, while the female is already back in the ready action with none running.
    for (const auto& [sex, holds] : {std::pair{kMale, true}, {kFemale, false}}) {
        CGrannyPc& monk = Enter(std::make_unique<CGrannyPc>(), kMonkJob);
        monk.SetSex(sex);
        monk.SetAction(ActorState::Skill);
        EXPECT_EQ(monk.m_sequence.IsRunning(), holds) << sex;
        EXPECT_EQ(monk.m_baseAction, holds ? kPcSkill : kPcReady) << sex;
        // Both rounds use the same id, so the first monk has to leave before the second enters.
        // `monk` must not be used after this.
        World().RemoveActor(kId);
    }
}

} // namespace
