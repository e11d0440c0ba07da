// What a skill shows at the moment of its use: the script's effects, or else the skill's row of built-in steps. In
// the game, the server's skill list lays out the tree and a cast and a use show through their packets.
#include "actor/CGameActor.h"
#include "actor/EffectLink.h"
#include "actor/PassingObjects.h"
#include "base/CodePage.h"
#include "base/Numeric.h"
#include "effect/CEffectMgr.h"
#include "gamemode/GameMsg.h"
#include "script/CLuaBridge.h"
#include "session/CSession.h"
#include "session/SkillEffects.h"
#include "support/InGame.h"
#include "support/WithEffects.h"
#include "world/Scene.h"

namespace {

using enum EffectId;

// The owner acts as the caster and a second actor, two cells away, as the target. Show plays a
// skill between them, and the helpers then look for its traces on the actors, among the sounds, in
// the messages to the mode and among the world's objects.
class SkillShows : public WithEffects {
protected:
    static constexpr int kCount = 7; // what the caller passes on

    void SetUp() override
    {
        // Has to run first, because the target is added to what the base sets up.
        WithEffects::SetUp();
        m_target = &AddActor(kTargetId, {2, 0});
    }

    CGameActor& Target() { return *m_target; }

    long TimesHeard(std::string_view sound) const { return std::ranges::count(SoundNames(), sound); }

    void Show(int skill, int count = kCount) { Session().PlaySkillEffectSound(skill, count, &Owner(), m_target); }

    // Counts from the start of the test and not from the last Show, so a second skill that shakes
    // would add to the number.
    long Shakes() const
    {
        return std::ranges::count_if(m_record.modeMessages,
                                     [](const ModeMessage& it) { return it.Is(GameMsg::Shake); });
    }

    // Returns plain pointers that are good only while the objects live. A test that lets time pass
    // has to hold them in handles, as the arrows test does.
    template <class Object> std::vector<Object*> ObjectsOf()
    {
        std::vector<Object*> found;
        for (CGameObject& object : World().Objects()) {
            if (auto* it = dynamic_cast<Object*>(&object))
                found.push_back(it);
        }
        return found;
    }

    // The skill-effect script gets an entry for the skill.
    void Script(int skill, std::string_view entry)
    {
        // Sets one entry in a list that already exists and leaves the others alone. A second call
        // for the same skill overwrites the file and replaces the entry.
        m_folder.Write("entry.lua", fmt::format("SkillEffectInfoList[{}] = {}", skill, entry));
        ASSERT_TRUE(LuaBridge().LoadFile("entry", ScriptPlace::Client));
    }

private:
    CGameActor* m_target = nullptr;
};

TEST_F(SkillShows, EachStepLaunchesOnItsActorAndAimsWhereItsRowSays)
{
    struct Case {
        int skill;
        bool onCaster;
        EffectId effect;
        // AtTargetsId is the odd one out: the target's id is passed in place of a position, as the
        // y of the vector, and is found in m_targetId as well.
        enum { Nowhere, AtTarget, AtCaster, AtTargetsId } aim;
        int level;
    };
    // The last number shows where the level comes from: kCount is the caller's number passed on,
    // as for skill 19, the 3 of skill 2055 is fixed in its row, and 0 means that the row gives
    // none.
    for (const Case& c : {Case{15, true, IceBlocks, Case::AtTarget, 0},
                          {219, false, Intimidate, Case::AtCaster, 0},
                          {21, false, ThunderStorm, Case::Nowhere, 0},
                          {19, false, FireArrows, Case::Nowhere, kCount},
                          {56, true, Pierce, Case::AtCaster, kCount},
                          {469, true, WindKick, Case::AtTargetsId, 0},
                          {540, true, WindCurrent, Case::AtTargetsId, kCount},
                          {2055, true, IvyShot, Case::AtTarget, 3}}) {
        Show(c.skill);
        CGameActor& actor = c.onCaster ? Owner() : Target();
        const CVorEffect* effect = actor.FindEffect(c.effect);
        ASSERT_TRUE(effect) << c.skill;
        EXPECT_EQ(effect->m_level, c.level) << c.skill;
        const C3dVector aimedAt = c.aim == Case::AtTarget      ? Target().m_pos
                                  : c.aim == Case::AtCaster    ? Owner().m_pos
                                  : c.aim == Case::AtTargetsId ? C3dVector{0, static_cast<float>(kTargetId), 0}
                                                               : C3dVector{};
        EXPECT_EQ(effect->m_targetPos, aimedAt) << c.skill;
        EXPECT_EQ(effect->m_targetId, c.aim == Case::AtTargetsId ? kTargetId : 0) << c.skill;
        // Ends the effect, so that a later case on the same actor cannot find this one in place of
        // its own.
        actor.StopEffects(c.effect);
    }
    // Skill 469 has more steps than the one on the caster checked above; these three land on the
    // target.
    Show(469);
    for (EffectId onTarget : {BodyGlowCopies, WhiteColumn3, FreezePlate})
        EXPECT_TRUE(Target().HasEffect(onTarget)) << Raw(onTarget);
}

TEST_F(SkillShows, SoundsShakesThrowsAndPlacedEffectsComeFromTheirRows)
{
    Show(271);
    EXPECT_EQ(Shakes(), 1);
    EXPECT_EQ(TimesHeard("effect\\mon_아수라 패황권.wav"_ko), 1);
    EXPECT_TRUE(Target().HasEffect(LensGlow));

    Show(152);
    // The stone may be held by the effect manager under the owner's id or by the owner itself, and
    // either place counts.
    EXPECT_TRUE(EffectMgr().HasEffect(static_cast<int>(kOwnerId), Raw(ThrownStone)) || Owner().HasEffect(ThrownStone));

    Show(490);
    // This effect hangs on neither actor but on a launcher of its own, put down where the target
    // stands.
    const auto launchers = ObjectsOf<CDummyEffectLauncher>();
    ASSERT_EQ(launchers.size(), 1u);
    EXPECT_TRUE(launchers[0]->HasEffect(BlackFireWallRing));
    EXPECT_EQ(launchers[0]->m_pos, Target().m_pos);
}

TEST_F(SkillShows, AnEffectStillLiveIsNotLaunchedAgain)
{
    for (auto [skill, onCaster] : {std::pair{2280, true}, {8435, false}}) {
        Show(skill);
        Show(skill);
        CGameActor& actor = onCaster ? Owner() : Target();
        // Stops one effect, not all of that kind. If the second Show had launched another, it
        // would still be there for the next check.
        actor.StopEffect(IceSwirl);
        EXPECT_FALSE(actor.HasEffect(IceSwirl)) << skill;
    }

    // The steps after those that the test guards run in any case.
    Show(2320);
    // These three are ended by hand, while whatever else the first Show launched lives on. The
    // second Show must then leave out the pillar, which is one of the guarded steps, and launch
    // the other two afresh.
    for (EffectId effect : {TintedBluePillar, CastingRingWhite, CrushPillars2})
        Owner().StopEffects(effect);
    Show(2320);
    EXPECT_FALSE(Owner().HasEffect(TintedBluePillar));
    EXPECT_TRUE(Owner().HasEffect(CastingRingWhite) && Owner().HasEffect(CrushPillars2));
}

TEST_F(SkillShows, ArrowsRainOnTheTargetsCellAndItsNeighboursEvenOffTheMap)
{
    // Where each arrow was last seen before it landed, on the ground plan.
    const auto landings = [&] {
        // Arrows vanish when they land, so each is held by a handle that turns empty and not by a
        // pointer that would dangle.
        std::vector<Handle<CArrowEffect>> arrows;
        for (CArrowEffect* arrow : ObjectsOf<CArrowEffect>())
            arrows.emplace_back(arrow);
        std::vector<Point> cells(arrows.size());
        for (int tick = 0; tick < 100; ++tick) {
            for (size_t i = 0; i < arrows.size(); ++i) {
                // The cell is written on every tick while the arrow lives, so the last value
                // before it vanishes is the one that remains.
                if (arrows[i])
                    cells[i] = WorldToCell(arrows[i]->m_pos.x, arrows[i]->m_pos.z);
            }
            Tick();
        }
        // Arrows need not be found in the order of their cells. Sorting by x and then y gives the
        // order in which around builds its list.
        std::ranges::sort(cells, {}, [](Point cell) { return std::pair(cell.x, cell.y); });
        return cells;
    };
    const auto around = [](Point cell) {
        std::vector<Point> cells;
        for (int dx : {-1, 0, 1}) {
            for (int dy : {-1, 0, 1})
                cells.push_back(cell + Point{dx, dy});
        }
        return cells;
    };

    Show(47);
    // Nine arrows, one for each cell of the 3 by 3 square. The comparison also fails if two arrows
    // share a cell or one is missing.
    EXPECT_EQ(landings(), around(sample::kYardStart + Point{2, 0}));

    // AddActor counts from the start of the yard, so taking the start away puts this target on
    // cell (0, 0). Its square reaches from -1 to 1, and the cells outside the map must get their
    // arrows too.
    CGameActor& atCorner = AddActor(kTargetId + 1, Point{0, 0} - sample::kYardStart);
    Session().PlaySkillEffectSound(47, kCount, &Owner(), &atCorner);
    EXPECT_EQ(landings(), around({0, 0}));
}

TEST_F(SkillShows, TheScriptComesFirstUnlessItShowsTheSkillOnItsNotice)
{
    // An entry with onUse false belongs to this moment: its effect 7, HealLight, is shown and
    // replaces the built-in row altogether.
    Script(21, "{onUse = false, targetEffects = {7}}");
    Show(21);
    EXPECT_TRUE(Target().HasEffect(HealLight));
    EXPECT_FALSE(Target().HasEffect(ThunderStorm)) << "the row is left out";

    Target().StopEffects(HealLight);
    // With onUse true the script's effect belongs to the notice of use, so here the built-in row
    // runs and the script's effect must not appear a second time.
    Script(21, "{onUse = true, targetEffects = {7}}");
    Show(21);
    EXPECT_TRUE(Target().HasEffect(ThunderStorm));
    EXPECT_FALSE(Target().HasEffect(HealLight)) << "shown when the notice came";
}

TEST_F(SkillShows, TheScriptMayNameAnyNumberOfEffects)
{
    // The function is called on the spot and yields 200 entries of -1 with the real effect behind
    // them. A reader that stopped at -1 or at a fixed number of entries would miss it.
    Script(21, "{onUse = false, targetEffects = (function()\n"
               "  local ids = {}\n"
               "  for i = 1, 200 do ids[i] = -1 end\n"
               "  ids[201] = 7\n"
               "  return ids\n"
               "end)()}");
    Show(21);
    EXPECT_TRUE(Target().HasEffect(HealLight)) << "the last of 201";
}

TEST_F(SkillShows, NothingShowsWithoutARowOrWithoutBothActors)
{
    // Taken beforehand, because the setting may already hold effects and sounds; what counts is
    // that nothing is added.
    const int before = CountEffectObjects();
    const size_t heard = SoundNames().size();
    Show(1);
    // Skill 271 shakes the screen and plays a sound when both actors are there, so the silence
    // here comes from the missing actor and not from a skill without a row.
    Session().PlaySkillEffectSound(271, kCount, &Owner(), nullptr);
    Session().PlaySkillEffectSound(271, kCount, nullptr, &Target());
    EXPECT_EQ(CountEffectObjects(), before);
    EXPECT_EQ(Shakes(), 0);
    EXPECT_EQ(SoundNames().size(), heard);
}

class SkillsInGame : public InGame {};

TEST_F(SkillsInGame, TheSkillListFillsTheTreeTabsFromTheScript)
{
    constexpr int kKnight = 7, kWayfaring = 1, kBladeDrill = 2, kLunge = 56, kBandage = 142;
    // Set before the list arrives, because the tree is laid out for the job the player has when
    // the packet is handled.
    Session().m_player.look.job = kKnight;
    Packet list(0x010f);
    // Each skill takes 2 + 4 + 2 + 2 + 2 + 24 + 1 = 37 bytes, so leaving out a field would shift
    // all the skills that follow.
    for (auto [skill, level] : {std::pair{kBladeDrill, 1}, {kLunge, 3}})
        list.U16(skill).U32(1).U16(level).U16(10).U16(1).Zeros(24).U8(1);
    Receive(list);

    struct Cell {
        int tab, skill, cell, level;
    };
    // The novice's line and the first job's share the first tab; the knight's has the second.
    for (const Cell& c : {Cell{0, kWayfaring, 0, 0}, {0, kBandage, 7, 0}, {0, kBladeDrill, 1, 1}, {1, kLunge, 0, 3}}) {
        const SKILL_INFO entry = Session().m_skills.skillTreeList[c.tab].Copy(c.skill);
        ASSERT_TRUE(entry.m_isValid) << c.skill;
        EXPECT_EQ(std::pair(entry.m_treePosition, entry.m_level), std::pair(c.cell, c.level)) << c.skill;
    }
    // Both learnt skills found a cell in the tree, so none is left over for the view list.
    EXPECT_TRUE(Session().m_skills.skillTreeViewList.IsEmpty());
}

TEST_F(SkillsInGame, AFireArrowsCastShowsTheRingOfItsElementAndItsUseTheArrowsOnTheTarget)
{
    constexpr Point kEast{kStart.x + 2, kStart.y};
    constexpr int kFireArrows = 19, kFire = 3, kBolts = 4;
    CGameActor& monster = SpawnMonster(kMonsterId, kEast);
    // The element in the packet, 3, picks the ring; the caster wears it, although the cast is
    // aimed at the monster.
    Receive(
        Packet(0x07fb).U32(kPlayerId).U32(kMonsterId).U16(kEast.x).U16(kEast.y).U16(kFireArrows).U32(kFire).U32(1500));
    EXPECT_TRUE(Player().HasEffect(CastingRingFire));

    // The two numbers before the attack type differ, 3 and 4, so the arrows' level shows which one
    // is passed on as their count: the second, kBolts.
    Receive(Packet(0x01de)
                .U16(kFireArrows)
                .U32(kPlayerId)
                .U32(kMonsterId)
                .U32(0)
                .U32(432)
                .U32(288)
                .U32(120)
                .U16(3)
                .U16(kBolts)
                .U8(Raw(AttackType::Skill)));
    const CVorEffect* arrows = monster.FindEffect(FireArrows);
    ASSERT_TRUE(arrows);
    EXPECT_EQ(arrows->m_level, kBolts);
}

} // namespace
