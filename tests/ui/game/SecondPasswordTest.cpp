/*
 * Drives the two PIN pads through the questions of the character server and checks the packets
 * they send back. A test starts with Ask, which reaches the character list and delivers packet
 * 0x08B9 with a seed, the account and the number of the question: 1 and 3 are answered on the
 * input pad, 2 on the edit pad. Keys are pushed by button id, so a test need not know where a
 * digit lies on the screen. The expected packets hold the digits' places in the seed's layout,
 * which Encoded works out, so the seed in Ask and in Encoded must agree.
 */
#include "net/AtLogin.h"
#include "ui/controls/UIButton.h"
#include "ui/game/UISecondPasswordWnd.h"

namespace {

constexpr uint32_t kSeed = 0x1234'5678;
// The id of a digit's key is 256 plus the digit, so 0 to 9 take 256 to 265 and the reset key
// follows at 266.
constexpr ButtonId kDigit{256};
constexpr ButtonId kReset{266};

class PinPad : public AtLogin {
protected:
    // The character server asks, as it does after the character list.
    void Ask(int question, uint32_t seed = kSeed)
    {
        ReachCharacters();
        Receive(Packet(0x08B9).U32(seed).U32(kAccountId).U16(question));
    }

    void Key(WindowId pad, int digit) { Push(pad, kDigit + digit); }
    void KeyIn(WindowId pad, std::string_view digits)
    {
        for (char digit : digits)
            Key(pad, digit - '0');
    }

    // The place that the seed gives each digit, as the server will read it.
    static std::string Encoded(std::string_view digits, uint32_t seed = kSeed)
    {
        // The layout lists the digits by place, so a digit is sent as the index at which it is
        // found. With a layout that begins 3, 9, 0, the digits "390" become "012".
        const std::array<uint8_t, 10> layout = PadLayout(seed);
        std::string places;
        for (char digit : digits)
            places += static_cast<char>('0' + (std::ranges::find(layout, digit - '0') - layout.begin()));
        return places;
    }

    // Types the new PIN 5678 twice, after the present 1234 was given, and sees the change go out.
    void ChangeTo5678From1234(WindowId pad)
    {
        KeyIn(pad, "5678");
        Push(pad, ButtonId::Next);
        KeyIn(pad, "5678");
        Push(pad, ButtonId::Ok);
        // The present PIN goes first and the new one once, each as four characters with no
        // terminator.
        EXPECT_EQ(LastSent(), Packet(0x08BE)
                                  .U32(kAccountId)
                                  .UnterminatedText(Encoded("1234"), 4)
                                  .UnterminatedText(Encoded("5678"), 4)
                                  .Build());
    }

    static Point PlaceOf(WindowId pad, int digit)
    {
        // The key is looked up by its digit's id, so the result follows the digit wherever the pad
        // has moved it.
        return WindowMgr().GetWindow(pad)->FindChild(kDigit + digit)->Position();
    }
};

TEST_F(PinPad, FourDigitsGoOutAsTheirPlacesAndTheKeysMoveAfterEach)
{
    Ask(1);
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::SecondPasswordInput));
    const Point before = PlaceOf(WindowId::SecondPasswordInput, 3);
    m_clock.Advance(777);
    KeyIn(WindowId::SecondPasswordInput, "3");
    EXPECT_NE(PlaceOf(WindowId::SecondPasswordInput, 3), before);
    KeyIn(WindowId::SecondPasswordInput, "907");
    Push(WindowId::SecondPasswordInput, ButtonId::Ok);

    // The keys have moved on the screen between the presses, yet all four digits are still encoded
    // with the one layout of the seed.
    EXPECT_EQ(LastSent(), Packet(0x08B8).U32(kAccountId).UnterminatedText(Encoded("3907"), 4).Build());
    const auto& ok =
        *dynamic_cast<UIButton*>(WindowMgr().GetWindow(WindowId::SecondPasswordInput)->FindChild(ButtonId::Ok));
    EXPECT_TRUE(ok.m_isDisabled) << "the pad waits for the answer";
}

TEST_F(PinPad, AFifthKeyIsRefusedAndAShortRowIsCleared)
{
    Ask(1);
    AnswerBox();
    // The first four keys fill the row; the 2 raises message 1887 and is dropped, so Ok below
    // sends 1111.
    KeyIn(WindowId::SecondPasswordInput, "11112");
    EXPECT_EQ(m_boxes, TextLines{GetMsgString(1887)});
    Push(WindowId::SecondPasswordInput, ButtonId::Ok);
    EXPECT_EQ(LastSent(), Packet(0x08B8).U32(kAccountId).UnterminatedText(Encoded("1111"), 4).Build());
}

TEST_F(PinPad, ResetKeepsOkOnThePinRow)
{
    Ask(1);
    KeyIn(WindowId::SecondPasswordInput, "12");
    Push(WindowId::SecondPasswordInput, kReset);
    // Had the reset left the 12 in the row, the packet would hold 1255 instead of 5555.
    KeyIn(WindowId::SecondPasswordInput, "5555");
    Push(WindowId::SecondPasswordInput, ButtonId::Ok);
    EXPECT_EQ(LastSent(), Packet(0x08B8).U32(kAccountId).UnterminatedText(Encoded("5555"), 4).Build());
}

TEST_F(PinPad, AChangeAsksTheOldPinThenTheNewTwiceAndADifferenceSendsNothing)
{
    Ask(3); // the server asks for a change
    const WindowId pad = WindowId::SecondPasswordInput;
    KeyIn(pad, "1234");
    Push(pad, ButtonId::Next);
    KeyIn(pad, "5678");
    Push(pad, ButtonId::Next);
    KeyIn(pad, "5679");
    AnswerBox();
    // Counted just before Ok, so that the comparison covers this push alone.
    const size_t sentBefore = m_record.sent.size();
    Push(pad, ButtonId::Ok);
    EXPECT_EQ(m_boxes, TextLines{GetMsgString(1016)});
    EXPECT_EQ(m_record.sent.size(), sentBefore);

    // After the mismatch the pad is back at the first entry of the new PIN and still holds 1234,
    // so the present PIN is not typed again.
    ChangeTo5678From1234(pad);
}

TEST_F(PinPad, ResetDuringAChangeGoesBackToThePresentPinWhichTheInputPadAsksInFull)
{
    Ask(3);
    const WindowId pad = WindowId::SecondPasswordInput;
    KeyIn(pad, "12");
    Push(pad, kReset);
    AnswerBox();
    Push(pad, ButtonId::Next);
    EXPECT_EQ(m_boxes, TextLines{GetMsgString(1887)}) << "the present PIN needs four digits";
    // This also shows that the reset emptied the row: with the 12 still there it would fill up as
    // 1212, and the packet checked at the end would not match.
    KeyIn(pad, "1234");
    Push(pad, ButtonId::Next);
    ChangeTo5678From1234(pad);
}

TEST_F(PinPad, TheEditPadChecksThePresentPinOrSkipsItForANewOne)
{
    Ask(1);
    const WindowId pad = WindowId::SecondPasswordEdit;
    WindowMgr().MakeWindow(pad);
    Frames();
    KeyIn(pad, "2468");
    Push(pad, ButtonId::Ok);
    EXPECT_EQ(LastSent(), Packet(0x08BC).U32(kAccountId).UnterminatedText(Encoded("2468"), 4).Build());

    // A newly made pad starts over at the present PIN, so the second half does not depend on the
    // check just sent.
    WindowMgr().DeleteWindow(pad);
    Frames();
    WindowMgr().MakeWindow(pad);
    Frames();
    // After Change an empty row may be passed with Next, where the input pad would raise message
    // 1887. The PIN then goes out in 0x08BA, the same packet as for a first PIN, without the
    // present one.
    Push(pad, ButtonId::Change);
    Push(pad, ButtonId::Next); // nothing typed, and no complaint
    KeyIn(pad, "4321");
    Push(pad, ButtonId::Next);
    KeyIn(pad, "4321");
    Push(pad, ButtonId::Ok);
    EXPECT_EQ(LastSent(), Packet(0x08BA).U32(kAccountId).UnterminatedText(Encoded("4321"), 4).Build());
}

TEST_F(PinPad, CancelQuitsOnlyWhenThePlayerSaysYes)
{
    Ask(1);
    const WindowId pad = WindowId::SecondPasswordInput;
    // Escape declines the question, so the pad stays open and the client runs on; Return further
    // down accepts it and ends the client.
    AnswerBox(Key::Escape);
    Push(pad, ButtonId::Cancel);
    EXPECT_EQ(m_boxes, TextLines{GetMsgString(17)});
    EXPECT_TRUE(WindowMgr().IsOpen(pad));
    EXPECT_TRUE(IsRunning());

    AnswerBox(Key::Return);
    Push(pad, ButtonId::Cancel);
    EXPECT_FALSE(IsRunning());
}

TEST_F(PinPad, ANewPinIsTypedTwiceOnTheEditPad)
{
    Ask(2); // no PIN yet
    const WindowId pad = WindowId::SecondPasswordEdit;
    ASSERT_TRUE(WindowMgr().IsOpen(pad));
    KeyIn(pad, "4321");
    Push(pad, ButtonId::Next);
    KeyIn(pad, "4321");
    Push(pad, ButtonId::Ok);
    // The PIN was typed twice but is sent once.
    EXPECT_EQ(LastSent(), Packet(0x08BA).U32(kAccountId).UnterminatedText(Encoded("4321"), 4).Build());
    Screenshot("/tmp/pinpad.png");
}

} // namespace
