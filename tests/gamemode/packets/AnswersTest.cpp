// The server's answers to what the player asked of shops, the party, the guild, the post, the bank and the item tools.
#include "gamemode/packets/ItemRecords.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/framework/UIWindowMgr.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Answers = InGame;

namespace {

// Sends the server's answers to the in-game fixture and compares what the player is told with
// lines built from the same message table. Short result codes are checked row by row, while longer
// answers such as party rules, ranking boards and shop set-ups have tests of their own. These also
// look at the session, the open windows and the last packet sent back. The fixture keeps its
// records until they are cleared, so a test that sends several packets clears them wherever a
// later check must see fresh lines.
ChatLine Line(int message, Bgr colour, ChatKind kind = ChatKind::General)
{
    return {GetMsgString(message), colour, kind};
}

} // namespace

TEST_F(Answers, EachResultSaysItsLineInItsColour)
{
    using enum ChatKind;
    const Bgr kPaleYellow{0x64FFFF};
    const std::string potion = DisplayNameOf(501);
    // Each row pairs a packet with the one line it must produce. The same packet can change colour
    // and message with its code: 0x00ca says message 54 in cyan for 0 and message 1940 in red for
    // 9.
    const std::pair<Packet, ChatLine> cases[] = {
        {Packet(0x00ca).U8(0), Line(54, kChatCyan)},
        {Packet(0x00ca).U8(9), Line(1940, kChatRed)},
        {Packet(0x00cb).U8(1), Line(57, kChatRed)},
        {Packet(0x0812).U16(8).U32(0), Line(1797, kChatRed)},
        {Packet(0x081a).U16(4), Line(1744, kChatRed)},
        {Packet(0x0189).U16(3), Line(1335, kChatCyan)},
        {Packet(0x011e).U8(3), Line(2535, kChatRed)},
        {Packet(0x018b).U16(1), Line(502, kChatRed)},
        {Packet(0x00fa).U8(3), Line(1387, kChatRed)},
        {Packet(0x02c9).U8(1), Line(1325, kPaleYellow)},
        {Packet(0x0205).Text("Ash", 24), {FormatMsg(836, kPlayerName, "Ash"), kChatCyan}},
        {Packet(0x015e).U32(1), Line(401, kChatYellow)},
        {Packet(0x015e).U32(2), Line(402, kChatYellow, Guild)},
        {Packet(0x015f).Text("gone", 40), {FormatMsg(367, "gone"), kChatYellow, Guild}},
        {Packet(0x0167).U8(3), Line(405, kChatYellow, Guild)},
        {Packet(0x0169).U8(2), Line(380, kChatCyan, Guild)},
        {Packet(0x0169).U8(4), Line(2090, kChatRed, Guild)},
        {Packet(0x0173).U8(2), Line(396, kChatCyan, Guild)},
        {Packet(0x0173).U8(5), Line(1717, kChatYellow, Guild)},
        {Packet(0x0181).U8(3), Line(1718, kChatRed, Guild)},
        {Packet(0x014a).U32(4), Line(833, kChatYellow)},
        {Packet(0x014b).U8(0).Text("Ash", 24), {FormatMsg(387, "Ash"), kChatCyan}},
        {Packet(0x01b8).U8(4), Line(694, Bgr(0x2323FA))},
        {Packet(0x012c).U8(1), Line(221, kChatRed)},
        {Packet(0x09bb).U16(3).U16(0), Line(2498, kChatRed)},
        {Packet(0x09bb).U16(1).U16(0), Line(2501, kChatRed)},
        {Packet(0x01fe).U16(0).U8(0), Line(813, kChatCyan)},
        {Packet(0x09a6).U32(0).U32(0).U16(1), Line(2454, kChatRed)},
        {Packet(0x09a8).U16(4).Zeros(12), Line(2489, kChatRed)},
        {Packet(0x09a8).U16(9).Zeros(12), Line(2454, kChatRed)},
        {Packet(0x09aa).U16(1).Zeros(12), Line(2455, kChatRed)},
        {Packet(0x0245).U8(2), Line(1127, kChatRed)},
        {Packet(0x0249).U8(0), Line(1031, kChatWhite)},
        {Packet(0x0274).U32(5).U16(1), Line(1177, kChatRed)},
        {Packet(0x0250).U8(1), Line(1035, kChatWhite)},
        {Packet(0x025d).U16(2), Line(1098, kChatRed)},
        {Packet(0x0199).U16(4), Line(855, Bgr(0x9B9BFF))},
        {Packet(0x02ce).U32(2).U32(0), Line(1347, kPaleYellow)},
        {Packet(0x02da).U8(0), Line(1358, kPaleYellow)},
        {Packet(0x00aa).U16(99).U16(2).U16(0).U8(2), Line(372, kChatRed, Equipment)},
        {Packet(0x0999).U16(99).U32(2).U16(0).U8(1), Line(1953, kChatRed, Equipment)},
        {Packet(0x0179).U16(99).U8(1), Line(492, kChatRed)},
        {Packet(0x0188).U16(2).U16(99).U16(5), Line(1537, kChatCyan)},
        {Packet(0x0223).U32(1).U16(501), {FormatMsg(912, potion), Bgr(0xCDCD00)}},
        {Packet(0x022f).U8(0).U16(501), {FormatMsg(591, potion), Bgr(0x1E1EF5)}},
        {Packet(0x0135).U16(1).U16(1).U8(6), Line(1695, Bgr(0x6464FF))},
        {Packet(0x0824).U16(7).U16(0), Line(1745, kChatRed)},
    };
    for (const auto& [packet, line] : cases) {
        // Without this the lines of earlier rows would still be in the list, and ElementsAre
        // accepts exactly one line.
        ClearRecords();
        Receive(packet);
        EXPECT_THAT(m_chatLines, ElementsAre(line)) << fmt::format("0x{:04x}", packet.Id());
    }
}

TEST_F(Answers, UnlistedResultsSayNothing)
{
    // These codes lie close to ones that do speak: 0x0189 has a line for 3 above but none for 4.
    // Nothing is cleared between the packets, so a line from one of them would also fail those
    // after it.
    for (const Packet& packet : {Packet(0x00ca).U8(4), Packet(0x00cb).U8(2), Packet(0x0189).U16(4),
                                 Packet(0x0173).U8(6), Packet(0x0223).U32(4).U16(501), Packet(0x0250).U8(12),
                                 Packet(0x0188).U16(5).U16(99).U16(5), Packet(0x0824).U16(4).U16(0)}) {
        Receive(packet);
        EXPECT_THAT(ChatTexts(), IsEmpty()) << fmt::format("0x{:04x}", packet.Id());
    }
}

TEST_F(Answers, PartyRulesAreSpelledOutOnePerLine)
{
    // Builds the expected line from message ids. For example, rule(292, 288) gives message 291, a
    // dash, message 292, a colon and message 288, with the remark put straight after the choice.
    const auto rule = [](int rule, int choice, std::string_view remark = {}) {
        return ChatLine{
            fmt::format("{} - {} : {}{}", GetMsgString(291), GetMsgString(rule), GetMsgString(choice), remark),
            kChatYellow, ChatKind::PartySettings};
    };
    // The three values are the experience rule, the pick-up rule and the sharing rule. Here 1, 1,
    // 0 picks messages 288, 290 and 287 and is stored in the session in the same order.
    Receive(Packet(0x07d8).U32(1).U8(1).U8(0));
    EXPECT_THAT(m_chatLines, ElementsAre(rule(292, 288), rule(293, 290), rule(738, 287)));
    EXPECT_EQ(std::tuple(Session().m_party.expShare, Session().m_party.itemPickup, Session().m_party.itemShare),
              std::tuple(1, 1, 0));

    ClearRecords();
    // An experience rule of 2 shows the same choice as 0 would for sharing, message 287, but with
    // message 1535 in brackets behind it. The pick-up value 5 drops its own line and leaves the
    // sharing line after it in place.
    Receive(Packet(0x07d8).U32(2).U8(5).U8(1));
    EXPECT_THAT(m_chatLines, ElementsAre(rule(292, 287, fmt::format("({})", GetMsgString(1535))), rule(738, 288)))
        << "a pick-up rule outside the list has no line";

    ClearRecords();
    Receive(Packet(0x0101).U32(2));
    EXPECT_THAT(m_chatLines, ElementsAre(ChatLine{GetMsgString(373), kChatYellow, ChatKind::PartySettings}));
}

TEST_F(Answers, AFriendRequestIsRefusedForThePlayerWhoTakesNoOffers)
{
    // One request is sent twice unchanged, so the difference between a refusal and an open
    // question comes from the noTrade option alone.
    const Packet request = Packet(0x0207).U32(kOtherPlayerId).U32(77).Text("Bo", 24);
    Session().m_options.noTrade = true;
    Receive(request);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::JoinFriendAccept));
    EXPECT_EQ(GetPacketId(LastSent()), 0x0208) << "the refusal";
    Session().m_options.noTrade = false;
    Receive(request);
    EXPECT_EQ(MessagesTo(WindowId::JoinFriendAccept, WindowMsg::SetFriendRequest).at(0).args[2].Text(), "Bo");
}

TEST_F(Answers, TheHuntingListIsFramedAndCut)
{
    // The text is longer than what is shown: of 6000 letters the first 5000 stay. The cut text
    // still counts as one chat line, between a heading and a closing row of 40 equals signs.
    Receive(Packet(0x027a).Append(std::string(6000, 'x')));
    ASSERT_EQ(m_chatLines.size(), 3u);
    EXPECT_EQ(m_chatLines[0], (ChatLine{"=========== HUNTING LIST =============", Bgr(0x9BCD9B)}));
    EXPECT_EQ(m_chatLines[1], (ChatLine{std::string(5000, 'x'), Bgr(0xCDFFCD)}));
    EXPECT_EQ(m_chatLines[2].text, std::string(40, '='));
}

// Points travel unsigned, and a board of an unknown kind is drawn in white.
TEST_F(Answers, ARankingBoardListsTenNamesAndThePlayersOwnPoints)
{
    // This lies above 2,147,483,647, the largest signed 32-bit number. Read as signed it would
    // print as -1294967296.
    constexpr uint32_t kHuge = 3'000'000'000;
    for (const auto& [kind, header, frame, rows] :
         {std::tuple{1, std::string("=========== ALCHEMIST RANK ============="), Bgr(0x9BCD9B), Bgr(0xCDFFCD)},
          {7, std::string(43, '='), kChatWhite, kChatWhite}}) {
        ClearRecords();
        Packet board(0x097d);
        // The board holds ten names of 24 bytes, then ten points of four bytes, then the player's
        // own points. Only the first name and its points are filled in; the rest are zeros that
        // keep the later fields at their offsets.
        board.U16(kind).Text("Bo", 24).Zeros(9 * 24).U32(kHuge).Zeros(9 * 4).U32(kHuge);
        Receive(board);
        ASSERT_EQ(m_chatLines.size(), 14u) << kind;
        EXPECT_EQ(m_chatLines[0], (ChatLine{header, frame}));
        EXPECT_EQ(m_chatLines[1], (ChatLine{"[  1 ] Bo                  :  3000000000 POINT", rows}));
        EXPECT_EQ(m_chatLines[12], (ChatLine{"MY POINT    :  3000000000 POINT ", rows}));
    }
}

TEST_F(Answers, AShopIsSetUpWithItsSlotsKeptInRangeButNotFromAChatRoom)
{
    // The number of slots is held between 3 and 13: 20 is cut to 13, 1 is raised to 3 and 7 stays
    // as it is.
    for (auto [asked, kept] : {std::pair{20, 13}, {1, 3}, {7, 7}}) {
        Receive(Packet(0x012d).U16(asked));
        EXPECT_EQ(Session().m_ownShop.vendingSlots, kept) << asked;
    }
    // A buying store is held between 2 and 5 slots, so 9 becomes 5 and 0 becomes 2. The number is
    // stored even though the set-up window is then refused.
    for (auto [asked, kept] : {std::pair{9, 5}, {0, 2}}) {
        Receive(Packet(0x0810).U8(asked));
        EXPECT_EQ(Session().m_ownShop.buyingSlots, kept) << asked;
    }
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::VendingSetup));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::BuyingStoreSetup)) << "not beside a vending set-up";
    // One box stands for each of the two buying store packets, since both meet the vending set-up
    // that is still open.
    EXPECT_THAT(m_boxTexts, ElementsAre(GetMsgString(587), GetMsgString(587)));
    EXPECT_EQ(GetPacketId(LastSent()), 0x0817);

    // The window left from the first half has to go, or the check that none is open would fail
    // whatever the next packet does.
    WindowMgr().DeleteWindow(WindowId::VendingSetup);
    WindowMgr().MakeWindow(WindowId::ChatRoom);
    m_boxTexts.clear();
    Receive(Packet(0x012d).U16(5));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::VendingSetup));
    EXPECT_THAT(m_boxTexts, ElementsAre(GetMsgString(587)));
    EXPECT_EQ(GetPacketId(LastSent()), 0x012e) << "the room is left";
}

TEST_F(Answers, ACashShopPacketClosesAnOpenCashShop)
{
    // The first number, 100, is what the window gets as its first argument when the shop opens.
    Receive(Packet(0x0845).U32(100).U32(7));
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::CashShop));
    EXPECT_EQ(MessagesTo(WindowId::CashShop, WindowMsg::OpenCashShop).at(0).args[0].Int(), 100);
    ClearRecords();
    // The same bytes are sent again, so what closes the shop is that its window is already open
    // and not anything in the packet.
    Receive(Packet(0x0845).U32(100).U32(7));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::CashShop));
    EXPECT_THAT(MessagesTo(WindowId::CashShop, WindowMsg::OpenCashShop), IsEmpty());
}

TEST_F(Answers, WeightsArriveInTenths)
{
    // Weights are divided by ten and the remainder is dropped: 12,345 becomes 1,234 and 80,000
    // becomes 8,000. The count of 3 is taken as it stands.
    Receive(Packet(0x0121).U16(3).U16(100).U32(12'345).U32(80'000));
    EXPECT_EQ(std::tuple(Session().m_cart.count, Session().m_cart.weight, Session().m_cart.maxWeight),
              std::tuple(3, 1'234, 8'000));

    Session().m_status.weight = 100;
    Session().m_status.maxWeight = 1'000;
    Receive(Packet(0x0812).U16(2).U32(12'345));
    // The store's 1,234 and the 100 already carried make 1,334, which is 434 more than 900, nine
    // tenths of the maximum set above.
    EXPECT_THAT(m_boxTexts, ElementsAre(FormatMsg(1742, 1'234 + 100 - 900))) << "what the store would overload";
}
