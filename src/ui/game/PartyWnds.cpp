// The party settings, party founding and party invitation windows.
#include "ui/game/PartyWnds.h"

#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using Layout = UIPartySettingWnd::Layout;

// What differs between the forms of the settings window. OnCreate recognises the form by its
// height, so the heights must differ from each other and match those the windows are opened with.
struct LayoutRow {
    Layout layout;
    int height; // that the window is made with
    int offset; // of the item rules' rows
    int title;
    int firstLabel; // at (10, 22)
};

constexpr LayoutRow kLayouts[] = {
    {Layout::Party, 245, 70, 291, 292},
    {Layout::FoundingOptions, 180, 5, 291, 293},
    {Layout::Founding, 220, 50, 2054, 2057},
};

// The numbers ending in Each are the first of two consecutive messages, one for each choice of a
// rule: 287 and 288 here.
constexpr int kMsgExpEach = 287;
constexpr int kMsgPickupLabel = 293;
constexpr int kMsgPickupEach = 289;
constexpr int kMsgShareLabel = 738;
constexpr int kMsgShareEach = 739;
constexpr int kMsgLeaderOnly = 294;
constexpr int kMsgNeedPartyName = 2073;
constexpr int kMsgInvitationTitle = 2056;
constexpr int kMsgWhomToInvite = 2058;
constexpr int kMsgNeedCharName = 2072;
constexpr Bgr kLeaderOnlyColour{0xFFFF64};

constexpr int kFixedExpShare = 2; // each keeps his own, and the rule cannot be changed
constexpr int kNameLength = 23;
constexpr Bgr kEditBack = Bgr::Of(230, 230, 230);

const LayoutRow& RowOf(Layout layout)
{
    // The result is used without a test, so every layout needs a row in the table.
    return *FindRow(kLayouts, &LayoutRow::layout, layout);
}

bool IsInParty()
{
    return Session().GetPartyMemberCount() != 0;
}

bool MayChangeRules()
{
    // Outside a party the player is choosing rules for one he may found, so he is free to; inside
    // one, only the leader is.
    return !IsInParty() || Session().m_party.isLeader;
}

} // namespace

int UIPartySettingWnd::OffsetY() const
{
    return RowOf(m_layout).offset;
}

void UIPartySettingWnd::OnCreate(int width, int height)
{
    // The choices must be loaded before the rules are added, because AddRule selects the button
    // that matches each.
    TakeOptions(false);
    const LayoutRow* row = FindRow(kLayouts, &LayoutRow::height, height);
    // A height that is in no row is treated as FoundingOptions.
    m_layout = row ? row->layout : Layout::FoundingOptions;
    const int y = OffsetY();
    if (m_layout == Layout::Party)
        AddRule(m_exp, kMsgExpEach, 42, Session().m_party.isLeader);
    if (m_layout == Layout::Founding) {
        m_partyName =
            AddChild<UIEditCtrl>({20, 38, 100, 20}, EditStyle{.maxLength = kNameLength, .background = kEditBack});
    }
    // In the party layout the offset is 70, so the pickup buttons stand at 107 and 127 and the
    // share buttons at 172 and 192, below the experience pair at 42 and 62.
    AddRule(m_pickup, kMsgPickupEach, y + 37, MayChangeRules());
    AddRule(m_share, kMsgShareEach, y + 102, MayChangeRules());
    AddOkAndCancel(width, height);
    MakeCloseBtn("Alt+P");
    // The name line exists only in the founding layout and is null in the others.
    if (m_partyName) {
        WindowMgr().SetFocusEdit(m_partyName);
        m_enterButton = ButtonId::Ok; // Return in the name founds the party rather than emptying the line
    }
}

void UIPartySettingWnd::AddOkAndCancel(int width, int height)
{
    AddButtons({{"btn_ok", ButtonId::Ok, {width - 92, height - 24}},
                {"btn_cancel", ButtonId::Cancel, {width - 46, height - 24}}});
}

void UIPartySettingWnd::AddRule(Rule& rule, int firstLabel, int y, bool enabled)
{
    for (int choice = 0; choice < 2; ++choice)
        AddRadio(rule, firstLabel + choice, {20, y + 20 * choice}, enabled);
    // The selection goes by index, so both buttons must be in the group first.
    rule.buttons.Select(rule.choice);
}

UIRadioBtn* UIPartySettingWnd::AddRadio(Rule& rule, int label, Point at, bool enabled)
{
    // Either height fits in the 20 between two choices.
    const int rowHeight = IsService(ServiceType::Brazil) ? 17 : 12;
    UIRadioBtn* button = AddChild<UIRadioBtn>({at.x, at.y, 160, rowHeight}, GetMsgString(label));
    button->m_isEnabled = enabled;
    return rule.buttons.Add(button);
}

// The fixed experience rule shows as its first choice, unless the server's value is to be kept as it is.
void UIPartySettingWnd::TakeOptions(bool keepTwo)
{
    const PartyState& party = Session().m_party;
    // With a server value of 2, opening the window gives choice 0, while a refresh keeps 2. Kept
    // that way it equals the party's value in Confirm and does not count as a change.
    m_exp.choice = party.expShare == kFixedExpShare && !keepTwo ? 0 : party.expShare;
    m_pickup.choice = party.itemPickup;
    m_share.choice = party.itemShare;
}

void UIPartySettingWnd::OnDraw()
{
    const LayoutRow& row = RowOf(m_layout);
    DrawBodyBg(DrawTitleBar(GetMsgString(row.title), true));
    DrawButtonBar(2);
    // FoundingOptions has no line above its rules: its offset of 5 already puts the pickup label
    // at y 22, where the first label would be. Each rule's label stands 20 above its first button.
    if (m_layout != Layout::FoundingOptions)
        TextOut({10, 22}, GetMsgString(row.firstLabel));
    TextOut({10, row.offset + 17}, GetMsgString(kMsgPickupLabel));
    TextOut({10, row.offset + 82}, GetMsgString(kMsgShareLabel));
}

void UIPartySettingWnd::OnLBtnDown(Point at)
{
    // A press outside the title strip ends here, so the window cannot be dragged by its body.
    if (IsOnTitleBar(at))
        UIFrameWnd::OnLBtnDown(at);
}

MsgArg UIPartySettingWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::Command && args[0].As<ButtonId>() == ButtonId::Radio) {
        Choose(sender);
        return {};
    }
    if (msg == WindowMsg::Refresh) {
        // The founding options have nothing to refresh, so the window closes instead and nothing
        // of it is touched afterwards.
        if (m_layout == Layout::FoundingOptions) {
            WindowMgr().DeleteWindow(WindowId::PartySetting);
            return {};
        }
        // The party's values replace the choices on screen, including any the player has not
        // confirmed.
        TakeOptions(true);
        for (Rule* rule : {&m_exp, &m_pickup, &m_share})
            rule->buttons.Select(rule->choice);
        InvalidateAll();
        return {};
    }
    return UIFrameWnd::OnMsg(sender, msg, args);
}

void UIPartySettingWnd::Choose(const UIWindow* sender)
{
    // The right is tested at each click, since the player may have joined a party or lost the lead
    // while the window was open.
    if (!MayChangeRules()) {
        ShowChat();
        PrintChatMsg(kMsgLeaderOnly, kLeaderOnlyColour);
        return;
    }
    for (Rule* rule : {&m_exp, &m_pickup, &m_share}) {
        // Only the group that holds the sender accepts it, so the other rules keep their choices.
        // Nothing is sent until Confirm.
        if (rule->buttons.SelectSender(sender))
            rule->choice = rule->buttons.Selected();
    }
    InvalidateAll();
}

void UIPartySettingWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok) {
        Confirm();
    } else if (id == ButtonId::Cancel || id == ButtonId::Close) {
        // Both window ids are closed, so neither form of the settings stays behind.
        WindowMgr().DeleteWindow(WindowId::PartySetting);
        WindowMgr().DeleteWindow(WindowId::PartyCreate);
    }
}

void UIPartySettingWnd::Confirm()
{
    if (m_layout != Layout::Founding)
        WindowMgr().DeleteWindow(WindowId::PartySetting);
    PartyState& party = Session().m_party;
    if (IsInParty()) {
        const bool isChanged =
            m_exp.choice != party.expShare || m_pickup.choice != party.itemPickup || m_share.choice != party.itemShare;
        // The server hears only of a real change, and only from the leader; for anyone else in a
        // party OK sends nothing.
        if (party.isLeader && isChanged)
            SendToGame(GameMsg::PartyOptions, m_exp.choice, m_pickup.choice, m_share.choice);
        return;
    }
    if (m_layout == Layout::FoundingOptions) {
        // The first value is 0 because this layout offers no experience rule to choose from.
        SendToGame(GameMsg::FoundParty, 0, m_pickup.choice, m_share.choice);
        return;
    }
    if (m_layout != Layout::Founding)
        return; // the rules of a party left while they were open found nothing
    const std::string name = m_partyName->GetText();
    // Without a name the window stays open, so the player can type one and try again.
    if (name.empty()) {
        PrintChatMsg(kMsgNeedPartyName, kChatRed);
        return;
    }
    // The mode keeps the name only where a party may be founded; a refusal must not found one under an old name.
    const int pickup = m_pickup.choice;
    // Both choices are copied before the windows are deleted below, so that founding needs nothing
    // from this window.
    const int share = m_share.choice;
    // An empty pendingName is the sign of refusal: it is cleared, the mode may fill it while
    // handling OpenPartySetup, and it is tested after that. This relies on SendToGame having
    // handled the message when it returns.
    party.pendingName.clear();
    SendToGame(GameMsg::OpenPartySetup, name);
    WindowMgr().DeleteWindow(WindowId::PartySetting);
    WindowMgr().DeleteWindow(WindowId::PartyCreate);
    if (!Session().m_party.pendingName.empty())
        SendToGame(GameMsg::FoundParty, 0, pickup, share);
}

void UIPartyInvitationToWnd::OnCreate(int width, int height)
{
    // Only the name line and the two buttons are made; the settings' OnCreate is not called, so
    // this window has no rule buttons.
    m_name = AddChild<UIEditCtrl>({20, 42, 120, 20}, EditStyle{.maxLength = kNameLength, .background = kEditBack});
    AddOkAndCancel(width, height);
    WindowMgr().SetFocusEdit(m_name);
    m_enterButton = ButtonId::Ok;
}

void UIPartyInvitationToWnd::OnDraw()
{
    DrawBodyBg(DrawTitleBar(GetMsgString(kMsgInvitationTitle), true));
    DrawButtonBar(2);
    TextOut({10, 22}, GetMsgString(kMsgWhomToInvite));
}

MsgArg UIPartyInvitationToWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    return UIFrameWnd::OnMsg(sender, msg, args); // none of the settings' own messages
}

void UIPartyInvitationToWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == ButtonId::Ok) {
        const std::string name = m_name->GetText();
        // The name is read first and then selected, so that typing the next one replaces it. The
        // window stays open after an invitation, ready for another, until Cancel closes it.
        m_name->SelectAll();
        if (name.empty())
            PrintChatMsg(kMsgNeedCharName, kChatRed);
        else
            SendToGame(GameMsg::PartyInvite, name);
    } else if (id == ButtonId::Cancel) {
        Close();
    }
}
