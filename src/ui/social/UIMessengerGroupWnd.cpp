// The messenger.
#include "ui/social/UIMessengerGroupWnd.h"

#include "actor/CGameActor.h"
#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "session/MapTables.h"
#include "session/TextRules.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UICheckBox.h"
#include "ui/controls/UIGage.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/MessageBoxStyle.h"
#include "ui/framework/SendToWindow.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIMailWnds.h"

namespace {

// Lists the player's friends or party members and runs the actions on the selected one. Reload
// copies the contacts of the current tab from the session into m_rows, and drawing, hit tests and
// actions work on these copies until the next RefreshItems. Mouse handlers choose a row through
// HitRow; buttons, double clicks and most menu commands then meet in Press, which reads the choice
// through Selected. The health gauges are child controls tied to an index in m_rows, so
// PlaceGauges must run after the rows, the scroll range or the size change. The lock in the
// session's options stops every action but unlocking.
constexpr int kMsgFriends = 102, kMsgParty = 103, kMsgBlockNotice = 191, kMsgAskRemoveFriend = 356;
constexpr int kMsgAskLeave = 357, kMsgAskExpel = 363, kMsgNotLeader = 2070, kMsgNotOnline = 1534;
constexpr int kMsgAskHandOver = 1533, kMsgInviteToParty = 1330;
constexpr int kMsgDetails = 129, kMsgLeaveMenu = 96, kMsgWhisperMenu = 360, kMsgExpelMenu = 97;
constexpr int kMsgHandOverMenu = 1532, kMsgRemoveMenu = 351;
constexpr Bgr kBodyLine{0xC0C0C0};
constexpr int kListTop = 17;
constexpr int kTextOrigin = 3; // the rows' texts are drawn from here
constexpr Point kGaugeHidden{156, -100};
constexpr int kDraggedAlpha = 128;

// The ten buttons: the id, and the tooltips of the friend tab and the party tab.
struct ButtonRowInfo {
    ButtonId id;
    int friendTip;
    int partyTip;
};

// The order is that of m_buttons, and the indices below point into it. Two entries share kLock, so
// only the sender tells them apart. The tips differ between the tabs only in entries 3 and 4, the
// ones that UpdateTooltips rewrites.
constexpr ButtonRowInfo kButtons[10] = {
    {UIMessengerGroupWnd::kMail, 98, 98},           {UIMessengerGroupWnd::kWhisper, 99, 99},
    {UIMessengerGroupWnd::kBlock, 100, 100},        {UIMessengerGroupWnd::kOptions, 355, 101},
    {UIMessengerGroupWnd::kRemove, 351, 97},        {UIMessengerGroupWnd::kLock, 1626, 1626},
    {UIMessengerGroupWnd::kLock, 1627, 1627},       {UIMessengerGroupWnd::kFoundParty, 2054, 2054},
    {UIMessengerGroupWnd::kLeaveParty, 2055, 2055}, {UIMessengerGroupWnd::kInvite, 2056, 2056},
};
constexpr size_t kUnlockButton = 5, kLockButton = 6, kFoundButton = 7, kLeaveButton = 8, kInviteButton = 9;

// The colour of a row is stored with red and blue the other way round.
Bgr RowColour(const MEMBER_INFO& row)
{
    return Bgr::Of(row.m_color.B(), row.m_color.G(), row.m_color.R());
}

bool IsOnline(const MEMBER_INFO& row)
{
    return row.m_isValid && row.m_state == 0;
}

bool IsPlayer(const MEMBER_INFO& row)
{
    return row.m_aid == Session().m_account.aid;
}

// Returns once the box is answered. Frames run meanwhile and Reload may replace m_rows, so callers
// must copy what they need from a row before asking.
bool Ask(int message)
{
    return WindowMgr().ErrorMsg(GetMsgString(message), {.kind = BoxKind::YesNo}) == ButtonId::Yes;
}

} // namespace

void UIMessengerGroupWnd::OnCreate(int width, int height)
{
    for (UIPcGage*& gauge : m_gauges) {
        gauge = AddChild<UIPcGage>({kOffScreen.x, kOffScreen.y, 60, 5});
    }
    m_scroller.Attach(*this, {width - 15, kListTop}, height - 58);
    constexpr int kFirstVisibleRows = 5;
    m_scroller.SetRows(0, kFirstVisibleRows);
    // Set before the RefreshItems at the end, which reads the tab to decide whose contacts to
    // load.
    m_tab = kParty;
    constexpr int kTabHeight = 12, kFriendsTabWidth = 48, kLabelRoom = 13;
    m_tabs[0] = AddChild<UIRadioBtn>({4, height - 16, kFriendsTabWidth, kTabHeight}, GetMsgString(kMsgFriends));
    // The party tab is as wide as its caption plus the room for the radio mark, unlike the
    // friends' tab with its fixed width.
    const int partyTabWidth = GetTextWidth(GetMsgString(kMsgParty)) + kLabelRoom;
    m_tabs[1] = AddChild<UIRadioBtn>({64, height - 16, partyTabWidth, kTabHeight}, GetMsgString(kMsgParty));
    m_tabs[kParty]->SetCheck(true);
    m_title = AddChild<UIStaticText>({16, 2, width - 32, 15});
    MakeCloseBtn("Alt+Z");
    for (size_t n = 0; n < m_buttons.size(); ++n) {
        const std::string stem = fmt::format("basic_interface\\mesbtn_0{}", n + 1); // the tenth is "mesbtn_010"
        m_buttons[n] = AddButton({.picture = stem,
                                  .id = kButtons[n].id,
                                  .at = {5 + 26 * static_cast<int>(n), height - 40},
                                  .tooltip = GetMsgString(kButtons[n].partyTip)});
    }
    m_buttons[2]->SetEnabled(false);
    m_grip = MakeResizer();
    // Runs Reload, which uses the gauges, the scroller and the title, so all of them must exist by
    // now.
    SendMsg(this, WindowMsg::RefreshItems);
}

// Contacts

void UIMessengerGroupWnd::Reload()
{
    // From here on, pointers that Selected returned earlier are no longer valid.
    m_rows.clear();
    for (UIPcGage* gauge : m_gauges)
        gauge->Move(kOffScreen);
    CSession& session = Session();
    const int count = m_tab == kFriends ? session.GetFriendCount() : session.GetPartyMemberCount();
    for (int index = 0; index < count; ++index) {
        MEMBER_INFO row = m_tab == kFriends ? session.GetFriendByIndex(index) : session.GetPartyMemberByIndex(index);
        // Invalid records are skipped, so an index in m_rows can differ from the session's index
        // for the same contact.
        if (row.m_isValid)
            m_rows.push_back(std::move(row));
    }
    if (m_tab == kParty) {
        const CGameMode* mode = GameMode();
        // Only the first rows have a gauge; a party never has more.
        for (size_t index = 0; index < std::min(m_rows.size(), m_gauges.size()); ++index) {
            const MEMBER_INFO& row = m_rows[index];
            // An offline member's gauge gets no new value; PlaceGauges keeps it out of view.
            if (!IsOnline(row))
                continue;
            if (IsPlayer(row)) {
                // The player's own health comes from the session's status and needs no actor in
                // the game mode.
                m_gauges[index]->SetHp(session.m_status.hp, session.m_status.maxHp);
            } else if (const CGameActor* actor = mode ? mode->FindActor(row.m_aid) : nullptr) {
                // A member in sight shows what the gauge over its head shows.
                const UIPcGage* own = actor->GetHpGauge();
                const GaugeValue hp = own ? own->Hp() : GaugeValue{};
                m_gauges[index]->SetHp(hp.current, hp.maximum);
            }
        }
    }
    // The old index could now mean another contact, so the selection is dropped rather than kept.
    m_selected = -1;
    // The scroll range must match m_rows before PlaceGauges, which asks the scroller for the first
    // row shown; OnDraw also indexes m_rows by that range.
    m_scroller.SetRows(static_cast<int>(m_rows.size()), m_scroller.Visible());
    PlaceGauges();
    SetTitle();
    SendToWindow(WindowId::WorldMap, WindowMsg::Refresh);
}

void UIMessengerGroupWnd::SetTitle()
{
    // With 12 friends the title is the caption followed by "(12/" and kMostRows; the party tab
    // puts the party's name in the brackets, or shows the caption alone when there is no name.
    if (m_tab == kFriends)
        m_title->SetText(fmt::format("{}({}/{})", GetMsgString(kMsgFriends), m_rows.size(), kMostRows));
    else if (const std::string& party = Session().m_party.name; !party.empty())
        m_title->SetText(fmt::format("{}({})", GetMsgString(kMsgParty), party));
    else
        m_title->SetText(GetMsgString(kMsgParty));
    InvalidateAll();
}

// Gives null for no selection, an index past the list or an invalid record. The pointer leads into
// m_rows and lasts only until the next Reload.
const MEMBER_INFO* UIMessengerGroupWnd::Selected() const
{
    return m_selected >= 0 && m_selected < static_cast<int>(m_rows.size()) && m_rows[m_selected].m_isValid
               ? &m_rows[static_cast<size_t>(m_selected)]
               : nullptr;
}

bool UIMessengerGroupWnd::IsLocked() const
{
    return Session().m_options.lockMessenger;
}

void UIMessengerGroupWnd::SelectTab(int tab)
{
    // Choosing the current tab again still sets the checks, the layout and the tooltips, but does
    // not reload, so the selection survives.
    const bool changed = std::exchange(m_tab, tab) != tab;
    m_tabs[0]->SetCheck(tab == kFriends);
    m_tabs[1]->SetCheck(tab == kParty);
    if (m_layout)
        m_layout->radio = tab;
    UpdateTooltips();
    if (changed)
        SendMsg(this, WindowMsg::RefreshItems);
}

void UIMessengerGroupWnd::UpdateTooltips()
{
    for (size_t n : {size_t{3}, size_t{4}})
        m_buttons[n]->SetToolTip(GetMsgString(m_tab == kFriends ? kButtons[n].friendTip : kButtons[n].partyTip));
}

// Updates one gauge without a reload, which keeps the selection and the scroll position. The
// result tells whether an online member with a gauge had that account; on the friends' tab it is
// false.
bool UIMessengerGroupWnd::SetPartyHp(uint32_t accountId, int hp, int maxHp)
{
    if (m_tab != kParty)
        return false;
    for (size_t index = 0; index < std::min(m_rows.size(), m_gauges.size()); ++index) {
        if (!IsOnline(m_rows[index]) || m_rows[index].m_aid != accountId)
            continue;
        // For the player the session's own status wins over the values passed in, as in Reload.
        if (IsPlayer(m_rows[index]))
            m_gauges[index]->SetHp(Session().m_status.hp, Session().m_status.maxHp);
        else
            m_gauges[index]->SetHp(hp, maxHp);
        PlaceGauges();
        return true;
    }
    return false;
}

// Layout

void UIMessengerGroupWnd::PlaceGauges()
{
    const CGameMode* mode = GameMode();
    // Runs over all kMostRows gauges, not just the filled rows, so that gauges left from a longer
    // list are moved away too.
    for (int index = 0; index < kMostRows; ++index) {
        UIPcGage& gauge = *m_gauges[static_cast<size_t>(index)];
        // Gauges belong to list indices, so scrolling moves them: with the first shown row at 3,
        // index 5 is screen row 2 and its gauge lies at y = 37 + 2 * 23 = 83.
        const int row = index - m_scroller.First();
        if (m_tab != kParty || index >= static_cast<int>(m_rows.size()) || row < 0 || row >= m_scroller.Visible()) {
            gauge.Move(kOffScreen);
            continue;
        }
        const MEMBER_INFO& member = m_rows[static_cast<size_t>(index)];
        const bool inSight = IsPlayer(member) || (mode && mode->FindActor(member.m_aid));
        // A member who is offline or out of sight gets a negative y, which OnDraw takes as the
        // sign to leave out the health numbers.
        gauge.Move(inSight && IsOnline(member) ? Point{25, 37 + row * kRowHeight} : kGaugeHidden);
        gauge.Invalidate();
    }
    InvalidateAll();
}

// Found and invite use the same place at x = 161, as only one of them applies: invite and leave
// within a party, found without one. On the friends' tab all three are off screen.
void UIMessengerGroupWnd::PlaceButtons()
{
    const int y = Height() - 40;
    const bool inParty = m_tab == kParty && Session().GetPartyMemberCount() > 0;
    m_buttons[kInviteButton]->Move(inParty ? Point{161, y} : kOffScreen);
    m_buttons[kLeaveButton]->Move(inParty ? Point{187, y} : kOffScreen);
    m_buttons[kFoundButton]->Move(m_tab == kParty && !inParty ? Point{161, y} : kOffScreen);
}

UIWindow* UIMessengerGroupWnd::DockedWindow() const
{
    if (m_tab == kFriends)
        return WindowMgr().GetWindow(WindowId::FriendOption);
    // The settings come before the invitation, so if both are open only the settings window
    // follows the messenger.
    UIWindow* setting = WindowMgr().GetWindow(WindowId::PartySetting);
    return setting ? setting : WindowMgr().GetWindow(WindowId::PartyInvitation);
}

void UIMessengerGroupWnd::PlaceDocked()
{
    if (UIWindow* docked = DockedWindow())
        docked->Move(GetGlobalCoor({Width() + 2, 0}));
}

// Whole rows of 23 pixels, between the smallest size and the one that shows every row.
bool UIMessengerGroupWnd::Resized(int width, int height)
{
    constexpr int kLeastWidth = 220, kLeastHeight = 180;
    // The upper limit is 23 * 5 + 140 = 255 and the lower one 220, so after rounding to whole
    // steps the width is either 220 or 243.
    width = std::max(std::min(width, kRowHeight * 5 + 140), kLeastWidth);
    // The lower limit is applied last and wins over a short list: three rows would allow 134, but
    // the height stays at 180.
    height = std::max(std::min(height, kRowHeight * static_cast<int>(m_rows.size()) + 65), kLeastHeight);
    width = kLeastWidth + (width - kLeastWidth) / kRowHeight * kRowHeight;
    // Rounds down to whole rows above the least height: 290 with ten rows in the list becomes 180
    // + 110 / 23 * 23 = 272.
    height = kLeastHeight + (height - kLeastHeight) / kRowHeight * kRowHeight;
    const bool changed = Extent() != Size{width, height};
    if (changed) {
        // Back to the top first, since a first row chosen for the old height may not suit the new
        // number of visible rows.
        m_scroller.ScrollTo(0);
        Resize({width, height});
        PlaceChrome();
        m_scroller.PlaceBar({width - 15, kListTop}, height - 58);
        for (size_t i = 0; i < m_tabs.size(); ++i)
            m_tabs[i]->Move({4 + 60 * static_cast<int>(i), height - 16});
        for (size_t n = 0; n < m_buttons.size(); ++n) {
            // The lock and unlock buttons share one slot, so the buttons after them count one
            // less: index 7 gets 5 + 26 * 6 = 161. PlaceButtons settles the last three at the next
            // draw.
            const int x = n < kFoundButton ? 5 + 26 * static_cast<int>(n) : 5 + 26 * (static_cast<int>(n) - 1);
            m_buttons[n]->Move({x, height - 40});
        }
        // Only the button for the change still possible is shown: unlock while locked, lock
        // otherwise. Both use x = 135, the slot of index 5.
        m_buttons[IsLocked() ? kLockButton : kUnlockButton]->Move(kOffScreen);
        m_buttons[IsLocked() ? kUnlockButton : kLockButton]->Move({135, height - 40});
        const bool scaled =
            IsService(ServiceType::Germany, ServiceType::Brazil, ServiceType::Vietnam, ServiceType::France);
        // At the heights that the rounding allows, both formulas agree: 272 gives 214 / 23 = 9 and
        // 92 / 23 + 5 = 9.
        const int visible = scaled ? (height - 58) / kRowHeight : (height - 180) / kRowHeight + 5;
        m_scroller.SetRows(static_cast<int>(m_rows.size()), visible);
        m_title->Resize({width - 32, 12});
        m_title->Move({16, 3});
        PlaceDocked();
        PlaceGauges();
    }
    // Done even when the rounded size is the same as before.
    WindowMgr().UpdateSnapRect(this);
    return changed;
}

// Drawing

int UIMessengerGroupWnd::NameWidth(int row) const
{
    return GetTextWidth(m_rows[static_cast<size_t>(row)].m_characterName, {.height = 12});
}

// Takes an index in the list and returns a global position, or nothing when the row does not exist
// or is scrolled out of view.
std::optional<Point> UIMessengerGroupWnd::NameAt(int row) const
{
    const int shown = row - m_scroller.First();
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || shown < 0 || shown >= m_scroller.Visible())
        return std::nullopt;
    return GetGlobalCoor({kTextOrigin + 24, shown * kRowHeight + 28});
}

void UIMessengerGroupWnd::OnDraw()
{
    DrawTitleBar("", false);
    FillRect({0, kListTop, Width(), Height() - 38}, BodyColour());
    DrawBox({0, kListTop, Width(), Height() - 38}, kBodyLine);
    const int barHeight = DrawButtonBar();
    (void)barHeight;
    const int strip = Height() - 40;
    DrawPicture({0, strip}, "basic_interface\\mesbtn_left.bmp");
    const Size right = PictureSize("basic_interface\\mesbtn_right.bmp");
    // The number of tiles is rounded up: at width 220, (220 - 14 + 6) / 7 = 30. The last tile can
    // run under the right end piece, which is therefore drawn after it.
    for (int i = 0, count = (Width() - 14 + 6) / 7; i < count; ++i)
        DrawPicture({7 + 7 * i, strip}, "basic_interface\\mesbtn_mid.bmp");
    DrawPicture({Width() - right.width, strip}, "basic_interface\\mesbtn_right.bmp");

    for (int index = m_scroller.First(); index < m_scroller.End(); ++index) {
        const MEMBER_INFO& row = m_rows[static_cast<size_t>(index)];
        const int y = (index - m_scroller.First()) * kRowHeight;
        const bool isLeader = m_tab == kParty && row.m_role == MEMBER_INFO::kLeader;
        // Painted before the text, which would otherwise be covered.
        if (index == m_selected)
            FillRect({kTextOrigin + 20, y + 20, NameWidth(index) + 3, 16}, GetColorChip(6, 2));
        if (IsOnline(row))
            DrawPicture({kTextOrigin + 4, y + 21},
                        isLeader ? "basic_interface\\grp_leader.bmp" : "basic_interface\\grp_online.bmp", Blit::Keyed);
        const std::string text = IsOnline(row) && !row.m_mapName.empty()
                                     ? fmt::format("{}({})", row.m_characterName, GetMapDisplayName(row.m_mapName))
                                     : row.m_characterName;
        const TextStyle style{.colour = RowColour(row), .height = 12};
        if (isLeader)
            TextOutOutline({kTextOrigin + 22, y + 23}, text, style, kWhite);
        else
            TextOut({kTextOrigin + 22, y + 23}, text, style);
        UIPcGage* const* slot = ElementAt(m_gauges, index); // only the first rows have one
        const UIPcGage* gauge = slot ? *slot : nullptr;
        // The numbers come from the gauge control itself, so they match its bar; a gauge set aside
        // has a negative y and shows none.
        if (m_tab == kParty && IsOnline(row) && gauge && gauge->Y() >= 0)
            TextOut({kTextOrigin + 90, y + 35}, fmt::format("{}/{}", gauge->Hp().current, gauge->Hp().maximum),
                    {.height = 10});
    }
    // Party membership can change between draws, so the three party buttons are placed anew with
    // each one.
    PlaceButtons();
}

// Mouse

bool UIMessengerGroupWnd::HitRow(Point at)
{
    if (at.x <= 0 || at.x >= Width() - 20 || at.y <= 16 || at.y >= kRowHeight * m_scroller.Visible() + 17)
        return false;
    int selected = -1;
    if (const std::optional<int> row = m_scroller.RowAt(at.y - kListTop, kRowHeight);
        row && at.x > 20 && at.x < NameWidth(*row) + 26)
        selected = *row;
    if (std::exchange(m_selected, selected) != selected)
        Invalidate();
    return true;
}

void UIMessengerGroupWnd::OnLBtnDown(Point at)
{
    if (IsOnTitleBar(at)) {
        // The frame starts the drag; the docked window fades with it until OnLBtnUp sets it back
        // to 255.
        UIFrameWnd::OnLBtnDown(at);
        if (UIWindow* docked = DockedWindow())
            docked->SetFadeTarget(kDraggedAlpha);
        return;
    }
    if (!HitRow(at))
        return;
    // Selecting an online contact also targets that contact's actor, provided that a game mode is
    // running.
    if (const MEMBER_INFO* row = Selected(); row && IsOnline(*row)) {
        if (CGameMode* mode = GameMode())
            mode->TargetActorFromWindow(row->m_aid);
    }
}

void UIMessengerGroupWnd::OnLBtnUp(Point at)
{
    UIFrameWnd::OnLBtnUp(at);
    if (UIWindow* docked = DockedWindow())
        docked->SetFadeTarget(255);
}

void UIMessengerGroupWnd::OnMouseMove(Point at)
{
    UIFrameWnd::OnMouseMove(at);
    // The frame may just have been dragged, so the docked window is moved after it to stay at its
    // side.
    PlaceDocked();
}

void UIMessengerGroupWnd::OnRBtnUp(Point at)
{
    HitRow(at);
    if (m_selected >= 0)
        SendMsg(this, WindowMsg::OpenContextMenu);
}

void UIMessengerGroupWnd::OnLBtnDblClk(Point at)
{
    HitRow(at);
    if (!IsLocked())
        Press(kWhisper, nullptr);
}

void UIMessengerGroupWnd::OnWheel(int notches)
{
    // Steps at most three rows and always one fewer than are visible: with 3 visible rows it moves
    // 2, so one row stays in view for orientation.
    m_scroller.WheelRows(notches, std::min(m_scroller.Visible() - 1, 3));
}

void UIMessengerGroupWnd::StoreInfo()
{
    UIFrameWnd::StoreInfo();
    if (m_layout)
        m_layout->radio = m_tab;
}

// Actions

// A mailbox opened to write to a contact stays a writing form: cancelling closes it, a new list leaves it open.
void UIMessengerGroupWnd::WriteMailTo(std::string name)
{
    auto* mailbox = WindowMgr().MakeWindow<UIMailListWnd>(WindowId::MailList);
    if (!mailbox)
        return;
    mailbox->SetWriteOnly(true);
    mailbox->SendMsg(this, WindowMsg::WriteMail, name);
}

void UIMessengerGroupWnd::Press(ButtonId id, UIWindow* sender)
{
    const MEMBER_INFO* row = Selected();
    // The lock button must get through, or the messenger could never be unlocked.
    if (IsLocked() && id != kLock)
        return;
    if (id == kMail && row &&
        !IsService(ServiceType::Korea, ServiceType::Malaysia, ServiceType::Singapore, ServiceType::Germany)) {
        WriteMailTo(row->m_characterName);
    } else if (id == kWhisper && row && row->m_characterName != Session().GetPlayerName()) {
        // The mark tells the whisper window where the contact comes from: the friends' caption on
        // that tab, "GuildMember" for a party member of the same guild, and otherwise nothing.
        const std::string mark = m_tab == kFriends                                   ? GetMsgString(kMsgFriends)
                                 : Session().IsGuildMemberName(row->m_characterName) ? "GuildMember"
                                                                                     : std::string();
        SendToWindowMgr(WindowMgrMsg::OpenWhisper, row->m_characterName, mark, FormatIdCode(row->m_gid));
    } else if (id == kBlock && row) {
        TellPlayer(GetMsgString(kMsgBlockNotice));
    } else if (id == kOptions) {
        // The invitation, the party settings and the friend options all dock at the same side, so
        // the ones not wanted are closed. The wanted one is toggled: DeleteWindow reports whether
        // it was open, and only if not is it made.
        WindowMgr().DeleteWindow(WindowId::PartyInvitation);
        if (m_tab == kParty) {
            if (!WindowMgr().DeleteWindow(WindowId::PartySetting) && Session().GetPartyMemberCount() > 0)
                WindowMgr().MakeWindow(WindowId::PartySetting);
            WindowMgr().DeleteWindow(WindowId::FriendOption);
        } else {
            if (!WindowMgr().DeleteWindow(WindowId::FriendOption))
                WindowMgr().MakeWindow(WindowId::FriendOption);
            WindowMgr().DeleteWindow(WindowId::PartySetting);
        }
        PlaceDocked();
    } else if (id == kRemove && row) {
        const MEMBER_INFO chosen = *row; // the box runs frames, and a refresh may replace the rows
        // The tab decides between expelling and removing. The player's own row on the party tab
        // matches neither case, so nothing is asked.
        if (m_tab == kParty && !IsPlayer(chosen) && Ask(kMsgAskExpel))
            SendToGame(GameMsg::PartyExpel, chosen.m_characterName);
        else if (m_tab == kFriends && Ask(kMsgAskRemoveFriend))
            SendToGame(GameMsg::RemoveFriend, chosen.m_aid, chosen.m_gid);
    } else if (id == kLeave && row && IsPlayer(*row) && Ask(kMsgAskLeave)) {
        SendToGame(GameMsg::LeaveParty);
    } else if (id == kLock) {
        // The sender is the button that was pressed. The two buttons then swap: the pressed one
        // goes off screen and the other takes its place.
        const bool lock = sender == m_buttons[kLockButton];
        Session().m_options.lockMessenger = lock;
        const Point place = (lock ? m_buttons[kLockButton] : m_buttons[kUnlockButton])->Position();
        m_buttons[lock ? kLockButton : kUnlockButton]->Move(kOffScreen);
        m_buttons[lock ? kUnlockButton : kLockButton]->Move(place);
        InvalidateAll();
    } else if (id == kFoundParty) {
        WindowMgr().DeleteWindow(WindowId::FriendOption);
        // A party can be founded only from the party tab, without a party and with no settings
        // window open.
        if (!WindowMgr().IsOpen(WindowId::PartySetting) && Session().GetPartyMemberCount() == 0 && m_tab == kParty)
            WindowMgr().MakeWindow(WindowId::PartyCreate);
        if (UIWindow* setting = WindowMgr().GetWindow(WindowId::PartySetting); setting && m_tab == kParty)
            setting->Move(GetGlobalCoor({Width() + 2, 0}));
    } else if (id == kLeaveParty) {
        if (Ask(kMsgAskLeave)) {
            SendToGame(GameMsg::LeaveParty);
            WindowMgr().DeleteWindow(WindowId::PartyInvitation);
        }
    } else if (id == kInvite) {
        WindowMgr().DeleteWindow(WindowId::FriendOption);
        WindowMgr().DeleteWindow(WindowId::PartySetting);
        if (!WindowMgr().IsOpen(WindowId::PartyInvitation)) {
            // Only the leader gets the invitation window; others get a notice, and PlaceDocked
            // then finds nothing new to move.
            if (Session().m_party.isLeader)
                WindowMgr().MakeWindow(WindowId::PartyInvitation);
            else
                WindowMgr().ErrorMsg(GetMsgString(kMsgNotLeader), {.kind = BoxKind::Cancel});
        }
        PlaceDocked();
    }
}

void UIMessengerGroupWnd::OpenMenu()
{
    // Old entries go first, since a later MenuSelected is looked up in m_menu by its number.
    m_menu.Clear();
    WindowMgr().DeleteWindow(WindowId::Menu);
    const MEMBER_INFO* row = Selected();
    if (!row)
        return;
    if (m_tab == kParty) {
        m_menu.Add(GetMsgString(kMsgDetails), Command::Block);
        if (IsPlayer(*row)) {
            m_menu.Add(GetMsgString(kMsgLeaveMenu), Command::Leave);
        } else {
            m_menu.Add(GetMsgString(kMsgWhisperMenu), Command::Whisper);
            // Expelling and handing over the lead are offered only to the leader, and never on the
            // leader's own row.
            if (Session().m_party.isLeader) {
                m_menu.Add(GetMsgString(kMsgExpelMenu), Command::Expel);
                m_menu.Add(GetMsgString(kMsgHandOverMenu), Command::HandOverLead);
            }
        }
    } else {
        m_menu.Add(GetMsgString(kMsgWhisperMenu), Command::Whisper);
        m_menu.Add(GetMsgString(kMsgRemoveMenu), Command::Remove);
        // An invitation is offered only for an online friend who is not in the party yet; the
        // lookup by name returns an invalid record for a stranger to the party.
        if (IsOnline(*row) && Session().m_party.isLeader &&
            !Session().GetPartyMemberByName(row->m_characterName).m_isValid)
            m_menu.Add(FormatMsg(kMsgInviteToParty, row->m_characterName), Command::Invite);
    }
    m_menu.Open(WindowId::Messenger);
}

void UIMessengerGroupWnd::Run(Command command)
{
    // Checked again although a locked messenger opens no menu: the lock may have been set since,
    // and Invite and HandOverLead do not pass through Press.
    if (IsLocked())
        return;
    switch (command) {
    case Command::Expel:
    case Command::Remove:
        // Both commands share one button id, because Press tells the two cases apart by the tab.
        return Press(kRemove, nullptr);
    case Command::Block:
        return Press(kBlock, nullptr);
    case Command::Mail:
        return Press(kMail, nullptr);
    case Command::Whisper:
        return Press(kWhisper, nullptr);
    case Command::Leave:
        return Press(kLeave, nullptr);
    case Command::Invite:
        if (const MEMBER_INFO* row = Selected())
            SendToGame(GameMsg::PartyInvite, row->m_characterName);
        return;
    case Command::HandOverLead: {
        const MEMBER_INFO* row = Selected();
        // The selection is read when the command runs, so a reload since the menu opened also ends
        // here with the notice.
        if (!row || !IsOnline(*row)) {
            SendToWindowMgr(WindowMgrMsg::ShowChat);
            PrintChatMsg(kMsgNotOnline, kChatRed, ChatKind::Party);
            return;
        }
        // Copied before the question, during which the rows may be replaced.
        const uint32_t accountId = row->m_aid;
        if (Ask(kMsgAskHandOver))
            SendToGame(GameMsg::ChangePartyLeader, accountId);
        return;
    }
    }
}

void UIMessengerGroupWnd::OnCommand(ButtonId id, const MsgArgs& args)
{
    if (id == ButtonId::Close)
        WindowMgr().DeleteWindow(WindowId::MessengerOnSavedTab);
    else
        Press(id, nullptr);
    (void)args;
}

MsgArg UIMessengerGroupWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    switch (msg) {
    case WindowMsg::Command: {
        // Handles the commands that need more than the id, namely their arguments or the sender;
        // the rest go on to UIFrameWnd::OnMsg.
        const ButtonId id = args[0].As<ButtonId>();
        if (id == ButtonId::PartyHp)
            return SetPartyHp(args[1].UInt(), args[2].Int(), args[3].Int()) ? 1 : 0;
        if (id == ButtonId::Radio) {
            const int value = args[1].Int();
            const auto tab = std::ranges::find(m_tabs, sender);
            // The value 1 or 2 names the tab directly; with any other value the radio button that
            // sent the message is looked up, and an unknown sender changes nothing.
            if (value == 1 || value == 2)
                SelectTab(value - 1);
            else if (tab != m_tabs.end())
                SelectTab(static_cast<int>(tab - m_tabs.begin()));
            return {};
        }
        if (id == kLock) {
            // OnCommand passes no sender, and without one Press would take either button for
            // unlock.
            Press(id, sender);
            return {};
        }
        break;
    }
    case WindowMsg::RefreshItems:
        Reload();
        return {};
    case WindowMsg::Resize:
        // Only the bottom right corner resizes the window; other edges are ignored.
        if (args[0].As<ResizeEdge>() == ResizeEdge::BottomRight)
            Resized(args[1].Int(), args[2].Int());
        return {};
    case WindowMsg::ApplyLayout:
        if (AdoptLayout(args[0])) {
            const Rect saved = m_layout->rect;
            // The saved size goes through the same limits, so a height of 272 shrinks to 180 if
            // only three contacts are loaded now. The position is restored afterwards.
            Resized(saved.width, saved.height);
            Move(saved.Origin());
        }
        return {};
    case WindowMsg::MenuSelected:
        // A number that matches no entry of the menu yields no command and is ignored.
        if (const std::optional<Command> command = m_menu.CommandAt(args[0].Int()))
            Run(*command);
        return {};
    case WindowMsg::OpenContextMenu:
        if (!IsLocked())
            OpenMenu();
        return {};
    default:
        break;
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}
