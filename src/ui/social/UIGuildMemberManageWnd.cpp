// The guild member page.
#include "ui/social/UIGuildMemberManageWnd.h"

#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "core/ResMgr.h"
#include "gamemode/GameMsg.h"
#include "graphics/CDC.h"
#include "resource/ActRes.h"
#include "resource/SprRes.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/SpriteNames.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

// Shows the guild's members in scrolling rows and lets the master give them positions. The page
// works on m_members, a copy of the store's list that is taken on opening and replaced on Refresh.
// Arrange places the row texts and buttons while OnDraw paints colours, heads and numbers, so a
// changed list needs Arrange. A position picked from the drop-down goes through AssignPosition
// into the copy and into m_pending, and waits there until OK hands the whole map to the store.
// Menu and drop-down keep their member by character id, which ChosenMember looks up when the
// choice arrives.
constexpr int kColumnX[] = {5, 91, 160, 204, 235, 276, 319};
constexpr int kColumnWidth[] = {85, 68, 43, 30, 40, 42, 62};
constexpr int kHeaders[] = {407, 503, 504, 408, 505, 506, 507};
constexpr GuildTable kTable{.columnX = kColumnX,
                            .columnWidth = kColumnWidth,
                            .rowPitch = 35,
                            .visibleRows = UIGuildMemberManageWnd::kVisibleRows,
                            .bodyMargin = 106};

constexpr Bgr kOnlineRow = Bgr::Of(226, 255, 228);
constexpr int kMsgMemberInfo = 129, kMsgExpel = 509, kMsgLeave = 508, kMsgInviteToParty = 1330;

constexpr int kPositionListWidth = 150;
constexpr int kPositionListMostRows = 4; // more scroll in a list of 80 pixels

// The services whose job names are numbered messages, by sex and job.
struct JobMessages {
    bool male;
    int firstJob;
    int lastJob;
    int firstMessage;
    bool oneMessage = false; // every job of the run shares the first message
};

constexpr JobMessages kJobMessages[] = {
    {true, 861, 861, 861},
    {true, 1, 12, 862},
    {true, 14, 19, 958},
    {true, 23, 23, 1115},
    {true, 970, 970, 970},
    {true, 4002, 4007, 971},
    {true, 4008, 4013, 984},
    {true, 4015, 4020, 996},
    {true, 4046, 4046, 1117},
    {true, 4047, 4048, 1119, true},
    {true, 4049, 4049, 1121},
    {false, 861, 861, 874},
    {false, 1, 12, 875},
    {false, 14, 18, 964},
    {false, 20, 20, 969},
    {false, 23, 23, 1116},
    {false, 970, 970, 977},
    {false, 4002, 4007, 978},
    {false, 4008, 4013, 990},
    {false, 4015, 4019, 1002},
    {false, 4021, 4021, 1007},
    {false, 4046, 4046, 1118},
    {false, 4047, 4048, 1120, true},
    {false, 4049, 4049, 1122},
};

// Looks the id up with find, so that asking for an unknown position gives an empty name and adds
// no entry to the store's map.
std::string PositionNameOf(int positionId)
{
    const auto& names = g_guildInfo.m_positionNames;
    const auto found = names.find(positionId);
    return found != names.end() ? found->second : std::string();
}

template <class Resource> const Resource* FindResource(const std::string& name)
{
    return !name.empty() && ResMgr().IsExist(name) ? ResMgr().Get<Resource>(name) : nullptr;
}

// The head as the member wears it: the second layer of the first frame, at its own size; without one, nothing.
// A style without a head becomes the standard one in the page's copy of the member, and is dyed as that one too.
void DrawHead(UIWindow& page, Point at, GUILD_MEMBER_INFO& member)
{
    const CActRes* act = FindResource<CActRes>(Session().GetHeadActName(member.m_job, member.m_sex, member.m_head));
    const CSprRes* sprite = FindResource<CSprRes>(Session().GetHeadSprName(member.m_job, member.m_sex, member.m_head));
    if (!act || !sprite || !page.Surface())
        return;
    constexpr size_t kHeadLayer = 1;
    const ACT_MOTION& motion = act->GetMotion(0, 0);
    if (motion.layers.size() <= kHeadLayer)
        return;
    const ACT_LAYER& layer = motion.layers[kHeadLayer];
    const SpriteLayer picture{.image = sprite->GetImage(layer)};
    if (!picture.image)
        return;
    // The palette comes after the two name lookups above because they may have replaced
    // member.m_head, and the hair colour must match the head in use. A zero palette number, or a
    // palette that is not found, leaves the sprite's own colours.
    const CPaletteRes* palette = member.m_headPalette != 0
                                     ? FindResource<CPaletteRes>(Session().GetHairPaletteName(
                                           member.m_head, member.m_job, member.m_sex, member.m_headPalette))
                                     : nullptr;
    page.Surface()->DrawSpriteCached(page.LocalBounds(), std::span(&picture, 1),
                                     palette ? palette->Palette() : sprite->Palette(), at, 1);
}

} // namespace

std::string UIGuildMemberManageWnd::JobNameOf(int job, int sex)
{
    const std::string& name = GetJobSpriteName(job);
    if (!IsService(ServiceType::Thailand, ServiceType::Indonesia, ServiceType::Brazil))
        return name;
    // The jobs are matched by sprite name, not by number, so a job outside the table still gets a
    // message when it shares its name with a listed one. The first match in table order wins.
    for (const JobMessages& row : kJobMessages) {
        if (row.male != (sex != 0))
            continue;
        for (int candidate = row.firstJob; candidate <= row.lastJob; ++candidate) {
            // A match at candidate 4005 in the male run 4002 to 4007 gives 971 + 3, message 974;
            // 4047 and 4048 both give 1119 because that run is marked oneMessage.
            if (GetJobSpriteName(candidate) == name)
                return GetMsgString(row.firstMessage + (row.oneMessage ? 0 : candidate - row.firstJob));
        }
    }
    return name;
}

void UIGuildMemberManageWnd::OnCreate(int width, int height)
{
    MakeTabs();
    RequestGuildInfoIfUnknown();
    g_guildInfo.m_memberRequested = true;
    SendToGame(GameMsg::RequestGuildPage, 1);
    // The stored list fills the page at once; the answer to the request above shows only when
    // Refresh copies the store again.
    m_members = g_guildInfo.m_memberList;

    // Only the places at creation: Arrange shows each text at its own x, so names made at 8 appear
    // at 44.
    const auto madeAt = [](int x) { return [x](int row) { return Point{x, 63 + kTable.rowPitch * row}; }; };
    m_names.Make(*this, kVisibleRows, {44, 15}, madeAt(8));
    m_positions.Make(*this, kVisibleRows, {52, 15}, madeAt(93));
    m_jobs.Make(*this, kVisibleRows, {39, 15}, madeAt(143));
    m_memos.Make(*this, kVisibleRows, {39, 15}, madeAt(186));
    // Everyone else keeps null pointers in m_positionButtons, which Arrange tests before it moves
    // a button.
    if (g_guildInfo.m_isMaster) {
        for (int row = 0; row < kVisibleRows; ++row)
            m_positionButtons[static_cast<size_t>(row)] = AddButton(
                {.picture = "basic_interface\\txtbox_btn_", .id = ButtonId::DropButton, .endings = kLettersABC});
    }
    m_scroller.Attach(*this, {width - 15, 63}, height - 87);
    m_ok = AddButton({.picture = "btn_ok", .id = ButtonId::Ok});
    m_enterButton = ButtonId::Ok;
    Arrange();
}

void UIGuildMemberManageWnd::Arrange()
{
    m_scroller.SetRows(static_cast<int>(m_members.size()), kVisibleRows);
    for (GuildRowTexts* column : {&m_names, &m_positions, &m_jobs, &m_memos})
        column->HideAll();
    for (int row = 0; row < kVisibleRows; ++row) {
        const int index = m_scroller.First() + row;
        // With three members and the list at its top, rows 3 and 4 have none: their texts stay
        // hidden from HideAll and their buttons stand aside.
        const bool hasMember = index < m_scroller.Total();
        if (UIBitmapButton* button = m_positionButtons[static_cast<size_t>(row)])
            button->Move(hasMember ? Point{142, kTable.RowTop(row)} : kGuildAside);
        if (!hasMember)
            continue;
        const GUILD_MEMBER_INFO& member = m_members[static_cast<size_t>(index)];
        const int y = kTable.TextY(row);
        m_names.Show(row, {44, y}, member.m_name, true);
        m_positions.Show(row, {94, y}, member.m_positionName);
        m_jobs.Show(row, {163, y}, JobNameOf(member.m_job, member.m_sex));
        m_memos.Show(row, {238, y}, member.m_memo);
    }
    const bool canSend = g_guildInfo.m_isMaster && !m_pending.empty();
    m_ok->Move(canSend ? Point{Width() - 61, Height() - 23} : kGuildAside);
    InvalidateAll();
}

void UIGuildMemberManageWnd::OnDraw()
{
    UIGuildWnd::OnDraw();
    DrawGuildTable(*this, kTable, kHeaders);
    for (int index = m_scroller.First(); index < m_scroller.End(); ++index)
        DrawMember(m_members[static_cast<size_t>(index)], index - m_scroller.First(), index == m_selected);
}

void UIGuildMemberManageWnd::DrawMember(GUILD_MEMBER_INFO& member, int row, bool selected)
{
    const int top = kTable.RowTop(row);
    const int y = kTable.TextY(row);
    // The fill comes first, then the selection, the head and the numbers, so that each is painted
    // over the one before. The band is 34 pixels high in a pitch of 35, which leaves a line
    // between rows.
    if (member.m_online == 1)
        FillRect({5, top, Width() - 24, kTable.rowPitch - 1}, kOnlineRow);
    if (selected)
        DrawGuildTableSelection(*this, kTable, row);
    if (member.m_online == 1)
        DrawHead(*this, {8, y}, member);
    TextOut({207, y}, std::to_string(member.m_level));
    TextOut({279, y}, fmt::format("{:.0f} %", member.m_share));
    TextOut({322, y}, std::to_string(member.m_exp));
}

void UIGuildMemberManageWnd::OnLBtnDown(Point at)
{
    UIGuildWnd::OnLBtnDown(at);
    SelectGuildRow(*this, m_selected, GuildTableRowAt(*this, kTable, m_scroller, at));
}

// Selects on the press so that the menu, opened on release from m_selected, is about the row
// pressed, wherever the pointer is let go.
void UIGuildMemberManageWnd::OnRBtnDown(Point at)
{
    SelectGuildRow(*this, m_selected, GuildTableRowAt(*this, kTable, m_scroller, at));
}

void UIGuildMemberManageWnd::OnRBtnUp(Point)
{
    SendMsg(this, WindowMsg::OpenContextMenu);
}

// Null when nothing was chosen or the member is no longer in the list. The pointer goes into
// m_members and must not be kept past a Refresh, which replaces the vector's contents.
GUILD_MEMBER_INFO* UIGuildMemberManageWnd::ChosenMember()
{
    if (!m_chosenCharId)
        return nullptr;
    const auto found = std::ranges::find(m_members, *m_chosenCharId, &GUILD_MEMBER_INFO::m_charId);
    return found != m_members.end() ? &*found : nullptr;
}

void UIGuildMemberManageWnd::OpenPositionList(int row)
{
    SelectGuildRow(*this, m_selected, m_scroller.First() + row);
    WindowMgr().DeleteWindow(WindowId::ComboBox);
    // Cleared first, so that a row without a member leaves no earlier choice behind for
    // AssignPosition to act on.
    m_chosenCharId.reset();
    if (const GUILD_MEMBER_INFO* member = ElementAt(m_members, m_selected))
        m_chosenCharId = member->m_charId;
    TextLines names;
    // Entries are added by number from 0, so that the index of an entry is the position id that
    // AssignPosition takes. An id without a name still takes its line, as an empty one.
    const int count = static_cast<int>(g_guildInfo.m_positionNames.size());
    for (int position = 0; position < count; ++position)
        names.push_back(PositionNameOf(position));
    const int height = count <= kPositionListMostRows ? kDropDownRowHeight * count : 80;
    const Point at = GetGlobalCoor({88 + 1, kTable.rowPitch * row + 100 + 1});
    OpenDropDown(PageId(), Rect::Of(at, {kPositionListWidth, height}), names);
}

void UIGuildMemberManageWnd::AssignPosition(int positionId)
{
    // Without a member the choice changes nothing, but the OK button still follows what is left to send.
    GUILD_MEMBER_INFO* member = ChosenMember();
    // Position 0 can be neither given nor taken away, and picking the position already shown does
    // nothing.
    if (member && positionId != member->m_positionId && positionId != 0 && member->m_positionId != 0) {
        member->m_positionId = positionId;
        member->m_positionName = PositionNameOf(positionId);
        // One entry for each member, so a later choice replaces the earlier. Going from 3 to 4 and
        // back to 3 leaves a request for 3, as the comparison is with the page's copy.
        m_pending[member->m_charId] = {member->m_accountId, member->m_charId, positionId};
    }
    Arrange();
}

void UIGuildMemberManageWnd::SendPending()
{
    // The button still stands after a send, and a second press must not replace the stored
    // requests with an empty map.
    if (m_pending.empty())
        return;
    // The button stays until the page is next refreshed or given a position.
    g_guildInfo.m_memberPositionRequests = std::exchange(m_pending, {});
    // The message carries no data, so the requests have to be in the store before it goes out.
    SendToGame(GameMsg::GuildMemberPositions);
}

void UIGuildMemberManageWnd::OpenMenu()
{
    m_menu.Clear();
    WindowMgr().DeleteWindow(WindowId::Menu);
    m_chosenCharId.reset();
    // m_selected opens at 10 and is not adjusted when the list shrinks, so it can point past the
    // end.
    if (m_selected < 0 || m_selected >= static_cast<int>(m_members.size()))
        return;
    const GUILD_MEMBER_INFO& member = m_members[static_cast<size_t>(m_selected)];
    const CGuildInfo& guild = g_guildInfo;
    const std::string& playerName = Session().GetPlayerName();
    m_chosenCharId = member.m_charId;
    m_menu.Add(GetMsgString(kMsgMemberInfo), Command::MemberInfo);
    if (static_cast<uint32_t>(member.m_charId) != Session().m_player.gid) {
        // The master may expel anyone else; a member with the right may expel anyone but the
        // master and himself.
        if (playerName == guild.m_masterName || (guild.m_canExpel && member.m_name != guild.m_masterName))
            m_menu.Add(GetMsgString(kMsgExpel), Command::Expel);
        if (member.m_online != 0 && Session().m_party.joined &&
            !Session().GetPartyMemberByName(member.m_name).m_isValid)
            m_menu.Add(FormatMsg(kMsgInviteToParty, member.m_name), Command::PartyInvite);
    } else if (member.m_name != guild.m_masterName) {
        m_menu.Add(GetMsgString(kMsgLeave), Command::Leave);
    }
    OpenGuildMenu(m_menu);
}

void UIGuildMemberManageWnd::Perform(Command command)
{
    // Looked up anew, as a Refresh may have come while the menu was open; if the member is gone,
    // the command is dropped.
    const GUILD_MEMBER_INFO* member = ChosenMember();
    if (!member)
        return;
    switch (command) {
    case Command::PartyInvite:
        SendToGame(GameMsg::PartyInvite, member->m_name);
        break;
    case Command::Expel:
        WindowMgr().MakeAndSend(WindowId::GuildBanReason, WindowMsg::SetBanTarget, g_guildInfo.m_guildId,
                                member->m_accountId, member->m_charId);
        break;
    case Command::Leave:
        if (static_cast<uint32_t>(member->m_accountId) == Session().m_account.aid)
            WindowMgr().MakeWindow(WindowId::GuildLeaveReason);
        break;
    case Command::MemberInfo:
        SendToGame(GameMsg::RequestGuildMemberInfo, member->m_accountId);
        break;
    }
}

void UIGuildMemberManageWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id == ButtonId::Ok)
        SendPending();
    else
        UIGuildWnd::OnCommand(id, args);
}

MsgArg UIGuildMemberManageWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Command:
        // The five position buttons share one id; the sender tells the row.
        if (args[0].As<ButtonId>() == ButtonId::DropButton) {
            // A sender that is not one of the buttons counts as row 0.
            const auto button = std::ranges::find(m_positionButtons, sender);
            OpenPositionList(button != m_positionButtons.end() ? static_cast<int>(button - m_positionButtons.begin())
                                                               : 0);
            return {};
        }
        return UIGuildWnd::OnMsg(sender, msg, args);
    case WindowMsg::ComboSelected:
        AssignPosition(args[0].Int());
        return {};
    case WindowMsg::MenuSelected:
        if (const std::optional<Command> command = m_menu.CommandAt(args[0].Int()))
            Perform(*command);
        return {};
    case WindowMsg::OpenContextMenu:
        OpenMenu();
        return {};
    case WindowMsg::Refresh:
        // Unsent choices are dropped with the old copy, and must be before Arrange, which would
        // otherwise keep the OK button in view.
        m_pending.clear();
        m_members = g_guildInfo.m_memberList;
        Arrange();
        return {};
    default:
        return UIGuildWnd::OnMsg(sender, msg, args);
    }
}
