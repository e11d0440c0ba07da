// The guild skill page.
#include "ui/social/UIGuildSkillWnd.h"

#include "core/ClientInfo.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CGuildInfo.h"
#include "session/CSession.h"
#include "session/ItemFiles.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Lists the guild's skills in scrolling rows, with buttons to raise a skill's level and to use the
// selected one. Reload copies the skills to show from the session into m_skills, and drawing, hit
// test, menu and commands work from that copy. Skill points and use levels are instead read from
// the session when needed. Row buttons carry their row in their id, which OnCommand takes apart
// and SkillOfRow turns into a skill by the scroll position. The level-up buttons depend on the
// rows in view, so PlaceLevelUpButtons runs after a reload or a scroll request.
constexpr int kTop = 41;
constexpr int kMsgPassive = 286, kMsgDescribe = 322;
constexpr Bgr kGreyName = Bgr::Of(120, 120, 120);

int RowTop(int row)
{
    return kTop + UIGuildSkillWnd::kRowPitch * row;
}

} // namespace

void UIGuildSkillWnd::OnCreate(int width, int height)
{
    MakeTabs();
    RequestGuildInfoIfUnknown();
    g_guildInfo.m_skillRequested = true;
    SendToGame(GameMsg::RequestGuildPage, 3);

    m_scroller.Attach(*this, {width - 15, kTop}, height - 70);
    for (int row = 0; row < kRows; ++row) {
        const auto r = static_cast<size_t>(row);
        // The row is added to the id, so the id ranges of the three buttons must each stay kRows
        // long and not overlap; OnCommand subtracts to get the row back.
        m_levelUp[r] = AddButton({.picture = "basic_interface\\skill_up_",
                                  .id = ButtonId::SkillUp + row,
                                  .at = {78, 45 + kRowPitch * row},
                                  .endings = kLettersABC});
        m_down[r] = AddButton({.picture = "basic_interface\\arw_left", .id = kLevelDown + row, .endings = kOnePicture});
        m_up[r] = AddButton({.picture = "basic_interface\\arw_right", .id = kLevelUp + row, .endings = kOnePicture});
    }
    AddButtons({{.picture = "btn_use", .id = kUse, .at = {46, height - 24}},
                {.picture = "btn_close", .id = ButtonId::Close, .at = {92, height - 24}}});
    // Sent last, since the Reload it leads to moves the row buttons without null checks.
    SendMsg(this, WindowMsg::RefreshItems);
}

// The guild skills that the guild has or may learn, in the session's order.
void UIGuildSkillWnd::Reload()
{
    m_skills.clear();
    for (int index = 0; index < Session().m_skills.guildSkillList.Size(); ++index) {
        SKILL_INFO skill = Session().GetGuildSkillByIndex(index);
        // A skill at level 0 that cannot be raised is left out; one at level 0 that can be raised
        // stays, and its name is drawn grey.
        if (skill.m_isValid && (skill.m_upgradable || skill.m_level != 0))
            m_skills.push_back(std::move(skill));
    }
    m_scroller.SetRows(static_cast<int>(m_skills.size()), kRows);
    Invalidate();
    PlaceLevelUpButtons();
}

// Null for a row below the last skill. The pointer goes into m_skills and ends with the next
// Reload.
const SKILL_INFO* UIGuildSkillWnd::SkillOfRow(int row) const
{
    const int index = m_scroller.First() + row;
    return index >= 0 && index < static_cast<int>(m_skills.size()) ? &m_skills[static_cast<size_t>(index)] : nullptr;
}

// The use-level arrows are never shown, though their ids still work.
void UIGuildSkillWnd::PlaceLevelUpButtons()
{
    const bool hasPoints = Session().m_skills.guildSkillPoint != 0;
    for (int row = 0; row < kRows; ++row) {
        const auto r = static_cast<size_t>(row);
        const SKILL_INFO* skill = SkillOfRow(row);
        const bool canRaise = g_guildInfo.m_isMaster && hasPoints && skill && skill->m_upgradable;
        m_levelUp[r]->Move(canRaise ? Point{78, 45 + kRowPitch * row} : Point{-200, 45 + kRowPitch * row});
        m_down[r]->Move({-200, 58 + kRowPitch * row});
        m_up[r]->Move({-200, 58 + kRowPitch * row});
    }
    InvalidateAll();
}

void UIGuildSkillWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    const std::string_view levelFormat = IsService(ServiceType::Brazil) ? "Nv : {}" : "Lv : {}";
    for (int index = m_scroller.First(); index < m_scroller.End(); ++index) {
        const SKILL_INFO& skill = m_skills[static_cast<size_t>(index)];
        const int y = RowTop(index - m_scroller.First());
        if (index == m_selected) {
            // Three bands: level 0, learnt without an SP cost, and learnt with one. The level is
            // tested first, so an unlearnt skill with a cost gets the first.
            const Bgr band = skill.m_level == 0    ? GetColorChip(10, 2)
                             : skill.m_spCost == 0 ? GetColorChip(14, 2)
                                                   : GetColorChip(6, 2);
            FillRect({104, y + 2, 164, 28}, band);
        }
        DrawPicture({44, y + 4}, GetItemBmpName(skill.m_name), Blit::Keyed);
        if (skill.m_level != 0) {
            TextOut({113, y + 17}, fmt::format(fmt::runtime(levelFormat), skill.m_level));
            TextOut({212, y + 17},
                    skill.m_type != 0 ? fmt::format("Sp : {}", skill.m_spCost) : GetMsgString(kMsgPassive));
        }
        TextOut({112, y + 5}, skill.GetName(), {.colour = skill.m_level != 0 ? kBlack : kGreyName});
    }
    TextOut({Width() - 100, Height() - 20}, fmt::format("SkillPoint : {}", Session().m_skills.guildSkillPoint));
}

std::optional<int> UIGuildSkillWnd::HitTest(Point at) const
{
    // The top is checked before the division, which rounds toward zero: a click at y 40 would give
    // (40 - 41) / kRowPitch, which is 0, and hit the first row.
    if (at.x < 40 || at.y < kTop || at.y >= kTop + kRowPitch * kRows)
        return std::nullopt;
    const int index = m_scroller.First() + (at.y - kTop) / kRowPitch;
    return index < static_cast<int>(m_skills.size()) ? std::optional(index) : std::nullopt;
}

void UIGuildSkillWnd::OnLBtnDown(Point at)
{
    SelectGuildRow(*this, m_selected, HitTest(at));
    UIGuildWnd::OnLBtnDown(at);
}

void UIGuildSkillWnd::OnRBtnDown(Point at)
{
    SelectGuildRow(*this, m_selected, HitTest(at));
}

void UIGuildSkillWnd::OnRBtnUp(Point)
{
    SendMsg(this, WindowMsg::OpenContextMenu);
}

// As the other pages: nothing while every row is in view.
void UIGuildSkillWnd::OnWheel(int notches)
{
    m_scroller.WheelRows(notches, std::min(kRows - 1, 3));
}

void UIGuildSkillWnd::StepUseLevel(int row, int step)
{
    const SKILL_INFO* skill = SkillOfRow(row);
    if (!skill)
        return;
    // Keeps the use level from 1 to the learnt level: at level 5, a step up from 5 gives 6 and is
    // cut to 5, and a step down from 1 gives 0 and is raised to 1. The upper limit is applied
    // last, so a skill at level 0 gets 0.
    const int level = std::min(std::max(Session().GetSkillUseLevel(skill->m_skillId) + step, 1), skill->m_level);
    Session().SetSkillUseLevel(skill->m_skillId, level);
    Invalidate();
}

void UIGuildSkillWnd::OpenMenu()
{
    m_menu.Clear();
    WindowMgr().DeleteWindow(WindowId::Menu);
    // Zero stands for no skill and makes MenuSelected do nothing. The id is kept rather than the
    // row, so a Reload while the menu is open does not change which skill is meant.
    m_menuSkillId = 0;
    if (m_selected >= 0 && m_selected < static_cast<int>(m_skills.size())) {
        m_menuSkillId = m_skills[static_cast<size_t>(m_selected)].m_skillId;
        m_menu.Add(GetMsgString(kMsgDescribe), Command::Describe);
    }
    OpenGuildMenu(m_menu);
}

void UIGuildSkillWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    const int levelUpRow = id - ButtonId::SkillUp;
    const int downRow = id - kLevelDown;
    const int upRow = id - kLevelUp;
    if (id == kUse) {
        if (m_selected >= 0 && m_selected < static_cast<int>(m_skills.size()) &&
            m_skills[static_cast<size_t>(m_selected)].m_level != 0)
            SendMsg(this, WindowMsg::UseSkill, &m_skills[static_cast<size_t>(m_selected)]);
    } else if (levelUpRow >= 0 && levelUpRow < kRows) {
        // The points are read again, as a button stays where it was last placed although the
        // points may be spent since.
        if (const SKILL_INFO* skill = SkillOfRow(levelUpRow); skill && Session().m_skills.guildSkillPoint != 0)
            SendToGame(GameMsg::SkillUp, skill->m_skillId);
    } else if (downRow >= 0 && downRow < kRows) {
        StepUseLevel(downRow, -1);
    } else if (upRow >= 0 && upRow < kRows) {
        StepUseLevel(upRow, +1);
    } else {
        UIGuildWnd::OnCommand(id, args);
    }
}

MsgArg UIGuildSkillWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::RefreshItems:
        Reload();
        return {};
    case WindowMsg::ScrollRows:
    case WindowMsg::PageUp:
    case WindowMsg::PageDown: {
        // Placed again even when no row moved: the rights or the points may have changed since.
        const MsgArg moved = UIGuildWnd::OnMsg(sender, msg, args);
        PlaceLevelUpButtons();
        return moved;
    }
    case WindowMsg::UseSkill:
        // Level 0 is refused here too, since the message need not come from the Use button. The
        // skill is sent at the use level kept in the session, not at its learnt level.
        if (const SKILL_INFO skill = args[0].Record<SKILL_INFO>(); skill.m_level != 0)
            SendToGame(GameMsg::UseShortcutSkill, &skill, Session().GetSkillUseLevel(skill.m_skillId), false);
        return {};
    case WindowMsg::OpenContextMenu:
        OpenMenu();
        return {};
    case WindowMsg::MenuSelected:
        if (m_menuSkillId == 0)
            return {};
        switch (m_menu.CommandAt(args[0].Int()).value_or(Command{})) {
        case Command::Describe:
            WindowMgr().MakeAndSend(WindowId::SkillDescribe, WindowMsg::ShowSkill, m_menuSkillId);
            break;
        case Command::Rename:
            WindowMgr().MakeAndSend(WindowId::SkillNameChange, WindowMsg::SetSkill, m_menuSkillId);
            break;
        }
        return {};
    default:
        return UIGuildWnd::OnMsg(sender, msg, args);
    }
}
