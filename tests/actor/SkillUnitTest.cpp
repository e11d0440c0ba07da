// Skill units: who sees a trap, what a unit's hits look like, and graffiti.
#include "actor/ActorRecords.h"
#include "actor/C3dGrannyGameActor.h"
#include "actor/CSkill.h"
#include "actor/EffectLink.h"
#include "actor/PassingObjects.h"
#include "actor/Surroundings.h"
#include "effect/skill/CVorEffect.h"
#include "graphics/CTexture.h"
#include "session/CSession.h"
#include "support/InWorld.h"
#include "world/C3dActor.h"
#include "world/CActorPickNode.h"

namespace {

// Places skill units in a sample world and checks what they draw, which effects they start, how
// they answer clicks and how they deal out hits. Place is the way in for most tests: it puts one
// unit under a fixed id on a fixed cell and runs a frame, so each test starts with a unit that has
// already been processed once. From there messages reveal, spring or aim the unit, and the
// counting helpers walk the world's objects to see what it made. Frame counts matter in the timing
// tests, and the frame inside Place is part of them.
constexpr int kUnitId = 700;
constexpr int kStranger = 2'000'099;
constexpr int kSnare = 145, kSprung = 140, kFireWall = 127, kSafetyWall = 126, kPoisonField = 245;
constexpr Point kCell = sample::kYardStart + Point{3, 0};

class SkillUnit : public InWorld {
protected:
    // Removes the unit of the last call before it adds the new one, so a test may call this in a
    // loop with the same id. The world owns the unit, so the reference must not be used after the
    // next Place or RemoveSkill.
    CSkill& Place(int type, bool isPublic, int creator = kStranger, int range = 0)
    {
        World().RemoveSkill(kUnitId);
        CSkill& unit = World().AddSkill(kUnitId, std::make_unique<CSkill>(kUnitId));
        SKILL_UNIT_ENTRY_INFO entry{kUnitId, creator, type, kCell.x, kCell.y, isPublic, range};
        unit.SendMsg(nullptr, ActorMsg::EnterUnit, &entry);
        // Cleared before the frame runs, so that what can be clicked afterwards comes from this
        // unit's frame and not from an earlier one.
        ActorPickTree().Clear();
        Frames();
        return unit;
    }

    bool CanBeClicked(int pixelsAbove = 0)
    {
        // Screen rows count downwards, so taking pixels off y moves the click up from the cell.
        const Point at = ScreenPointOf(kCell) - Point{0, pixelsAbove};
        const auto pick = ActorPickTree().PickAt(at.x, at.y);
        return pick && pick->id == kUnitId && pick->kind == PickKind::SkillUnit;
    }

    template <class Test> int CountObjects(Test test)
    {
        int count = 0;
        for (CGameObject& object : World().Objects())
            count += test(object);
        return count;
    }

    int CountEffects(EffectId id)
    {
        return CountObjects([id](CGameObject& object) {
            // Effects share the list with other objects. The cast gives null for those, and the
            // null check keeps GetEffectId away from them.
            const auto* effect = dynamic_cast<const CVorEffect*>(&object);
            return effect && GetEffectId(*effect) == id;
        });
    }

    int CountLaunchers()
    {
        return CountObjects(
            [](CGameObject& object) { return dynamic_cast<CDummyEffectLauncher*>(&object) != nullptr; });
    }

    // The lines of the sheet, 36 pixels each, that hold any letter.
    std::vector<int> LinesOf(std::string_view text)
    {
        CGraffiSkill& graffiti = World().Spawn<CGraffiSkill>();
        graffiti.SendMsg(nullptr, ActorMsg::DrawGraffiti, text, kCell.x, kCell.y);
        const Image& sheet = graffiti.TextTexture()->Pixels();
        std::vector<int> lines;
        for (int line = 0; line < 10; ++line) {
            const Argb* row = sheet.Row(line * 36 + 16);
            // A pixel counts as part of a letter when it is neither transparent nor the colour
            // key.
            if (std::any_of(row, row + sheet.Width(), [](Argb pixel) { return pixel.A() && !IsColourKey(pixel); }))
                lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(SkillUnit, AStrangersTrapIsHiddenUntilItIsRevealed)
{
    CSkill& trap = Place(kSnare, false);
    EXPECT_FALSE(WasDrawn("iron.bmp"));
    EXPECT_FALSE(CanBeClicked());

    trap.SendMsg(nullptr, ActorMsg::RevealUnit);
    const C3dActor* model = trap.TrapModel();
    // Revealing a second time must keep the model that is there, which the comparison of pointers
    // below shows.
    trap.SendMsg(nullptr, ActorMsg::RevealUnit);
    Frames();
    EXPECT_EQ(trap.TrapModel(), model);
    EXPECT_TRUE(WasDrawn("iron.bmp"));
    EXPECT_TRUE(CanBeClicked());
    EXPECT_FALSE(CanBeClicked(60)) << "only where it lies";
    EXPECT_EQ(FindTarget(kUnitId), &trap);

    World().RemoveSkill(kUnitId);
    Frames(2);
    EXPECT_FALSE(WasDrawn("iron.bmp"));

    // The trap is again not public and is not revealed. That its creator is the player's own
    // account is enough to show it.
    Place(kSnare, false, Session().m_account.aid);
    EXPECT_TRUE(WasDrawn("iron.bmp")) << "one's own";
}

TEST_F(SkillUnit, ItsModelIsItsOwnAndLeavesTheMapsModelsAlone)
{
    // The trap's model is held by the unit and not in the world's list, so the count must stay the
    // same when the unit comes and when it goes.
    const size_t mapModels = World().Models().size();
    CSkill& trap = Place(kSnare, true);
    ASSERT_TRUE(trap.TrapModel());
    EXPECT_EQ(World().Models().size(), mapModels);
    World().RemoveSkill(kUnitId);
    Frames(2);
    EXPECT_EQ(World().Models().size(), mapModels);
    EXPECT_FALSE(WasDrawn("iron.bmp"));
}

TEST_F(SkillUnit, ARepeatingEffectStartsAtOnceAndAgainJustBeforeItEnds)
{
    constexpr int kLead = 7;
    // The effect is started again 7 frames before the last one runs out, so that no gap shows.
    const int period = GetEffectLifetime(EffectId::SafetyWall) - kLead;
    ASSERT_GT(period, 1);
    Place(kSafetyWall, true);
    EXPECT_EQ(CountEffects(EffectId::SafetyWall), 1) << "on the first frame";
    // Place has already run frame 1, so this ends on frame number period with one effect still.
    // The next frame starts the second.
    Frames(period - 1);
    EXPECT_EQ(CountEffects(EffectId::SafetyWall), 1);
    Frames();
    EXPECT_EQ(CountEffects(EffectId::SafetyWall), 2) << "the next starts while the last still shows";
}

TEST_F(SkillUnit, AFieldIsStrewnOverItsRangeOncePerPeriod)
{
    const int period = GetEffectLifetime(EffectId::PoisonMist) - 20;
    ASSERT_GT(period, 1);
    // A range r covers a square of 2r + 1 cells a side, with one launcher a cell: 1, 9 and 25 for
    // 0, 1 and 2.
    for (auto [range, launches] : {std::pair{0, 1}, {1, 9}, {2, 25}}) {
        const int before = CountLaunchers();
        Place(kPoisonField, true, kStranger, range);
        EXPECT_EQ(CountLaunchers() - before, launches) << range;
        Frames(period - 1);
        EXPECT_EQ(CountLaunchers() - before, launches) << range;
        Frames();
        EXPECT_EQ(CountLaunchers() - before, 2 * launches) << range;
        World().RemoveSkill(kUnitId);
        // Launchers outlive the unit that made them. Waiting until they are gone keeps them from
        // ending during the next range's count and upsetting the difference.
        RunUntil([&] { return CountLaunchers() == 0; });
    }
}

TEST_F(SkillUnit, ATrapLiesStillUntilItIsSprung)
{
    CSkill& trap = Place(kSnare, true);
    Frames(5);
    EXPECT_EQ(trap.TrapModel()->AnimationTime(), 0);
    trap.SendMsg(nullptr, ActorMsg::ChangeUnitType, kSprung);
    Frames(5);
    // The model is asked for again after the change of type, not kept from before, since the unit
    // may hold another one by now.
    ASSERT_TRUE(trap.TrapModel());
    EXPECT_GT(trap.TrapModel()->AnimationTime(), 0);
}

// The effect that the manager made for the unit is also the one that a sprung unit shows.
TEST_F(SkillUnit, AManagersEffectBecomesTheUnitsMarker)
{
    constexpr int kPoisonCloud = 224;
    CSkill& unit = Place(kPoisonCloud, true);
    Frames(2);
    ASSERT_TRUE(HasMapEffect(kUnitId, EffectId::CloudKill));
    unit.SendMsg(nullptr, ActorMsg::ChangeUnitType, kSprung);
    Frames();
    // A count of one shows that the unit took over the manager's effect: a marker of its own would
    // make two.
    EXPECT_EQ(CountEffects(EffectId::CloudKill), 1);
}

TEST_F(SkillUnit, EveryTypeIsSafeAndTheSampleHasWhatItAsksFor)
{
    for (int type = 125; type <= 262; ++type)
        Place(type, true);
    // Reports about other things may appear. One that names a model or a sound means that a type
    // asked for a file which the sample lacks.
    EXPECT_THAT(Reports(), testing::Each(testing::Not(testing::ContainsRegex("rsm|wav"))));
    // Shows that sounds were really asked for, without which the check above would prove little.
    EXPECT_THAT(SoundNames(), testing::Contains("effect\\rainstorm.wav"));
}

TEST_F(SkillUnit, ItsHitsComeOneAfterAnother)
{
    constexpr int kVictimId = 110'002;
    CGameActor& victim = World().AddActor(kVictimId, std::make_unique<C3dGrannyGameActor>("crag_golem.gr2"));
    ACTOR_ENTRY_INFO entry{{.id = kVictimId, .job = 1008}, kCell.x, kCell.y};
    victim.SendMsg(nullptr, ActorMsg::EnterStanding, &entry);

    // A unit deals every hit that it is told of, more than a skill's usual 36 too; 200 ms apart.
    for (auto [count, lastDueMs] : {std::pair{3, 400}, {40, 7800}}) {
        SKILL_HIT_INFO hit{.skillId = 18, .damage = 300, .targetId = kVictimId, .hitCount = count};
        Place(kFireWall, true).SendMsg(nullptr, ActorMsg::TargetSkill, &hit);
        // Looks 50 ms before and 50 ms after the last hit is due. For three hits that is at 350
        // ms, with one still queued, and at 450 ms, with none.
        Wait(lastDueMs - 50);
        EXPECT_TRUE(victim.HasQueuedHits()) << count;
        Wait(100);
        EXPECT_FALSE(victim.HasQueuedHits()) << count;
    }
}

TEST_F(SkillUnit, GraffitiBreaksItsLinesBetweenWords)
{
    EXPECT_THAT(LinesOf("HHH HHH"), testing::ElementsAre(5));
    EXPECT_THAT(LinesOf("HHHHHH HHHHHH"), testing::ElementsAre(5, 6));
    EXPECT_THAT(LinesOf("#\xB0\xA1"), testing::IsEmpty());
    // A word this long has no space to break at. The lines are not checked: drawing it and the
    // frame after it just have to come through.
    LinesOf(std::string(500, 'H'));
    Frames();
}

} // namespace
