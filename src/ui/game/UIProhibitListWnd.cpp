/*
 * Shows the session's chat ban records for one account, as far as the present character gave them,
 * and offers commands to change that player's ban. The account arrives with SetAccount and is the
 * filter for drawing as well as the target of each command. Nothing is copied from the log:
 * OnProcess watches its length and asks for a redraw, and OnDraw filters it anew. A command button
 * opens a drop-down, whose choice returns through OnMsg as ComboSelected and ends in Choose, which
 * checks the player's rank before it sends or asks for an amount.
 */
#include "ui/game/UIProhibitListWnd.h"

#include "base/CodePage.h"
#include "base/Format.h"
#include "core/ClientInfo.h"
#include "gamemode/GameMsg.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/InputPrompts.h"

namespace {

// The invisible field and the arrow beside it share this id, so a click on either opens the menu.
constexpr ButtonId kCommands{231};
constexpr int kLineHeight = 18;

// These are positions in the list that OnCommand gives to the drop-down; the two orders must
// change together.
enum Command { Lengthen, LiftWhole, Shorten };

} // namespace

void UIProhibitListWnd::OnCreate(int, int)
{
    MakeCloseBtn();
    AddChild<UINoneVisibleButton>({350, 59, 120, 18})->SetId(kCommands);
    UIBitmapButton* drop = AddButton(
        {.picture = "basic_interface\\txtbox_btn_", .id = kCommands, .tooltip = "Command", .endings = kLettersABC});
    drop->Move({270 - drop->Width(), 44});
}

void UIProhibitListWnd::OnProcess()
{
    if (Session().m_chat.banLog.size() != m_recordsSeen) {
        m_recordsSeen = Session().m_chat.banLog.size();
        Invalidate();
    }
}

void UIProhibitListWnd::OnDraw()
{
    constexpr int kMsgTitle = 714;
    DrawBodyBg(DrawTitleBar(GetMsgString(kMsgTitle), true));
    DrawLowerCorners();
    // The bans that this character gave: the log keeps those of every character that played on this computer.
    const std::string& giver = Session().GetPlayerName();
    int line = 0;
    for (const ChatBanRecord& record : Session().m_chat.banLog) {
        if (record.targetId != m_accountId || record.giverName != giver)
            continue;
        // The player's name comes from a matching record, so the heading waits for the first one;
        // without a match only the frame is drawn.
        if (line == 0) {
            TextOut({10, 25}, FormatString("AID : %d        CharacterName : %s", record.targetId, record.targetName));
            TextOut({10, 41}, FormatString("ServerName : %s", Session().m_account.serverName));
        }
        // Date and time are packed alike: the top 16 bits, then two single bytes. A time of
        // 0x000D1E05 reads as 13 hours, 30 minutes and 5 seconds.
        const auto part = [](uint32_t packed, int shift) { return (packed >> shift) & 0xff; };
        TextOut({10, 65 + kLineHeight * line++},
                FormatString("ProhibitTime : %d분   LogTime : %d년 %d월 %d일   %d시 %d분 %d초"_kotext, record.minutes,
                             record.date >> 16, part(record.date, 8), part(record.date, 0), record.time >> 16,
                             part(record.time, 8), part(record.time, 0)));
    }
}

MsgArg UIProhibitListWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg == WindowMsg::SetAccount) {
        m_accountId = args[0].UInt();
        Invalidate();
    } else if (msg == WindowMsg::ComboSelected) {
        Choose(args[0].Int());
    } else {
        return UIFrameWnd::OnMsg(sender, msg, args);
    }
    return {};
}

void UIProhibitListWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    constexpr int kMsgLengthen = 719;
    constexpr int kMsgLiftWhole = 720;
    constexpr int kMsgShorten = 721;
    if (id == ButtonId::Close) {
        WindowMgr().DeleteWindow(WindowId::ProhibitList);
    } else if (id == kCommands) {
        const Point at = GetGlobalCoor({160, 44});
        OpenDropDown(WindowId::ProhibitList, {at.x, at.y, 130, 48},
                     {GetMsgString(kMsgLengthen), GetMsgString(kMsgLiftWhole), GetMsgString(kMsgShorten)});
    }
}

// The ban goes to the shown player: the menu that opened this list may since have been opened on someone else.
void UIProhibitListWnd::Choose(int command) const
{
    constexpr int kMsgAskLengthen = 390;
    constexpr int kMsgAskShorten = 389;
    constexpr int kLongestBan = 30000;
    constexpr int kFirstAmount = 1;
    const uint32_t self = Session().m_account.aid;
    // Lengthening goes by IsYellowAID, the other two by IsAdminAID; without the rank the choice
    // does nothing. Lifting asks for no amount and sends kLongestBan at once.
    if (command == Lengthen && IsYellowAID(self))
        AskForAmount(GameMsg::ChatBanAdd, GetMsgString(kMsgAskLengthen), kFirstAmount, m_accountId);
    else if (command == LiftWhole && IsAdminAID(self))
        SendToGame(GameMsg::ChatBanRemove, kLongestBan, m_accountId);
    else if (command == Shorten && IsAdminAID(self))
        AskForAmount(GameMsg::ChatBanRemove, GetMsgString(kMsgAskShorten), kFirstAmount, m_accountId);
}
