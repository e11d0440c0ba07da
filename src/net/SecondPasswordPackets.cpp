// The character server's questions and answers about the second password.
#include "core/ModeMgr.h"
#include "net/CLoginMode.h"
#include "net/LoginSupport.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/UISelectCharWnd.h"

namespace {

// Handles the character server's messages about the second password and keeps the session's pin
// state in step with them. Hc_SecondPwdState takes the server's state code and either sets the
// question to ask, or reports a refusal and counts wrong entries. Hc_SecondPwdResult looks up the
// reply to a change in kAnswers, closes the matching pad and shows the outcome. Both store the new
// seed that comes with the packet, except for the switched-on reply, from which none is read.
constexpr int kMostFailures = 3;
constexpr int kMsgUnusablePassword = 1896;
constexpr int kMsgPersonalNumber = 1897;

constexpr uint16_t kSwitchedOff = 0x08C4;
constexpr uint16_t kSwitchedOn = 0x08C6;

struct Answer {
    uint16_t packetId;
    WindowId pad;
    // Short rows are filled up with zeros, so result 2 of 0x08BD means nothing.
    std::array<int, 5> messages; // by result, of which 0 is success; a message of 0 for a result that means nothing
};

constexpr Answer kAnswers[] = {
    {0x08BB, WindowId::SecondPasswordEdit, {1889, 1898, kMsgUnusablePassword, kMsgPersonalNumber, 1893}}, // made
    {0x08BD, WindowId::SecondPasswordEdit, {1890, 1894}},                                                 // deleted
    {0x08BF, WindowId::SecondPasswordInput, {1891, 1895, kMsgUnusablePassword, kMsgPersonalNumber}},      // changed
    {kSwitchedOff, WindowId::SecondPasswordInput, {1901, 1902}},
    {kSwitchedOn, WindowId::SecondPasswordInput, {1903, 1904}},
};

} // namespace

void CLoginMode::Hc_SecondPwdState(const PacketView& packet)
{
    constexpr PinMode kQuestions[] = {PinMode::Ask, PinMode::AskNew, PinMode::AskChange, PinMode::AskNewAgain};
    constexpr int kNone = 0, kAsk = 1, kUnusable = 5, kPersonalNumber = 6, kOff = 7, kWrong = 8;
    PinState& pin = Session().m_pin;
    const int code = packet.U16(10);
    pin.seed = packet.U32(2);
    // The seed is kept even from a packet whose code is ignored here.
    if (code > kWrong)
        return;
    GoTo(LoginState::ChooseChar);

    // Codes 1 to 4 map to the four questions in order; code 3, for example, is index 2, AskChange.
    // Code 0 gives index -1 and must find no element.
    if (const PinMode* question = ElementAt(kQuestions, code - kAsk)) {
        pin.aid = packet.U32(6);
        pin.mode = *question;
        if (code == kAsk)
            m_secondPwdFailures = 0;
        return;
    }
    if (code == kOff) {
        pin.mode = PinMode::SwitchedOff;
        return;
    }
    // Only codes 0, 5, 6 and 8 get this far.
    WindowMgr().DeleteWindow(WindowId::SecondPasswordInput);
    if (code == kNone) {
        pin.mode = PinMode::None;
    } else if (code == kUnusable || code == kPersonalNumber) {
        TellMessage(code == kUnusable ? kMsgUnusablePassword : kMsgPersonalNumber);
    } else if (++m_secondPwdFailures < kMostFailures) {
        TellPlayer(FormatMsg(1892, kMostFailures - m_secondPwdFailures));
    } else {
        TellMessage(1907);
        ModeMgr().Quit();
    }
}

void CLoginMode::Hc_SecondPwdResult(const PacketView& packet)
{
    // The row is used without a test for null, so this handler may only be given the packet ids
    // listed in kAnswers.
    const Answer& answer = *FindRow(kAnswers, &Answer::packetId, GetPacketId(packet));
    const int result = packet.U16(2);
    if (GetPacketId(packet) != kSwitchedOn)
        Session().m_pin.seed = packet.U32(4);
    const int* message = ElementAt(answer.messages, result);
    // A result without a message changes nothing but the seed: the pad stays open.
    if (!message || *message == 0)
        return;
    WindowMgr().DeleteWindow(answer.pad);
    TellMessage(*message);
    if (result != 0)
        return GoTo(LoginState::ChooseChar);

    if (GetPacketId(packet) == kSwitchedOff)
        Session().m_pin.mode = PinMode::SwitchedOff;
    // The window may not be open, hence the null checks; the pin mode is set regardless.
    auto* characters = WindowMgr().GetWindow<UISelectCharWnd>(WindowId::SelectChar);
    if (characters && GetPacketId(packet) == kSwitchedOff)
        characters->ShowButton(ButtonId::CheckPin);
    if (characters && GetPacketId(packet) == kSwitchedOn)
        characters->HideButton(ButtonId::CheckPin);
}
