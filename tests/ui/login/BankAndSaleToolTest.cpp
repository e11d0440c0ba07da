/*
 * Plays the bank and the sale tool against packets that stand for the server's side. A test feeds
 * a packet with Receive, lets frames run, fills the edits and clicks, then looks at the packets
 * sent, the chat lines and the texts shown. Both suites run on the Bank fixture, and a window has
 * to be open before its edits can be reached.
 */
#include "base/Text.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using testing::Contains;

constexpr ButtonId kDeposit{425}, kWithdraw{426}, kRegister{428};
constexpr Bgr kRefusal{0x0000FF};

class Bank : public InGame {
protected:
    Bank() { m_realWindows = {WindowId::Bank, WindowId::BargainSaleTool}; }

    // The purse is set before the packet that opens the window, so the first painting already has
    // it. A failed ASSERT ends this helper alone, not the test.
    void OpenBank(int64_t balance, int onHand)
    {
        Session().m_status.money = onHand;
        Receive(Packet(0x09a6).U64(static_cast<uint64_t>(balance)).U16(0));
        Frames();
        ASSERT_TRUE(WindowMgr().IsOpen(WindowId::Bank));
    }

    // The edits, top to bottom.
    static std::vector<UIEditable*> Edits(WindowId id)
    {
        // The window must be open, as the pointer from GetWindow is used unchecked.
        std::vector<UIEditable*> edits;
        for (UIWindow* child : WindowMgr().GetWindow(id)->Children())
            if (UIEditable* edit = child->AsEditable())
                edits.push_back(edit);
        return edits;
    }

    // Types into the edit that belongs to the button, the first for a deposit and the second for a
    // withdrawal. Chat and records are emptied just before the click, so what a test finds
    // afterwards came from this click.
    void Move(ButtonId button, std::string_view typed)
    {
        Edits(WindowId::Bank).at(button == kDeposit ? 0 : 1)->SetText(typed);
        m_chatLines.clear();
        ClearRecords();
        ClickButton(*this, WindowId::Bank, button);
    }
};

TEST_F(Bank, ShowsTheWholeBalanceAndTheMoneyOnHand)
{
    // The balance is above 2,147,483,647, so it would come out wrong if it passed through a signed
    // 32-bit number.
    OpenBank(3'000'000'000, 12'500);
    EXPECT_THAT(TextsOf(WindowId::Bank), Contains("3,000,000,000"));
    EXPECT_THAT(TextsOf(WindowId::Bank), Contains(FormatMsg(2463, "12,500")));
    Screenshot("/tmp/bank.png");
}

TEST_F(Bank, AmountsAreCheckedBeforeAnythingIsSent)
{
    struct Case {
        ButtonId button;
        std::string_view typed;
        int onHand;
        int message; // 0: sent
    };
    // The amounts sit on both sides of each limit. 2147483648 is one more than an int holds; 101
    // is one more than the purse of 100. With 2,147,483,000 on hand, taking out 647 makes exactly
    // 2,147,483,647 and is sent, while 648 would overflow the purse and is refused.
    const Case cases[] = {
        {kDeposit, "0", 100, 2457},           {kWithdraw, "0", 100, 2458},
        {kDeposit, "-5", 100, 2488},          {kWithdraw, "1e3", 100, 2488},
        {kDeposit, "2147483648", 100, 2456},  {kWithdraw, "2147483648", 100, 2455},
        {kDeposit, "101", 100, 2456},         {kDeposit, "100", 100, 0},
        {kWithdraw, "647", 2'147'483'000, 0}, {kWithdraw, "648", 2'147'483'000, 2459},
    };
    OpenBank(5'000, 100);
    for (const Case& c : cases) {
        // The purse changes while the window stays open, so the check has to read the session at
        // each click.
        Session().m_status.money = c.onHand;
        Move(c.button, c.typed);
        SCOPED_TRACE(c.typed);
        // Both edits are emptied after a click, whether the amount was sent or refused.
        for (UIEditable* edit : Edits(WindowId::Bank))
            EXPECT_EQ(edit->GetText(), "");
        if (c.message == 0) {
            EXPECT_TRUE(WasSent(Packet(c.button == kDeposit ? 0x09a7 : 0x09a9).U32(kPlayerId).U32(ParseInt(c.typed))));
            EXPECT_TRUE(m_chatLines.empty());
        } else {
            EXPECT_TRUE(SentIds().empty());
            EXPECT_THAT(m_chatLines, Contains(ChatLine{GetMsgString(c.message), kRefusal}));
        }
    }
    // An empty edit is passed over in silence, unlike "0", which gets a message.
    Move(kDeposit, "");
    EXPECT_TRUE(SentIds().empty());
    EXPECT_TRUE(m_chatLines.empty());
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::Bank));
}

TEST_F(Bank, TheServersAnswerChangesBalanceAndPurse)
{
    OpenBank(5'000, 100);
    // The answer carries the new totals, not the amount moved: 5,100 in the bank and 0 on hand.
    Receive(Packet(0x09a8).U16(0).U64(5'100).U32(0));
    Frames();
    EXPECT_THAT(TextsOf(WindowId::Bank), Contains("5,100"));
    EXPECT_EQ(Session().m_status.money, 0);
    ClickButton(*this, WindowId::Bank, ButtonId::Ok);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::Bank));
}

using SaleTool = Bank;

TEST_F(SaleTool, FindsRegistersAndRemovesASale)
{
    Receive(Packet(0x09b5));
    Frames();
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::BargainSaleTool));
    UIWindow& tool = *WindowMgr().GetWindow(WindowId::BargainSaleTool);
    // With no name typed, the complaint appears in the tool itself and nothing is sent.
    ClickButton(*this, tool, ButtonId::Search);
    EXPECT_TRUE(SentIds().empty());
    EXPECT_THAT(TextsOf(tool), Contains(GetMsgString(2512)));

    Edits(WindowId::BargainSaleTool).at(0)->SetText("Apple");
    ClickButton(*this, tool, ButtonId::Search);
    EXPECT_TRUE(WasSent(Packet(0x09ac).U32(kPlayerId).Append("Apple")));
    Receive(Packet(0x09ad).U16(0).U16(512).U32(15));
    Frames();
    EXPECT_THAT(TextsOf(tool), Contains("512"));

    // Month, day, hour, minute, hours; the count comes first.
    const std::vector<UIEditable*> edits = Edits(WindowId::BargainSaleTool);
    // Starts at edit 1 because edit 0 holds the item's name. The records are cleared last, so they
    // hold what the register click sent.
    const auto fill = [&](std::initializer_list<std::string_view> texts) {
        int at = 1;
        for (std::string_view text : texts)
            edits.at(at++)->SetText(text);
        ClearRecords();
        ClickButton(*this, tool, kRegister);
    };
    struct Case {
        std::initializer_list<std::string_view> texts;
        int message;
    };
    // Each row spoils one field of the good row 3, 12, 31, 23, 30, 5. An empty field has its own
    // message (2509), apart from one out of range (2510). Hours of 300 would not fit the single
    // byte that the packet gives them.
    const Case refusals[] = {
        {{"0", "12", "31", "23", "30", "5"}, 2508}, {{"3", "13", "31", "23", "30", "5"}, 2510},
        {{"3", "12", "", "23", "30", "5"}, 2509},   {{"3", "12", "31", "23", "60", "5"}, 2510},
        {{"3", "12", "31", "23", "30", "0"}, 2511}, {{"3", "12", "31", "23", "30", "300"}, 2511},
    };
    for (const Case& c : refusals) {
        fill(c.texts);
        EXPECT_TRUE(SentIds().empty());
        EXPECT_THAT(TextsOf(tool), Contains(GetMsgString(c.message)));
    }

    fill({"3", "12", "31", "23", "30", "5"});
    std::tm start = LocalTime();
    // Months count from 0 in std::tm, so 11 is December. The year stays that of LocalTime, and an
    // isdst of -1 lets mktime work out whether summer time applies.
    start.tm_mon = 11, start.tm_mday = 31, start.tm_hour = 23, start.tm_min = 30, start.tm_sec = 0, start.tm_isdst = -1;
    const std::time_t startTime = std::mktime(&start);
    EXPECT_TRUE(WasSent(Packet(0x09ae).U32(kPlayerId).U16(512).U32(3).U32(startTime).U8(5)));

    Receive(Packet(0x09af).U16(0));
    Frames();
    // Five hours on crosses the year's end.
    EXPECT_THAT(TextsOf(tool), Contains(testing::HasSubstr("from 12/31 23:30 to 01/01 04:30")));
    // The removal names the item by its number, 512, although the answer is then told with the
    // name "Apple".
    ClickButton(*this, tool, ButtonId::Delete);
    EXPECT_TRUE(WasSent(Packet(0x09b0).U32(kPlayerId).U16(512)));
    Receive(Packet(0x09b1).U16(0));
    Frames();
    EXPECT_THAT(TextsOf(tool), Contains(testing::HasSubstr(FormatMsg(2519, "Apple"))));
    EXPECT_EQ(Edits(WindowId::BargainSaleTool).at(0)->GetText(), "");
    Screenshot("/tmp/saletool.png");

    // The click sends a request; the window is looked for again once the server's 0x09bd has come.
    ClickButton(*this, tool, ButtonId::Close);
    EXPECT_TRUE(WasSent(Packet(0x09bc).U32(kPlayerId)));
    Receive(Packet(0x09bd));
    Frames();
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::BargainSaleTool));
}

} // namespace
