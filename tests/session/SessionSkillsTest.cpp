// The skill lists, the skill tree and the shortcut bar.
#include "session/BareSession.h"

namespace {

// Sets just the validity, id, level and type. Cost, range, name and the rest keep SKILL_INFO's own
// defaults, so a test that depends on one of them sets it on the returned record.
SKILL_INFO Skill(int id, int level, int type = 0)
{
    SKILL_INFO skill;
    skill.m_isValid = true;
    skill.m_skillId = id;
    skill.m_level = level;
    skill.m_type = type;
    return skill;
}

// Each test starts with an empty player list and one tree entry, skill 19 at level 2 in the second
// tab. That entry lets a test see whether a change to the player's skills also reached the tree.
class SessionSkills : public BareSession {
protected:
    static constexpr int kBolt = 19; // the only skill whose level is chosen

    void SetUp() override
    {
        // The script text spells out 19 instead of using kBolt, so the two have to be changed
        // together. With any other number the tests would treat kBolt as a skill without a chosen
        // level.
        RunScript("function IsLevelUseSkill(id) return id == 19 end");
        m_session.m_skills.skillTreeList[1].Append(Skill(kBolt, 2));
    }

    // Dereferences the entry without a null check, so call it only while kBolt is in the tree.
    // InitSkillTreeView can empty the tree.
    int TreeLevel() { return m_session.FindSkillTreeEntry(kBolt)->m_level; }
};

} // namespace

TEST_F(SessionSkills, AnIdIsLookedUpInItsOwnersList)
{
    // The second number is the level and at the same time the mark of the list. Every id goes into
    // all three lists, at level 1 for the player, 2 for Homun and 3 for Mer, so the level that
    // comes back tells which list was read. For 8044 it is 2, the Homun record, while its
    // neighbour 8045 gives the player's 1.
    const std::pair<int, int> owners[] = {{8044, 2}, {8045, 1}, {8199, 1}, {8241, 3}, {8242, 1}, {8400, 3}};
    for (const auto& [id, owner] : owners) {
        m_session.AddPlayerSkill(Skill(id, 1), false);
        m_session.AddHomunSkill(Skill(id, 2), false);
        m_session.AddMerSkill(Skill(id, 3), false);
        EXPECT_EQ(m_session.GetSkillInfo(id).m_level, owner) << id;
    }
    EXPECT_FALSE(m_session.GetSkillInfo(1).m_isValid);
    EXPECT_EQ(m_session.GetPlayerSkillByIndex(0).m_level, 1);
    // Six ids were added, so positions 0 to 5 are filled; 6 is the first past the end and -1 lies
    // before the start. A failed look-up has to return a record that is invalid and also bears the
    // default name.
    for (const SKILL_INFO& missing : {m_session.GetPlayerSkillByIndex(6), m_session.GetPlayerSkillByIndex(-1),
                                      m_session.GetMerSkillByName("no such skill")}) {
        EXPECT_FALSE(missing.m_isValid);
        EXPECT_EQ(missing.m_name, SKILL_INFO{}.m_name);
    }
}

TEST_F(SessionSkills, AnUpdateKeepsTheTargetTypeUnlessItBringsOne)
{
    // The result tells a new skill (true) from an update (false). An update of type 0 brings no
    // type, so the stored 4 stays, whereas AddPlayerSkillWithType replaces it with 1. The level is
    // taken over in either case.
    EXPECT_TRUE(m_session.AddPlayerSkill(Skill(5, 1, 4), false));
    EXPECT_FALSE(m_session.AddPlayerSkill(Skill(5, 2, 0), false));
    EXPECT_EQ(m_session.GetPlayerSkill(5).m_type, 4);
    EXPECT_FALSE(m_session.AddPlayerSkillWithType(Skill(5, 3, 1), false));
    EXPECT_EQ(m_session.GetPlayerSkill(5).m_type, 1);
    EXPECT_EQ(m_session.GetPlayerSkill(5).m_level, 3);

    // SetUp gave the tree no entry for skill 5, so the skill waits in the view list at position
    // -1, which stands for no cell. Refreshing such a skill is expected to take it out of the view
    // list and the player's list alike.
    EXPECT_EQ(m_session.m_skills.skillTreeViewList.Copy(5).m_treePosition, -1);
    m_session.RefreshSkillTreeEntry(5);
    EXPECT_TRUE(m_session.m_skills.skillTreeViewList.IsEmpty());
    EXPECT_TRUE(m_session.m_skills.skillList.IsEmpty());
}

TEST_F(SessionSkills, TheChosenLevelNeverExceedsTheLearntOne)
{
    // Three choices against a learnt level of 3: 5 is cut to 3, 2 stays 2, and 0 counts as no
    // choice and gives the full 3. In the first round the choice is even made before the skill is
    // learnt.
    for (const auto& [chosen, expected] : {std::pair{5, 3}, {2, 2}, {0, 3}}) {
        m_session.SetSkillUseLevel(kBolt, chosen);
        m_session.AddPlayerSkill(Skill(kBolt, 3), false);
        EXPECT_EQ(m_session.GetSkillUseLevel(kBolt), expected);
    }
    // The tree began at level 2, so the 3 shows that adding the player skill updated the tree
    // entry too. As the skill has a cell there, it needs no place in the view list.
    EXPECT_EQ(TreeLevel(), 3);
    EXPECT_TRUE(m_session.m_skills.skillTreeViewList.IsEmpty());
}

TEST_F(SessionSkills, UseLevelsAreSetOnlyByTheirOwnersSetter)
{
    // None of these four ids may take a level through the general setter, so the 9 must not turn
    // up below.
    for (int id : {0, 5301, 8000, 9000})
        m_session.SetSkillUseLevel(id, 9);
    m_session.SetGuildSkillUseLevel(10000, 1);
    m_session.SetMerSkillUseLevel(8200, 2);
    m_session.SetHomunSkillUseLevel(8044, 3);
    const std::pair<int, int> levels[] = {{0, 0}, {5301, 0}, {8000, 0}, {9000, 0}, {10000, 1}, {8200, 2}, {8044, 3}};
    for (const auto& [id, level] : levels)
        EXPECT_EQ(m_session.GetAnySkillUseLevel(id), level) << id;
    // The general getter does not see the Mer level either, although GetAnySkillUseLevel has just
    // returned 2 for the same id.
    EXPECT_EQ(m_session.GetSkillUseLevel(8200), 0);
}

TEST_F(SessionSkills, AGrantAgainOfOneSkillTakesItsLevelAndCostAndKeepsItsAim)
{
    constexpr int kTargeted = 4, kOnSelf = 16;
    // Differs from the first grant in every field checked below, so each expectation shows whether
    // the old or the new value won. Level, cost and the upgrade flag come from here; type and
    // range stay as first granted, the range at its default of 0.
    SKILL_INFO again = Skill(kBolt, 5, kOnSelf);
    again.m_spCost = 40;
    again.m_upgradable = true;
    again.m_attackRange = 9;
    EXPECT_TRUE(m_session.SetPacketSkill(Skill(kBolt, 1, kTargeted)));
    EXPECT_FALSE(m_session.SetPacketSkill(again));

    const SKILL_INFO granted = m_session.GetPacketSkill(kBolt);
    EXPECT_EQ(granted.m_level, 5);
    EXPECT_EQ(granted.m_spCost, 40);
    EXPECT_TRUE(granted.m_upgradable);
    EXPECT_EQ(granted.m_type, kTargeted);
    EXPECT_EQ(granted.m_attackRange, 0);
    EXPECT_FALSE(m_session.GetPacketSkill(kBolt + 1).m_isValid);
}

TEST_F(SessionSkills, LevelsLearntUnderAGrantShowWhenItEnds)
{
    m_session.StartIdRange(Skill(kBolt, 5));
    m_session.AddPlayerSkill(Skill(kBolt, 5), false);
    SKILL_INFO learnt = Skill(kBolt, 3);
    // Takes the record by reference. The learnt 3 is kept aside under the grant, and the record
    // comes back raised to the granted 5.
    m_session.UpdateIdRange(learnt);
    EXPECT_EQ(learnt.m_level, 5);

    // The first read swaps the passed 5 for the learnt 3 and uses that answer up; the second
    // leaves the 5 as it was. A caller that needs the learnt level again has to keep it.
    for (int expected : {3, 5}) {
        int level = 5;
        m_session.GetIdRangeCurrent(level, kBolt, kBolt);
        EXPECT_EQ(level, expected) << "a plan reads its own skill's learnt level once";
    }
    m_session.RefreshSkillTreeEntry(kBolt);
    EXPECT_EQ(TreeLevel(), 3);

    // Once the learnt level reaches the granted one there is nothing left to cover, so the range
    // itself is dropped.
    learnt.m_level = 5;
    m_session.UpdateIdRange(learnt);
    EXPECT_TRUE(m_session.m_skills.idRangeMap.empty());
}

TEST_F(SessionSkills, TheScriptLaysOutTheJobLineFromItsStart)
{
    // GetInheritJob gives the number of steps: 3 for job 4008, 0 for job 1 and -1 for a job it
    // does not know. In Lua 0 counts as true, so the and/or chain does return 0 for job 1.
    // InitSkillTreeView merely records its arguments and adds no entries.
    RunScript(R"(
        JobInheritTable = {4008, 1, 0}
        JOB_INHERIT_LIST2 = {[4008] = 7}
        calls = ""
        function GetInheritJob(job) return job == 4008 and 3 or job == 1 and 0 or -1 end
        function InitSkillTreeView(job, later) calls = calls .. job .. "/" .. later .. " " end
    )");
    m_session.InitSkillTreeView();
    EXPECT_NE(m_session.FindSkillTreeEntry(kBolt), nullptr) << "an unknown job leaves the tree alone";

    // Puts something into the view list so that its clearing can be seen. Zero steps still empty
    // the tree and this list, unlike the -1 above, which changes nothing.
    m_session.AddSkillTreeViewEntry(Skill(5, 1));
    m_session.m_player.look.job = 1;
    m_session.InitSkillTreeView();
    EXPECT_EQ(m_session.FindSkillTreeEntry(kBolt), nullptr);
    EXPECT_TRUE(m_session.m_skills.skillTreeViewList.IsEmpty());
    EXPECT_EQ(LuaBridge().GetGlobalString("calls"), "") << "a job line without steps lays out nothing";

    m_session.m_player.look.job = 4008;
    m_session.InitSkillTreeView();
    EXPECT_EQ(m_session.FindSkillTreeEntry(kBolt), nullptr);
    // The table is walked from its end: 0, then 1, then 4008, which is passed as 7, its value in
    // JOB_INHERIT_LIST2, with 1 as the second argument.
    EXPECT_EQ(LuaBridge().GetGlobalString("calls"), "0/0 1/0 7/1 ");

    // However long the line, every step is laid out, the first job last.
    RunScript("steps = 0  function GetInheritJob() return 70 end  function InitSkillTreeView() steps = steps + 1 end");
    // The table still has three entries, so the number of calls must follow the script's 70 and
    // not the table's length.
    m_session.InitSkillTreeView();
    EXPECT_EQ(LuaBridge().GetGlobalNumber("steps"), 70);
}

TEST_F(SessionSkills, AShortcutMovesWithinItsPage)
{
    const auto& slots = m_session.m_shortcuts.slots;
    // A page holds nine slots, so 9 opens the second page while 0, 1 and 2 share the first.
    // Putting skill 5 into slot 2 therefore clears slot 0, but neither the item in slot 1 nor the
    // skill in slot 9.
    m_session.SetShortcutSlot(true, 5, 1, 9);
    m_session.SetShortcutSlot(true, 5, 1, 0);
    m_session.SetShortcutSlot(false, 5, 1, 1);
    m_session.SetShortcutSlot(true, 5, 2, 2);
    EXPECT_EQ(slots[0].id, 0u);
    EXPECT_EQ(slots[1].id, 5u) << "an item of the same number";
    EXPECT_EQ(slots[9].id, 5u) << "another page";

    // For a skill whose level can be chosen, each level counts as an entry of its own. Level 1 in
    // slot 3 and level 2 in slot 4 may stand side by side; level 2 then moves from 4 to 5. Slot 36
    // is on another page, so slot 3 keeps its level 1.
    m_session.SetShortcutSlot(true, kBolt, 1, 3);
    m_session.SetShortcutSlot(true, kBolt, 2, 4);
    m_session.SetShortcutSlot(true, kBolt, 2, 5);
    m_session.SetShortcutSlot(true, kBolt, 1, 36);
    EXPECT_EQ(slots[3].level, 1);
    EXPECT_EQ(slots[4].id, 0u);

    // An item that bears the number of such a skill may sit beside itself at another count.
    m_session.SetShortcutSlot(false, kBolt, 3, 6);
    m_session.SetShortcutSlot(false, kBolt, 4, 7);
    EXPECT_EQ(std::tuple(slots[6].id, slots[7].id), std::tuple(uint32_t{kBolt}, uint32_t{kBolt}));

    // The two quick slots never hold the same number, whatever its kind.
    const auto& quickSlots = m_session.m_shortcuts.quickSlots;
    m_session.SetQuickSlot(true, 5, 1, 0);
    m_session.SetQuickSlot(false, 5, 3, 1);
    EXPECT_EQ(std::tuple(quickSlots[0].id, quickSlots[1].id), std::tuple(0u, 5u));

    // A label moves only when text and value both match. Value 2 leaves slot 1, which then reads
    // "nothing", the text of a slot without a label, while slot 0 keeps its value 1.
    m_session.SetShortcutLabelWithValue("#Bolt", 1, 0);
    m_session.SetShortcutLabelWithValue("#Bolt", 2, 1);
    m_session.SetShortcutLabelWithValue("#Bolt", 2, 2);
    EXPECT_EQ(m_session.GetShortcutLabel(0), "#Bolt");
    EXPECT_EQ(m_session.GetShortcutLabel(1), "nothing");
    EXPECT_EQ(m_session.GetShortcutValue(2), 2);
}
