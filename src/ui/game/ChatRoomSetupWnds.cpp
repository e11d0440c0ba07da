/*
 * Lets the player set up a chat room and sends the settings as a CHAT_ROOM_INFO. The base window
 * does all the building, checking and sending; the change window gives it another id, request and
 * caption, and fills the controls from a message. A drop-down answers later with no more than a
 * row number, so m_openList has to remember which list was opened. The limit is held in
 * m_userLimit, while title, password and privacy are read from their controls on OK.
 */
#include "ui/game/ChatRoomSetupWnds.h"

#include "base/Numeric.h"
#include "core/ClientInfo.h"
#include "gamemode/CGameMode.h"
#include "script/CForbiddenWordList.h"
#include "script/Messages.h"
#include "session/TextRules.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIStatic.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/Popups.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/framework/WindowRecords.h"

namespace {

constexpr int kLimits[] = {2, 3, 5, 10, 15, 20};
constexpr int kMsgUsers = 131;
constexpr int kMsgKind = 130;
constexpr int kMsgPublic = 201;
constexpr int kMsgClosed = 200;
constexpr int kPublicChoice = 0;
constexpr int kClosedChoice = 1;
constexpr ButtonId kLimitDrop{191};
constexpr ButtonId kKindDrop{192};
constexpr Bgr kFieldGrey = Bgr::Of(242, 242, 242);
constexpr int kDropDownWidth = 74;
constexpr int kVisibleEntries = 3;

std::string LimitText(int limit)
{
    return std::to_string(limit) + " " + GetMsgString(kMsgUsers);
}

TextLines ListTexts(bool ofKinds)
{
    // This list has a single entry, which is why OnMsg accepts only row 0 for it.
    if (ofKinds)
        return {GetMsgString(kMsgKind)};
    TextLines texts;
    // The order must stay that of kLimits, since OnMsg uses the chosen row as an index into it:
    // row 2 is a limit of 5.
    for (const int limit : kLimits)
        texts.push_back(LimitText(limit));
    return texts;
}

} // namespace

UIChatRoomMakeWnd::UIChatRoomMakeWnd(WindowId id, GameMsg request, int title)
    : m_id(id), m_request(request), m_caption(GetMsgString(title))
{
    m_enterButton = ButtonId::Ok;
}

void UIChatRoomMakeWnd::OnCreate(int, int)
{
    constexpr int kMsgNotNow = 661;
    constexpr int kStateThatForbidsRooms = 29;
    if (CGameMode::HasTimeLimit(kStateThatForbidsRooms)) {
        PrintChatMsg(kMsgNotNow, kChatRed);
        WindowMgr().DeleteWindow(WindowId::ChatRoomMake); // built all the same; the queue removes it
    }
    m_closeButton = MakeCloseBtn("Alt+C");
    AddButtons({{"btn_ok", ButtonId::Ok, {189, 96}},
                {"btn_cancel", ButtonId::Cancel, {234, 96}},
                {"basic_interface\\txtbox_btn_", kLimitDrop, {119, 46}, {}, 0, kLettersABC},
                {"basic_interface\\txtbox_btn_", kKindDrop, {256, 46}, {}, 0, kLettersABC}});
    m_title = AddChild<UIEditCtrl>({45, 24, 228, 16}, EditStyle{.maxLength = 36, .background = kFieldGrey});
    WindowMgr().SetFocusEdit(m_title);
    m_password = AddChild<UIEditCtrl>({182, 70, 90, 16},
                                      EditStyle{.maxLength = 8, .passwordChar = '*', .background = kFieldGrey});
    // The order of adding gives the choice numbers, so public must come first to match
    // kPublicChoice and closed second to match kClosedChoice.
    m_privacy.Add(AddChild<UIRadioBtn>({44, 70, 40, 12}, GetMsgString(kMsgPublic)));
    m_privacy.Add(AddChild<UIRadioBtn>({84, 70, 52, 12}, GetMsgString(kMsgClosed)));
    m_privacy.Select(kPublicChoice);
    m_limitLabel = AddChild<UIStaticText>({48, 49, 68, 14});
    m_limitLabel->m_background = kFieldGrey;
    m_kindLabel = AddChild<UIStaticText>({187, 49, 68, 14}, GetMsgString(kMsgKind));
    m_kindLabel->m_background = kFieldGrey;
    // The label was made without text; this fills it and starts the limit at the last entry, 20.
    ShowLimit(kLimits[std::size(kLimits) - 1]);
}

void UIChatRoomMakeWnd::OnDraw()
{
    DrawPicture({0, 0}, "basic_interface\\titlebar_fix.bmp");
    DrawPicture({0, kTitleBarHeight}, "basic_interface\\chatwin0_bg.bmp");
    // The white copy goes first and one pixel lower and to the right, so that the second copy
    // covers it except for a light edge.
    TextOut({9, 4}, m_caption, {.colour = kWhite});
    TextOut({8, 3}, m_caption);
}

// Sets the number and its label together, so that OK sends the limit the window shows.
void UIChatRoomMakeWnd::ShowLimit(int limit)
{
    m_userLimit = limit;
    m_limitLabel->SetText(LimitText(limit));
}

MsgArg UIChatRoomMakeWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    // The radio buttons share one id, so the sender tells which of them was pressed.
    if (msg == WindowMsg::Command && args[0].As<ButtonId>() == ButtonId::Radio) {
        m_privacy.SelectSender(sender);
        Invalidate();
        return {};
    }
    if (msg != WindowMsg::ComboSelected)
        return UIFrameWnd::OnMsg(sender, msg, args);
    // A negative row becomes a huge unsigned number here and fails both tests below.
    const size_t index = static_cast<size_t>(args[0].Int());
    if (m_openList == List::Limits && index < std::size(kLimits))
        ShowLimit(kLimits[index]);
    else if (m_openList == List::Kinds && index == 0)
        m_kindLabel->SetText(GetMsgString(kMsgKind));
    return {};
}

// The checks run in a fixed order and the first failure is returned, so an empty title is reported
// before a bad password.
int UIChatRoomMakeWnd::Refusal() const
{
    constexpr int kMsgNoTitle = 13;
    constexpr int kMsgForbiddenWord = 14;
    constexpr int kMsgPlainLetters = 190;
    constexpr int kMsgShortPassword = 16;
    constexpr int kMsgNoPassword = 15;
    constexpr size_t kShortestPassword = 4;
    const std::string title = m_title->GetText();
    const std::string password = m_password->GetText();
    if (title.empty())
        return kMsgNoTitle;
    if (ForbiddenWords().HasWord(title))
        return kMsgForbiddenWord;
    if (IsService(ServiceType::America) && !IsAsciiText(title))
        return kMsgPlainLetters;
    // For a closed room an empty password gives 15, "abc" gives 16 and "abcd" passes. A public
    // room's password is not measured.
    if (m_privacy.Selected() == kClosedChoice && password.size() < kShortestPassword)
        return password.empty() ? kMsgNoPassword : kMsgShortPassword;
    return 0;
}

void UIChatRoomMakeWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == kLimitDrop || id == kKindDrop)
        return OpenList(id == kLimitDrop ? List::Limits : List::Kinds);
    if (id == ButtonId::Cancel || id == ButtonId::Close) {
        WindowMgr().DeleteWindow(m_id);
        return;
    }
    if (id != ButtonId::Ok)
        return;
    // A refusal leaves the window open with its entries, so the player can correct them.
    if (const int refusal = Refusal()) {
        WindowMgr().ErrorMsg(GetMsgString(refusal));
        return;
    }
    // The type runs opposite to the choice number: public, choice 0, is sent as 1, and closed,
    // choice 1, as 0. ShowRoom turns it back.
    const CHAT_ROOM_INFO room{.title = m_title->GetText(),
                              .password = m_password->GetText(),
                              .type = m_privacy.Selected() != kClosedChoice ? 1 : 0,
                              .userCount = 0,
                              .userLimit = m_userLimit,
                              .roomId = -1};
    // The record is a local handed over by address, so the pointer must not be kept after this
    // method returns.
    SendToGame(m_request, &room);
    WindowMgr().DeleteWindow(m_id);
}

void UIChatRoomMakeWnd::OpenList(List list)
{
    m_openList = list;
    const TextLines texts = ListTexts(list == List::Kinds);
    // Six limits get the height of three rows, while the single kind gets the height of one.
    const int height = kDropDownRowHeight * std::min(CountOf(texts), kVisibleEntries);
    // The enum's value picks the field: x is 45 for Limits and 182 for Kinds. Reordering List
    // would swap the two places.
    const Point at = GetGlobalCoor({44 + 137 * Raw(list) + 1, 64});
    OpenDropDown(m_id, {at.x, at.y, kDropDownWidth, height}, texts);
}

MsgArg UIChatRoomChangeWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::SetChatRoomInfo)
        return UIChatRoomMakeWnd::OnMsg(sender, msg, args);
    // A null record changes nothing, but the message still counts as handled.
    if (const auto* room = args[0].Ptr<const CHAT_ROOM_INFO>())
        ShowRoom(*room);
    return {};
}

// Writes to the controls that OnCreate makes, so the message must not arrive before the window is
// created.
void UIChatRoomChangeWnd::ShowRoom(const CHAT_ROOM_INFO& room)
{
    ShowLimit(room.userLimit); // its own limit, whether or not the list offers it
    m_password->SetText(room.password);
    m_title->SetText(room.title);
    WindowMgr().SetFocusEdit(m_title);
    m_title->SelectAll();
    // Undoes the mapping used for sending: a nonzero type selects public, and 0 selects closed.
    m_privacy.Select(room.type != 0 ? 0 : 1);
    m_closeButton->SetToolTip({});
    Invalidate();
}
