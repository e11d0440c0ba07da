// The bargain-sale tool's checks, requests and log.
#include "ui/login/UIBargainSaleToolWnd.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "net/Send.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/controls/UIStatic.h"
#include "ui/controls/UITextViewer.h"

namespace {

// Finds an item by name, registers a timed sale of it or deletes that sale, and logs the outcome.
// Requests go out from OnCommand, and the answers come back through OnMsg, which alone unlocks or
// locks the sale's fields. A search must succeed before the register and delete buttons work. The
// item id lives in its label, while the search value and the start time are members that wait for
// the answer to a registration. Refused input is logged and its field selected.
constexpr ButtonId kRegister{428};

constexpr uint16_t kSearchRequest = 0x09AC;
constexpr uint16_t kRegisterRequest = 0x09AE;
constexpr uint16_t kDeleteRequest = 0x09B0;
constexpr uint16_t kCloseRequest = 0x09BC;

// The first argument of a BargainSaleResult message, which decides how the others are read.
enum ResultKind { kSearchAnswer, kRegisterAnswer, kRemoveAnswer };
constexpr int kRegistered = 0;
constexpr int kRemoveFailed = 1;

constexpr int kMsgTitle = 2502;
constexpr int kMsgFirstCaption = 2503; // name, item id, count, start and duration follow
constexpr int kMsgNoCount = 2508;
constexpr int kMsgEmptyTime = 2509;
constexpr int kMsgTimeOutOfRange = 2510;
constexpr int kMsgNoDuration = 2511;
constexpr int kMsgNoName = 2512;
constexpr int kMsgNotFound = 2513;
constexpr int kMsgRegistered = 2514;
constexpr int kMsgRegisteredNote = 2515;
constexpr int kMsgRegisterRefused = 2516;
constexpr int kMsgRegisterFailed = 2517;
constexpr int kMsgRemoveFailed = 2518;
constexpr int kMsgRemoved = 2519;

constexpr int kLongestDuration = 255; // hours: the request has one byte for them
constexpr int kSecondsPerHour = 3600;
constexpr int kLogBytesPerLine = 60;
constexpr Bgr kFieldBack = Bgr::Of(242, 242, 242);
constexpr Bgr kGreyText = Bgr::Of(150, 150, 150);
// The same grey as kGreyText, since 150 is 96 in hexadecimal.
constexpr std::string_view kGreyCode = "^969696";
constexpr Bgr kRuleColour{0x99938A};
constexpr ButtonEndings kWithDisabled{".bmp", "_a.bmp", "_b.bmp", "_c.bmp"};

struct EditPlace {
    Rect rect;
    int lowest = 0; // of the time fields, which are checked in this order
    int highest = 0;
};

// Indexed by Edit, so the rows must keep that enum's order. The bounds are inclusive, and only the
// month, day, hour and minute use them.
constexpr EditPlace kEditPlaces[] = {
    {{90, 25, 200, 17}},        {{90, 77, 60, 17}},         {{90, 99, 35, 17}, 1, 12}, {{135, 99, 35, 17}, 1, 31},
    {{240, 99, 35, 17}, 0, 23}, {{285, 99, 35, 17}, 0, 59}, {{90, 121, 60, 17}},
};

} // namespace

void UIBargainSaleToolWnd::OnCreate(int width, int height)
{
    MakeCloseBtn();
    for (int edit = kName; edit < kEditCount; ++edit) {
        const bool isName = edit == kName;
        // The name alone can be typed in at first; the sale's fields stay disabled and frameless
        // until a search finds an item.
        m_edits[edit] = AddChild<UIEditCtrl>(
            kEditPlaces[edit].rect,
            EditStyle{.maxLength = 24, .background = kFieldBack, .hasFrame = isName, .isDisabled = !isName});
    }
    m_itemId = AddChild<UIStaticText>({90, 47, 200, 17});
    m_itemId->SetTextColor(kGreyText);
    m_enterButton = kRegister;
    AddButtons({{.picture = "btn_search", .id = ButtonId::Search, .at = {width - 70, 22}, .endings = kWithDisabled},
                {.picture = "btn_AddItem", .id = kRegister, .at = {15, 151}, .endings = kWithDisabled},
                {.picture = "btn_deleteItem", .id = ButtonId::Delete, .at = {260, 151}, .endings = kWithDisabled}});
    // There is no item yet to register or delete.
    EnableButtons(false, false);
    const int buttonHeight = FindButton(kRegister)->Height();
    // The log fills the space under the buttons and ends 10 above the window's lower edge: with
    // buttons 20 high in a window of 400, it starts at 176 and is 214 high.
    m_log = AddChild<UITextViewer>({10, 156 + buttonHeight, width - 20, height - 166 - buttonHeight});
}

void UIBargainSaleToolWnd::OnDraw()
{
    DrawTitleBar(GetMsgString(kMsgTitle), false);
    DrawBodyBg(kTitleBarHeight);
    constexpr int kCaptionRows[] = {28, 50, 80, 102, 124};
    // The captions' message ids are consecutive, so the row is added to the first: row 3 shows
    // 2506.
    for (int row = 0; row < 5; ++row)
        TextOut({5, kCaptionRows[row]}, GetMsgString(kMsgFirstCaption + row));
    FillRect({3, 70, Width() - 6, 2}, kRuleColour);
    FillRect({3, 144, Width() - 6, 2}, kRuleColour);
    TextOut({127, 102}, "/");
    TextOut({172, 102}, "(MM/DD)");
    TextOut({278, 102}, ":");
    TextOut({322, 102}, "(HH:MM)");
}

MsgArg UIBargainSaleToolWnd::OnMsg(UIWindow* sender, WindowMsg msg, const MsgArgs& args)
{
    if (msg != WindowMsg::BargainSaleResult)
        return UIFrameWnd::OnMsg(sender, msg, args);
    switch (args[0].Int()) {
    case kSearchAnswer:
        // A search answer carries an item id and a value; the other two kinds carry just a result
        // code.
        OnSearchAnswer(args[1].Int(), args[2].Int());
        break;
    case kRegisterAnswer:
        OnRegisterAnswer(args[1].Int());
        break;
    case kRemoveAnswer:
        OnRemoveAnswer(args[1].Int());
        break;
    default:
        break;
    }
    return {};
}

void UIBargainSaleToolWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    const uint32_t account = Session().m_account.aid;
    if (id == ButtonId::Search)
        Search();
    else if (id == kRegister)
        Register();
    else if (id == ButtonId::Delete)
        SendPacket(Packet(kDeleteRequest).U32(account).U16(ItemId()));
    else if (id == ButtonId::Close)
        SendPacket(Packet(kCloseRequest).U32(account)); // the server's answer closes the window
}

// Sends the typed name as it is; the match is made by the server, and OnSearchAnswer takes it from
// there.
void UIBargainSaleToolWnd::Search()
{
    const std::string name = m_edits[kName]->GetText();
    if (name.empty())
        return Refuse(kMsgNoName, kName);
    SendPacket(Packet(kSearchRequest).U32(Session().m_account.aid).Append(name));
}

// Checks the fields one by one and stops at the first bad one, so each press logs at most one
// complaint and nothing is sent until all pass.
void UIBargainSaleToolWnd::Register()
{
    // Text that does not start with digits counts as 0 and is refused here as well.
    const int count = ValueOf(kCount);
    if (count <= 0)
        return Refuse(kMsgNoCount, kCount);
    for (const Edit edit : {kMonth, kDay, kHour, kMinute}) {
        // An empty field would read as 0, which is a valid hour and minute, so emptiness is tested
        // apart from the range.
        if (m_edits[edit]->GetText().empty())
            return Refuse(kMsgEmptyTime, edit);
        if (ValueOf(edit) < kEditPlaces[edit].lowest || ValueOf(edit) > kEditPlaces[edit].highest)
            return Refuse(kMsgTimeOutOfRange, edit);
    }
    // More hours than the request can carry would register a different sale.
    const int duration = ValueOf(kDuration);
    // 255 hours still pass; 256 would need a ninth bit.
    if (duration <= 0 || duration > kLongestDuration)
        return Refuse(kMsgNoDuration, kDuration);

    // The form has no year, so the current local time supplies it and the typed fields replace the
    // rest.
    std::tm start = LocalTime();
    // tm_mon counts from 0, so a typed 12 becomes 11; the log adds the 1 back.
    start.tm_mon = ValueOf(kMonth) - 1;
    start.tm_mday = ValueOf(kDay);
    start.tm_hour = ValueOf(kHour);
    start.tm_min = ValueOf(kMinute);
    start.tm_sec = 0;
    // Has mktime work out daylight saving for the sale's own date instead of keeping today's flag.
    start.tm_isdst = -1;
    // Kept for OnRegisterAnswer, which logs the sale's period from it.
    m_startTime = std::mktime(&start);
    SendPacket(
        Packet(kRegisterRequest).U32(Session().m_account.aid).U16(ItemId()).U32(count).U32(m_startTime).U8(duration));
}

void UIBargainSaleToolWnd::OnSearchAnswer(int itemId, int value)
{
    // An item id of 0 means that nothing was found. The form returns to its first state, except
    // that the name stays, selected, to be corrected.
    if (itemId == 0) {
        Refuse(kMsgNotFound, kName);
        EnableButtons(false, false);
        m_itemId->SetText({});
        ClearSale();
        UnlockSale(false);
        return;
    }
    // Used only as a part of the log line when the sale is registered.
    m_searchValue = value;
    m_itemId->SetNumber(itemId);
    EnableButtons(true, true);
    UnlockSale(true);
}

void UIBargainSaleToolWnd::OnRegisterAnswer(int result)
{
    constexpr int kRefused = 1, kFailed = 2;
    if (result == kRegistered) {
        const std::tm from = LocalTime(m_startTime);
        // The end is counted in seconds from the start, so it runs over midnight or a month's end
        // by itself: 22:00 and 5 hours give 03:00 on the next day.
        const std::tm to = LocalTime(m_startTime + std::time_t{ValueOf(kDuration)} * kSecondsPerHour);
        Log(FormatMsg(kMsgRegistered, m_edits[kName]->GetText(), m_searchValue, ValueOf(kCount), from.tm_mon + 1,
                      from.tm_mday, from.tm_hour, from.tm_min, to.tm_mon + 1, to.tm_mday, to.tm_hour, to.tm_min));
        Log(GetMsgString(kMsgRegisteredNote));
        // The registered sale can now only be deleted, and its fields keep their values but are
        // locked. A refusal or failure leaves the form as it was for another try.
        EnableButtons(false, true);
        UnlockSale(false);
    } else if (result == kRefused) {
        Log(GetMsgString(kMsgRegisterRefused));
    } else if (result == kFailed) {
        Log(GetMsgString(kMsgRegisterFailed));
    }
}

void UIBargainSaleToolWnd::OnRemoveAnswer(int result)
{
    // Only this code counts as a failure, and it leaves the form untouched; any other result
    // clears it.
    if (result == kRemoveFailed) {
        Log(GetMsgString(kMsgRemoveFailed));
        return;
    }
    // The message quotes the name, so it has to be logged before the edit is emptied.
    Log(FormatMsg(kMsgRemoved, m_edits[kName]->GetText()));
    m_edits[kName]->SetText({});
    m_itemId->SetText({});
    ClearSale();
    UnlockSale(false);
    EnableButtons(false, false);
    m_searchValue = 0;
    m_startTime = 0;
    InvalidateAll();
}

void UIBargainSaleToolWnd::Refuse(int messageId, Edit edit)
{
    Log(GetMsgString(messageId));
    // With the whole text selected, typing replaces the refused value.
    m_edits[edit]->SelectAll();
}

void UIBargainSaleToolWnd::Log(std::string_view line)
{
    m_log->AddText(std::string(kGreyCode) + std::string(line), {.bytesPerLine = kLogBytesPerLine});
    // The line count is taken after the new line is added, so the scroll reaches far enough to
    // show it.
    if (m_log->IsScrollable())
        m_log->SendMsg(this, WindowMsg::ScrollRows, m_log->LineCount());
}

// A text that does not start with digits is 0.
int UIBargainSaleToolWnd::ValueOf(Edit edit) const
{
    return ParseInt(m_edits[edit]->GetText());
}

// The label is the only place where the found id is kept, so this reads it back as a number; an
// emptied label gives 0.
int UIBargainSaleToolWnd::ItemId() const
{
    return ParseInt(m_itemId->GetText());
}

void UIBargainSaleToolWnd::UnlockSale(bool unlocked)
{
    // Starts at kCount, which leaves the name open for a new search at any time.
    for (int edit = kCount; edit < kEditCount; ++edit) {
        m_edits[edit]->SetFramed(unlocked);
        m_edits[edit]->SetDisabled(!unlocked);
    }
}

void UIBargainSaleToolWnd::ClearSale()
{
    for (int edit = kCount; edit < kEditCount; ++edit)
        m_edits[edit]->SetText({});
}

// The search button is not among these and stays as it is.
void UIBargainSaleToolWnd::EnableButtons(bool canRegister, bool canDelete)
{
    FindButton(kRegister)->SetEnabled(canRegister);
    FindButton(ButtonId::Delete)->SetEnabled(canDelete);
}
