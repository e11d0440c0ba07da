/*
 * Plays the mailbox and the letter window from both ends: server packets are fed in, clicks and
 * keys drive the windows, and the tests check what is shown and what is sent. OpenMailbox comes
 * first in each test that touches a window, since Mailbox() dereferences the list window, and
 * LetterText likewise needs the view that ReadLetter brings up. Write turns the list window into a
 * form and fills it by clicking and typing. The letters live in the session's mail list, which
 * some tests change behind the window's back. A sent letter blocks the next one until the 0x0249
 * answer arrives.
 */
#include "core/ClientInfo.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/UIMailWnds.h"
#include "ui/item/ItemMoves.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr ButtonId kTakeZeny{271}, kSetZeny{272}, kSender{285};

class Mail : public InGame {
protected:
    Mail()
    {
        m_realWindows = {WindowId::MailList, WindowId::MailView};
        m_setup.configure = [](ClientInfo& config) { config.serviceType = ServiceType::America; };
    }

    // Letters are numbered from 1, so the id, the number in the title and the place in the list
    // agree. Odd letters carry 1 in the flag byte and even ones 0. With no letters the list packet
    // is just its count.
    void OpenMailbox(int letters)
    {
        Receive(Packet(0x0260).U32(0));
        Packet list(0x0240);
        list.U32(letters);
        for (int letter = 1; letter <= letters; ++letter)
            list.U32(letter).Text(fmt::format("Letter {}", letter), 40).U8(letter % 2).Text("Brin", 24).U32(0);
        Receive(list);
        Frames();
    }

    // Returns the text of the first box of the right type. The fallback text makes a failed
    // comparison readable when the window has no such box; the letter window itself must be open.
    static std::string LetterText()
    {
        for (UIWindow* child : WindowMgr().GetWindow(WindowId::MailView)->Children()) {
            if (auto* box = dynamic_cast<UIChatHisBox3*>(child))
                return box->GetText();
        }
        return "no text box";
    }

    static UIMailListWnd& Mailbox() { return *WindowMgr().GetWindow<UIMailListWnd>(WindowId::MailList); }

    // The letter comes with an apple and 500 zeny.
    void ReadLetter(std::string_view text, int zeny = 500)
    {
        // The text is appended as given, so the caller supplies the length byte in front of each
        // piece. An empty text adds nothing after the ten zeros.
        Receive(Packet(0x0242)
                    .U32(42)
                    .Text("Hello", 40)
                    .Text("Brin", 24)
                    .U32(0)
                    .U32(zeny)
                    .U32(1)
                    .U16(512)
                    .U16(0)
                    .U8(1)
                    .Zeros(10)
                    .Append(text));
        Frames();
    }

    // The message opens the form with the recipient filled in. Typing goes to the field that has
    // the focus, so each click has to come before its text. The text field keeps the focus at the
    // end, even when nothing is typed into it.
    void Write(std::string_view to, std::string_view title, std::string_view text)
    {
        Mailbox().SendMsg(nullptr, WindowMsg::WriteMail, to);
        Frames();
        Click(Mailbox().GetGlobalCoor({100, 70}));
        Type(title);
        Click(Mailbox().GetGlobalCoor({100, 150}));
        Type(text);
    }
};

TEST_F(Mail, EightLettersMakeTwoPagesAndATitleOpensItsLetter)
{
    // A page holds seven letters, so eight make two pages and the second shows Letter 8 alone.
    OpenMailbox(8);
    EXPECT_THAT(TextsOf(WindowId::MailList), Contains("1 / 2"));
    Frames(2);
    EXPECT_FALSE(Mailbox().IsDirty()) << "an unchanged mailbox is not drawn again";
    ClickText(*this, WindowId::MailList, "Next");
    EXPECT_THAT(TextsOf(WindowId::MailList), Contains("2 / 2"));
    EXPECT_THAT(TextsOf(WindowId::MailList), Not(Contains("Letter 7")));
    ClickText(*this, WindowId::MailList, "Letter 8");
    EXPECT_TRUE(WasSent(Packet(0x0241).U32(8)));

    // The window still stands on page 2 when three letters are left, so the refresh has to bring
    // it back to the only page.
    Session().m_mail.list.resize(3); // the server took letters away
    Mailbox().SendMsg(nullptr, WindowMsg::Refresh);
    EXPECT_THAT(TextsOf(WindowId::MailList), Contains("1 / 1"));
    EXPECT_THAT(TextsOf(WindowId::MailList), Contains("Letter 3"));
}

TEST_F(Mail, AListThatShrankUnderThePageIsDrawnOnItsLastPage)
{
    OpenMailbox(15);
    ClickText(*this, WindowId::MailList, "Next");
    ClickText(*this, WindowId::MailList, "Next");
    ASSERT_THAT(TextsOf(WindowId::MailList), Contains("3 / 3"));
    // Fifteen letters fill pages of 7, 7 and 1. With nine left there is no third page, so drawing
    // must fall back to the second, with letters 8 and 9, instead of reading past the end of the
    // list.
    Session().m_mail.list.resize(9); // drawn before any refresh
    EXPECT_THAT(TextsOf(WindowId::MailList), IsSupersetOf<std::string>({"2 / 2", "Letter 8", "Letter 9"}));
    // An empty list has no last page to fall back to, and drawing must cope with that too.
    Session().m_mail.list.clear();
    EXPECT_THAT(TextsOf(WindowId::MailList), Not(Contains("Letter 9")));
}

TEST_F(Mail, ALetterShowsItsTextAndItsAttachmentIsTakenByAClick)
{
    OpenMailbox(1);
    ReadLetter("\x05"
               "Hi Ro");
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::MailView));
    const std::vector<std::string> texts = TextsOf(WindowId::MailView);
    EXPECT_EQ(LetterText(), "Hi Ro");
    EXPECT_THAT(texts, Contains("500"));
    Screenshot("/tmp/mailview.png");

    UIWindow& letter = *WindowMgr().GetWindow(WindowId::MailView);
    // The frames after the move give the tooltip time to appear. It is then the topmost window,
    // which is why the last entry of the top-level list is checked.
    MoveMouse(letter.GetGlobalCoor({260, 345}));
    Frames(2);
    ASSERT_THAT(TooltipText(), Not(IsEmpty()));
    EXPECT_EQ(WindowMgr().TopLevelWindows().back()->Position(), letter.GetGlobalCoor({249, 333})) << "over the item";
    Click(letter.GetGlobalCoor({160, 345}));
    EXPECT_TRUE(WasSent(Packet(0x0244).U32(42)));
    // No answer to the take request has been delivered, so the letter still counts as having its
    // attachment and the delete button must send nothing.
    ClickButton(*this, WindowId::MailView, ButtonId{269});
    EXPECT_EQ(Sent(0x0243).size(), 0u) << "a letter with an attachment is not deleted";
}

TEST_F(Mail, AnEmptyLetterDoesNotKeepTheTextOfTheLastOne)
{
    OpenMailbox(1);
    // The literal is split after \x05 because F is a hex digit: written in one piece, \x05F would
    // be read as a single escape.
    ReadLetter("\x05"
               "First");
    ReadLetter("");
    EXPECT_EQ(LetterText(), "");
}

TEST_F(Mail, PiecedTextsAreJoinedWithLineBreaks)
{
    // Each piece is a length byte followed by that many characters. The second case reads 2, "ab",
    // steps over 0x23, then reads 2, "cd". The explicit size of 5 in the third keeps the zero
    // byte, at which a string made from the literal alone would end. In the fourth the length says
    // 9 but two characters are left, and those two are the result.
    const std::pair<std::string, std::string> cases[] = {
        {"\x03"
         "abc",
         "abc"},
        {std::string("\x02"
                     "ab"
                     "\x23"
                     "\x02"
                     "cd",
                     7),
         "ab\r\ncd"},
        {std::string("\x02"
                     "ab"
                     "\x00"
                     "\x24",
                     5),
         "ab"},
        {std::string("\x09"
                     "ab",
                     3),
         "ab"}, // a piece cut by the end of the text
    };
    for (const auto& [text, decoded] : cases)
        EXPECT_EQ(UIMailViewWnd::DecodeLetter(text), decoded) << text;
}

TEST_F(Mail, WritingSendsTheLetterOnceAndAnEmptyTextIsOneByte)
{
    OpenMailbox(0);
    Write("Corin", "Apples", "");
    ClickButton(*this, WindowId::MailList, ButtonId::Send);
    EXPECT_TRUE(WasSent(Packet(0x0248).Text("Corin", 24).Text("Apples", 40).U8(0)));
    // A 4-byte header, 24 for the name, 40 for the title and 1 for the length make 69. An empty
    // text adds neither characters nor a closing zero.
    EXPECT_EQ(LastSent(0x0248).Size(), 69u);
    Screenshot("/tmp/mailwrite.png");

    // Even a refusal counts as the answer that lets the next letter go out. The second click on
    // Send further down has had no such answer, so the count stays at two.
    Receive(Packet(0x0249).U8(1)); // nobody of that name
    Write("Corin", "Apples", "Two baskets");
    ClickButton(*this, WindowId::MailList, ButtonId::Send);
    EXPECT_TRUE(WasSent(Packet(0x0248).Text("Corin", 24).Text("Apples", 40).U8(11).TerminatedText("Two baskets")));
    ClickButton(*this, WindowId::MailList, ButtonId::Send);
    EXPECT_EQ(Sent(0x0248).size(), 2u) << "the send button waits for the answer";
}

TEST_F(Mail, ARecipientFillsItsWholeFieldAndIsCutThere)
{
    OpenMailbox(0);
    // Twenty-four characters leave no room for a closing zero, hence UnterminatedText in the
    // expected packet. Of thirty typed characters the last six are dropped.
    for (const auto& [typed, field] :
         {std::pair{std::string(24, 'R'), std::string(24, 'R')}, {std::string(30, 'S'), std::string(24, 'S')}}) {
        Write(typed, "Apples", "");
        ClickButton(*this, WindowId::MailList, ButtonId::Send);
        EXPECT_TRUE(WasSent(Packet(0x0248).UnterminatedText(field, 24).Text("Apples", 40).U8(0))) << typed;
        // Without this answer the send button would ignore the letter of the next round.
        Receive(Packet(0x0249).U8(0));
    }
}

TEST_F(Mail, MoneyIsCutToWhatThePlayerHasAndItsCommaFormReadsWhole)
{
    Session().m_status.money = 2'000'000;
    OpenMailbox(0);
    Write("Corin", "Coins", "");
    ClickButton(*this, WindowId::MailList, kTakeZeny);
    Type("5000000");
    ClickButton(*this, WindowId::MailList, kSetZeny);
    // Index 0 stands for money here; a dropped item sends its inventory index in the same place.
    // The 5,000,000 typed is cut to the 2,000,000 owned.
    EXPECT_TRUE(WasSent(Packet(0x0247).U16(0).U32(2'000'000)));
    EXPECT_THAT(TextsOf(WindowId::MailList), Contains("2,000,000"));

    // The field comes back holding "2,000,000". Reading it only as far as the first comma would
    // attach 2 zeny. The amount is at offset 4, after the packet id and the index of two bytes
    // each.
    ClickButton(*this, WindowId::MailList, kTakeZeny);
    ClickButton(*this, WindowId::MailList, kSetZeny);
    EXPECT_EQ(LastSent(0x0247).U32(4), 2'000'000u);
}

// While the money field is put away, no key goes into it unseen: Tab from the text comes round to the recipient, and
// what is typed after the amount is set goes on into the text.
TEST_F(Mail, TabAndTypingPassTheMoneyFieldWhileItIsPutAway)
{
    Session().m_status.money = 1'000;
    OpenMailbox(0);
    Write("Corin", "Apples", "Two");
    // Write leaves the focus in the text, so one Tab has to skip the hidden money field and reach
    // the recipient. What is typed there replaces "Corin" and is not added to it.
    Press(Key::Tab);
    Type("Brin");
    ClickButton(*this, WindowId::MailList, kTakeZeny);
    Type("300");
    ClickButton(*this, WindowId::MailList, kSetZeny);
    // The focus returns to the text with the caret after "Two", which gives the 11 characters of
    // "Two baskets".
    Type(" baskets");
    ClickButton(*this, WindowId::MailList, ButtonId::Send);
    EXPECT_TRUE(WasSent(Packet(0x0248).Text("Brin", 24).Text("Apples", 40).U8(11).TerminatedText("Two baskets")));
    EXPECT_THAT(TextsOf(WindowId::MailList), Contains("300"));
}

TEST_F(Mail, ASenderCutToItsLinkIsAnsweredUnderTheWholeName)
{
    OpenMailbox(1);
    // With 23 characters the name still leaves a closing zero in the 24-byte field, so the whole
    // of it can be expected in the packet.
    const std::string name(23, 'W'); // wider than the link
    Session().m_mail.list[0].sender = name;
    Mailbox().SendMsg(nullptr, WindowMsg::Refresh);
    Frames();
    // If the list showed the full name, answering it would prove nothing about a cut link.
    ASSERT_THAT(TextsOf(WindowId::MailList), Not(Contains(name)));
    ClickButton(*this, WindowId::MailList, kSender);
    ASSERT_TRUE(Mailbox().IsWriting());
    Click(Mailbox().GetGlobalCoor({100, 70}));
    Type("Re");
    ClickButton(*this, WindowId::MailList, ButtonId::Send);
    EXPECT_TRUE(WasSent(Packet(0x0248).Text(name, 24).Text("Re", 40).U8(0)));
}

TEST_F(Mail, ADroppedItemIsAttachedInPlaceOfTheLastOne)
{
    // Both stacks are the same item, so only the index tells in the packets which one was
    // attached.
    for (int index : {7, 8}) {
        ITEM_INFO apples;
        apples.SetItemId(512);
        apples.m_itemIndex = index;
        apples.m_itemType = 0;
        apples.m_count = 1;
        apples.m_isIdentified = true;
        Session().AddInventoryItem(apples);
    }
    OpenMailbox(0);
    StartItemDrag(DragSource::Inventory, Session().GetInventoryItem(7), 1);
    Mailbox().DragAndDrop({100, 200}, CurrentDrag());
    EXPECT_THAT(Sent(0x0247), IsEmpty()) << "the list has no form to attach to";

    Write("Corin", "Apples", "");
    StartItemDrag(DragSource::Inventory, Session().GetInventoryItem(7), 1);
    Mailbox().DragAndDrop({100, 200}, CurrentDrag());
    EXPECT_TRUE(WasSent(Packet(0x0247).U16(7).U32(1)));
    // The first attachment is cleared from the records so that the next check sees the packets of
    // the second drop alone, in their order: the old item is withdrawn before the new one is
    // attached.
    ClearRecords();
    StartItemDrag(DragSource::Inventory, Session().GetInventoryItem(8), 1);
    Mailbox().DragAndDrop({100, 200}, CurrentDrag());
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{0x0246, 0x0247}));
    EXPECT_TRUE(WasSent(Packet(0x0246).U16(1)));
    EXPECT_TRUE(WasSent(Packet(0x0247).U16(8).U32(1)));
    Frames();
    Screenshot("/tmp/mailattach.png");
}

TEST_F(Mail, AnEmptyTitleSendsNothing)
{
    OpenMailbox(0);
    // The recipient and the text are both there, so the missing title alone must stop the letter,
    // and the player is told why in the chat.
    Write("Corin", "", "text");
    ClickButton(*this, WindowId::MailList, ButtonId::Send);
    EXPECT_EQ(Sent(0x0248).size(), 0u);
    EXPECT_THAT(ChatTexts(), Contains(GetMsgString(1106)));
}

} // namespace
