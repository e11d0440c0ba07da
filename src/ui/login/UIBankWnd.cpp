// The bank counter's amounts, their checks and its requests.
#include "ui/login/UIBankWnd.h"

#include "base/Format.h"
#include "net/Send.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/controls/UIEditCtrl.h"
#include "ui/framework/ChatLines.h"

#include <charconv>

namespace {

// Turns a typed amount into a deposit or withdrawal request. A button press takes the text out of
// its edit and hands it to Request with the Transfer for that direction, which ends in either a
// red chat line or a packet. Nothing here changes the session's money or balance; OnDraw reads
// both from the session each time it paints.
constexpr ButtonId kDeposit{425};
constexpr ButtonId kWithdraw{426};

constexpr uint16_t kDepositRequest = 0x09A7;
constexpr uint16_t kWithdrawRequest = 0x09A9;

constexpr int64_t kMostMoney = 2'147'483'647; // on hand, or moved at once
constexpr int kAmountDigits = 10;
constexpr size_t kLongestChecked = 255;

constexpr int kMsgTooMuchToWithdraw = 2455;
constexpr int kMsgTooMuchToDeposit = 2456;
constexpr int kMsgNoDeposit = 2457;
constexpr int kMsgNoWithdrawal = 2458;
constexpr int kMsgPurseFull = 2459;
constexpr int kMsgOnHand = 2463;
constexpr int kMsgMoneyUnit = 2464;
constexpr int kMsgAccountNote = 2465;
constexpr int kMsgNotANumber = 2488;

// A text of digits that is too long for 64 bits is more than anyone may move.
int64_t ReadAmount(std::string_view digits)
{
    int64_t amount = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    // Parsing stops at the first character that is no digit, so "12a" gives 12 here; Request turns
    // such a text down with IsDigits before it looks at the amount.
    return error == std::errc() ? amount : kMostMoney + 1;
}

// The two ways that money moves differ in their request, their messages and their last check.
struct Transfer {
    uint16_t request;
    int msgTooMuch; // more than may move at once
    int msgNothing;
    int msgRefused; // when the last check fails
    // Runs after the general checks, so the amount it gets lies between 1 and kMostMoney.
    bool (*isRefused)(int64_t amount);
};

// A deposit may not exceed the money on hand, and says so with the same message as an amount over
// the general limit. A withdrawal may not lift the purse over kMostMoney: with 2,000,000,000 on
// hand, 147,483,647 passes and one more is refused.
constexpr Transfer kDepositing{.request = kDepositRequest,
                               .msgTooMuch = kMsgTooMuchToDeposit,
                               .msgNothing = kMsgNoDeposit,
                               .msgRefused = kMsgTooMuchToDeposit,
                               .isRefused = [](int64_t amount) { return amount > Session().m_status.money; }};
// The balance is the server's to check.
constexpr Transfer kWithdrawing{
    .request = kWithdrawRequest,
    .msgTooMuch = kMsgTooMuchToWithdraw,
    .msgNothing = kMsgNoWithdrawal,
    .msgRefused = kMsgPurseFull,
    .isRefused = [](int64_t amount) { return Session().m_status.money + amount > kMostMoney; }};

void Request(const Transfer& transfer, std::string_view typed)
{
    // A press with nothing typed is ignored without a message.
    if (typed.empty())
        return;
    const int64_t amount = ReadAmount(typed);
    // The first check that fails picks the message, and 0 means that none did, so no message id
    // here may be 0. The order matters: isRefused relies on the range checks before it.
    if (const int refusal = !UIBankWnd::IsDigits(typed)  ? kMsgNotANumber
                            : amount > kMostMoney        ? transfer.msgTooMuch
                            : amount < 1                 ? transfer.msgNothing
                            : transfer.isRefused(amount) ? transfer.msgRefused
                                                         : 0)
        return PrintChatMsg(refusal, kChatRed);
    // The amount is at most 2,147,483,647 by now, so it fits the 32-bit field.
    SendPacket(Packet(transfer.request).U32(Session().m_account.aid).U32(amount));
}

} // namespace

bool UIBankWnd::IsDigits(std::string_view text)
{
    text = text.substr(0, kLongestChecked);
    // all_of is true for an empty text, which therefore needs its own test.
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

void UIBankWnd::OnCreate(int, int)
{
    AddButtons({{.picture = "basic_interface\\btn_deposit", .id = kDeposit, .at = {222, 78}},
                {.picture = "basic_interface\\btn_withdraw", .id = kWithdraw, .at = {222, 102}},
                {.picture = "basic_interface\\btn_ok", .id = ButtonId::Ok, .at = {222, 128}}});
    // Ten digits are what kMostMoney needs, but they also allow 9,999,999,999, so the length limit
    // does not replace the range check.
    const EditStyle amount{.maxLength = kAmountDigits, .background = Bgr::Of(242, 242, 242)};
    m_depositEdit = AddChild<UIEditCtrl>({64, 80, 114, 13}, amount);
    m_withdrawEdit = AddChild<UIEditCtrl>({64, 104, 114, 13}, amount);
}

void UIBankWnd::OnDraw()
{
    DrawPicture({0, 0}, "basic_interface\\win_bank.bmp");
    TextOutRight({240, 38}, MakeCommaNumber(Session().m_account.bankBalance), {.height = 12});
    TextOut({8, 23}, FormatMsg(kMsgOnHand, MakeCommaNumber(Session().m_status.money)), {.height = 11});
    // The unit stands after each of the two edits and after the balance, whose right edge is at
    // 240.
    for (const Point at : {Point{183, 81}, Point{183, 105}, Point{245, 37}})
        TextOut(at, GetMsgString(kMsgMoneyUnit), {.height = 12});
    TextOut({10, 60}, GetMsgString(kMsgAccountNote), {.height = 11});
}

void UIBankWnd::OnCommand(ButtonId id, const MsgArgs&)
{
    if (id == kDeposit)
        Request(kDepositing, TakeTypedAmount(m_depositEdit));
    else if (id == kWithdraw)
        Request(kWithdrawing, TakeTypedAmount(m_withdrawEdit));
    else if (id == ButtonId::Ok)
        Close();
}

std::string UIBankWnd::TakeTypedAmount(UIEditCtrl* edit)
{
    // The edit is one of the two emptied below, so its text has to be taken first.
    std::string typed = edit->GetText();
    m_depositEdit->SetText({});
    m_withdrawEdit->SetText({});
    InvalidateAll();
    return typed;
}
