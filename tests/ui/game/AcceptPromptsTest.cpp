// The buy-or-sell question and the prompts that accept or refuse another player's request.
#include "base/Chunks.h"
#include "gamemode/CGameMode.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIListBox.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr uint32_t kAccountId = 2'000'100;
constexpr uint32_t kCharacterId = 150'001;

class AcceptPrompts : public InGame {
protected:
    AcceptPrompts()
    {
        // Every prompt whose text or buttons a test here uses is in this list. The guild and item
        // exchange windows of a later test are left out, since that test asks only whether they
        // are open.
        m_realWindows = {WindowId::ChooseSellBuy,   WindowId::ExchangeAccept,   WindowId::JoinPartyAccept,
                         WindowId::JoinGuildAccept, WindowId::CoupleAccept,     WindowId::BabyAccept,
                         WindowId::BabyConfirm,     WindowId::JoinFriendAccept, WindowId::StarPlaceAccept,
                         WindowId::WearConfirm,     WindowId::MixAccept,        WindowId::AllyGuildAccept};
    }

    // The question's lines, run together.
    static std::string Question(WindowId id)
    {
        // Stops at the first list box among the children and gives an empty string when there is
        // none. The window has to be open already.
        for (UIWindow* child : WindowMgr().GetWindow(id)->Children()) {
            if (auto* text = dynamic_cast<UIListBox*>(child))
                return text->GetText();
        }
        return {};
    }

    static std::vector<std::string> QuestionLines(WindowId id)
    {
        // Keeps the line breaks that Question loses, so a test can tell a prompt with the identity
        // line from one without it.
        std::vector<std::string> lines;
        for (UIWindow* child : WindowMgr().GetWindow(id)->Children()) {
            if (auto* text = dynamic_cast<UIListBox*>(child)) {
                for (const ListLine& line : text->Lines())
                    lines.push_back(line.text);
            }
        }
        return lines;
    }

    void Answer(WindowId id, ButtonId button)
    {
        // Frames run before the click and after it, so a caller can check the sent packets and the
        // closed window straight away.
        Frames();
        ClickButton(*this, id, button);
        Frames();
    }

    static Packet TradeRequest(uint32_t characterId, int level)
    {
        return Packet(0x01f4).Text("Brin", 24).U32(characterId).U16(level);
    }
};

TEST_F(AcceptPrompts, ATradeRequestTellsWhoAsksAndOkAccepts)
{
    Receive(TradeRequest(12'345, 50));
    // The id is spelled with one letter for each digit: 12345 gives OHUTN, so 1 is O, 2 is H, 3 is
    // U, 4 is T and 5 is N.
    EXPECT_THAT(QuestionLines(WindowId::ExchangeAccept),
                ElementsAre("(Brin) would like to trade with you.", "PN : OHUTN     Lv.50"));

    // The prompt is still open from the first request, and the new one replaces its lines instead
    // of adding to them. 100200 gives ORRHRR, where 0 is R.
    Receive(Packet(0x01f4).Text("Corin", 24).U32(100'200).U16(7));
    EXPECT_THAT(QuestionLines(WindowId::ExchangeAccept),
                ElementsAre("(Corin) would like to trade with you.", "PN : ORRHRR     Lv.7"));
    EXPECT_EQ(Mode().m_trade.partnerName, "Corin");

    // A tenth digit has no letter; the nine below it are still written.
    Receive(Packet(0x01f4).Text("Dara", 24).U32(1'234'567'890).U16(50));
    EXPECT_THAT(QuestionLines(WindowId::ExchangeAccept),
                ElementsAre("(Dara) would like to trade with you.", "PN : UTNASEWR     Lv.50"));

    Frames(2);
    Screenshot("/tmp/tradeprompt.png");
    Answer(WindowId::ExchangeAccept, ButtonId::Ok);
    // The answer byte is 3 for accepting and 4 for refusing, unlike the 1 and 0 of the party
    // prompt.
    EXPECT_TRUE(WasSent(Packet(0x00e6).U8(3)));
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ExchangeAccept));
}

TEST_F(AcceptPrompts, ATradePromptPlacedPartlyOffTheScreenOpensAtItsDefault)
{
    // The right edge would be at 900 + 280 = 1180, past the screen. The saved place is then
    // dropped as a whole: y becomes 200 too, although 40 alone would have fitted. The size stays
    // as it was.
    WindowMgr().m_layout[LayoutId::ExchangeAccept].rect = {900, 40, 280, 120};
    Receive(TradeRequest(12'345, 50));
    EXPECT_EQ(WindowMgr().GetWindow(WindowId::ExchangeAccept)->Bounds(), (Rect{200, 200, 280, 120}));
}

TEST_F(AcceptPrompts, OnlyALevelFromOneToNinetyNineAndAKnownCharacterShowTheIdentityLine)
{
    // Each pair breaks one condition and keeps the other: levels 0 and 100 lie just outside the
    // range, id 0 names nobody, and 3,000,000,000 is above the signed 32-bit limit of
    // 2,147,483,647. The question itself is still asked, so one line remains.
    for (const auto& [characterId, level] : {std::pair{12'345u, 0}, {12'345u, 100}, {0u, 50}, {3'000'000'000u, 50}}) {
        Receive(TradeRequest(characterId, level));
        EXPECT_EQ(QuestionLines(WindowId::ExchangeAccept).size(), 1u) << characterId << " " << level;
    }
    // This request carries a name alone, with neither id nor level, so there is nothing to build
    // an identity line from.
    Receive(Packet(0x00e5).Text("Brin", 24));
    EXPECT_EQ(Question(WindowId::ExchangeAccept), "(Brin) would like to trade with you.");
    Answer(WindowId::ExchangeAccept, ButtonId::Cancel);
    EXPECT_TRUE(WasSent(Packet(0x00e6).U8(4)));
}

// One request with the text it must show and the packet each button must send. An empty refused
// means that Cancel sends nothing, just as an empty accepted does for OK.
struct PromptCase {
    WindowId id;
    Packet request;
    std::string question;
    std::optional<Packet> accepted; // none: OK sends nothing
    std::optional<Packet> refused;
};

TEST_F(AcceptPrompts, EachRequestIsAnsweredWithItsOwnPacket)
{
    const std::string name = "Brin";
    // Where both buttons answer, the two packets differ in the last field alone, 1 or 0, but its
    // width varies: one byte for the party, four for the guild. The star place sends back the byte
    // it was asked with, 1 or 10, which also picks the wording.
    const PromptCase cases[] = {
        {WindowId::JoinPartyAccept, Packet(0x02c6).U32(77).Text("Millers", 24),
         "(Millers) invites you to join the party.", Packet(0x02c7).U32(77).U8(1), Packet(0x02c7).U32(77).U8(0)},
        {WindowId::JoinGuildAccept, Packet(0x016a).U32(88).Text("Wheel", 24), "(Wheel) invites you to join the guild.",
         Packet(0x016b).U32(88).U32(1), Packet(0x016b).U32(88).U32(0)},
        {WindowId::AllyGuildAccept, Packet(0x0171).U32(99).Text("Hearth", 24),
         "(Hearth) asks your guild for an alliance.", Packet(0x0172).U32(99).U32(1), Packet(0x0172).U32(99).U32(0)},
        {WindowId::CoupleAccept, Packet(0x01e2).U32(kAccountId).U32(kCharacterId).Text(name, 24),
         "(Brin) asks for your hand in marriage.", Packet(0x01e3).U32(kAccountId).U32(kCharacterId).U32(1),
         Packet(0x01e3).U32(kAccountId).U32(kCharacterId).U32(0)},
        {WindowId::JoinFriendAccept, Packet(0x0207).U32(kAccountId).U32(kCharacterId).Text(name, 24),
         "Brin would like to be your friend.", Packet(0x0208).U32(kAccountId).U32(kCharacterId).U32(1),
         Packet(0x0208).U32(kAccountId).U32(kCharacterId).U32(0)},
        {WindowId::StarPlaceAccept, Packet(0x0253).U8(1), "Make this place your star place?", Packet(0x0254).U8(1),
         std::nullopt},
        {WindowId::StarPlaceAccept, Packet(0x0253).U8(10), "Make this place your star place for good?",
         Packet(0x0254).U8(10), std::nullopt},
        {WindowId::BabyAccept, Packet(0x01f6).U32(kAccountId).U32(kCharacterId).Text(name, 24),
         "(Brin) would like to adopt you.", std::nullopt, Packet(0x01f7).U32(kAccountId).U32(kCharacterId).U32(0)},
    };
    for (const PromptCase& prompt : cases) {
        for (const bool accepts : {true, false}) {
            // Cleared in each round, because the check that nothing was sent looks at all the
            // packets recorded so far.
            ClearRecords();
            Receive(prompt.request);
            ASSERT_TRUE(WindowMgr().IsOpen(prompt.id)) << static_cast<int>(prompt.id);
            EXPECT_EQ(Question(prompt.id), prompt.question);
            Answer(prompt.id, accepts ? ButtonId::Ok : ButtonId::Cancel);
            EXPECT_FALSE(WindowMgr().IsOpen(prompt.id));
            const std::optional<Packet>& answer = accepts ? prompt.accepted : prompt.refused;
            if (answer)
                EXPECT_TRUE(WasSent(*answer)) << prompt.question << " " << accepts;
            else
                EXPECT_THAT(SentIds(), IsEmpty()) << prompt.question << " " << accepts;
            // OK on the adoption prompt opens the second question. It is removed here so that it
            // cannot stay open into the next round.
            WindowMgr().DeleteWindow(WindowId::BabyConfirm);
            Frames();
        }
    }
}

TEST_F(AcceptPrompts, AnAdoptionIsAcceptedOnlyAtTheSecondQuestion)
{
    Receive(Packet(0x01f6).U32(kAccountId).U32(kCharacterId).Text("Brin", 24));
    // The first OK sends nothing, and the ids of the request pass on to the second prompt, whose
    // answer below must carry them.
    Answer(WindowId::BabyAccept, ButtonId::Ok);
    EXPECT_THAT(SentIds(), IsEmpty());
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::BabyConfirm));
    EXPECT_EQ(Question(WindowId::BabyConfirm), "Once adopted you cannot undo it. Are you sure?");
    Answer(WindowId::BabyConfirm, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x01f7).U32(kAccountId).U32(kCharacterId).U32(1)));
}

TEST_F(AcceptPrompts, EnterAccepts)
{
    Receive(Packet(0x02c6).U32(77).Text("Millers", 24));
    Frames();
    Press(Key::Return);
    EXPECT_TRUE(WasSent(Packet(0x02c7).U32(77).U8(1)));
}

TEST_F(AcceptPrompts, TheMerchantAsksBuyOrSellAndTheWindowWaitsHidden)
{
    SpawnNpc(kNpcId, kStart + Point{2, 0});
    Receive(Packet(0x00c4).U32(kNpcId));
    EXPECT_EQ(Question(WindowId::ChooseSellBuy), "Do you want to buy or to sell?");
    Frames(2);
    Screenshot("/tmp/buysell.png");
    // Selling is sent as 1 and buying as 0. The window is then hidden, not deleted, so code that
    // asks whether it is open still gets yes.
    Answer(WindowId::ChooseSellBuy, ButtonId::Sell);
    EXPECT_TRUE(WasSent(Packet(0x00c5).U32(kNpcId).U8(1)));
    ASSERT_TRUE(WindowMgr().IsOpen(WindowId::ChooseSellBuy));
    EXPECT_FALSE(WindowMgr().GetWindow(WindowId::ChooseSellBuy)->GetShow());

    // The same request brings the hidden window back into use, and Return picks buying.
    Receive(Packet(0x00c4).U32(kNpcId));
    Frames();
    Press(Key::Return);
    EXPECT_TRUE(WasSent(Packet(0x00c5).U32(kNpcId).U8(0)));

    Receive(Packet(0x00c4).U32(kNpcId));
    // Cancel, unlike the other two answers, really closes the window, and it ends the talk with
    // the npc as well.
    Answer(WindowId::ChooseSellBuy, ButtonId::Cancel);
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ChooseSellBuy));
    EXPECT_FALSE(Mode().m_isNpcTalking);
}

TEST_F(AcceptPrompts, ASavedBuyOrSellQuestionTakesUpTheDialogOnlyWhenWhole)
{
    UIWindow& prompt = *WindowMgr().MakeWindow(WindowId::ChooseSellBuy);
    const Bytes cut = ChunkWriter().Mark(20850).Take();
    prompt.SendMsg(nullptr, WindowMsg::RestoreState, &cut);
    EXPECT_FALSE(Mode().m_isNpcTalking);

    // The saved state holds no values, just the two marks. Finding both is what sets
    // m_isNpcTalking on restore; the opening mark alone did not.
    const Bytes whole = prompt.GetSaveData();
    EXPECT_EQ(whole, ChunkWriter().Mark(20850).Mark(20851).Take());
    prompt.SendMsg(nullptr, WindowMsg::RestoreState, &whole);
    EXPECT_TRUE(Mode().m_isNpcTalking);
}

TEST_F(AcceptPrompts, AcceptingClosesTheWindowsThatTheAnswerEnds)
{
    for (const WindowId open : {WindowId::ItemExchangeSource, WindowId::ItemExchangeList, WindowId::GuildTip,
                                WindowId::CreateGuild, WindowId::GuildHelper})
        WindowMgr().MakeWindow(open);
    // The sell list needs an entry beforehand, otherwise finding it empty after the answer would
    // prove nothing.
    ITEM_INFO offered;
    offered.m_itemIndex = 4;
    offered.m_count = 2;
    Session().m_items.sell.Append(offered);
    WindowMgr().MakeAndSend(WindowId::MixAccept, WindowMsg::SetAdoptionRequest);
    EXPECT_EQ(Question(WindowId::MixAccept), "Exchange these items?");
    Answer(WindowId::MixAccept, ButtonId::Ok);
    EXPECT_THAT(SentIds(), testing::Contains(0x0281));
    EXPECT_TRUE(Session().m_items.sell.IsEmpty());
    EXPECT_FALSE(WindowMgr().IsOpen(WindowId::ItemExchangeSource) || WindowMgr().IsOpen(WindowId::ItemExchangeList));
    // Each prompt closes its own group: the exchange leaves the guild windows open, and the guild
    // answer below closes those three.
    EXPECT_TRUE(WindowMgr().IsOpen(WindowId::GuildTip));

    Receive(Packet(0x016a).U32(88).Text("Wheel", 24));
    Answer(WindowId::JoinGuildAccept, ButtonId::Ok);
    for (const WindowId closed : {WindowId::GuildTip, WindowId::CreateGuild, WindowId::GuildHelper})
        EXPECT_FALSE(WindowMgr().IsOpen(closed)) << static_cast<int>(closed);
}

TEST_F(AcceptPrompts, ABindingItemIsWornOnlyAfterOk)
{
    UIWindow& prompt = *WindowMgr().MakeWindow(WindowId::WearConfirm);
    // The index is sent in 16 bits, so 0x10005 (65541) goes out as 65541 - 65536 = 5, while the
    // second value travels in 32 bits.
    prompt.SendMsg(nullptr, WindowMsg::SetWearRequest, 0x1'0005, 0x20);
    EXPECT_EQ(Question(WindowId::WearConfirm), "This item will be bound to you once worn. Wear it?");
    Answer(WindowId::WearConfirm, ButtonId::Ok);
    EXPECT_TRUE(WasSent(Packet(0x0998).U16(5).U32(0x20)));
}

TEST_F(AcceptPrompts, SavedPromptsComeBackWithTheirNamesAndLongNamesAreCut)
{
    Receive(Packet(0x0207).U32(kAccountId).U32(kCharacterId).Text("Brin", 24));
    UIWindow& friendly = *WindowMgr().GetWindow(WindowId::JoinFriendAccept);
    const Bytes state = friendly.GetSaveData();
    // Another name is set between saving and restoring. Without it the check would pass even if
    // the restore did nothing.
    friendly.SendMsg(nullptr, WindowMsg::SetFriendRequest, 0, 0, "Someone");
    friendly.SendMsg(nullptr, WindowMsg::RestoreState, &state);
    EXPECT_EQ(Question(WindowId::JoinFriendAccept), "Brin would like to be your friend.");

    UIWindow& trade = *WindowMgr().MakeWindow(WindowId::ExchangeAccept);
    const Bytes longName = ChunkWriter().Mark(21650).Text(21652, std::string(400, 'x')).Mark(21651).Take();
    trade.SendMsg(nullptr, WindowMsg::RestoreState, &longName);
    EXPECT_EQ(Mode().m_trade.partnerName, std::string(259, 'x'));

    UIWindow& star = *WindowMgr().MakeWindow(WindowId::StarPlaceAccept);
    // The chunk has 4 bytes but just the first, 10, is used. Saving again writes a single byte, so
    // the section shrinks from 22 to 19 bytes.
    const Bytes tenth = ChunkWriter().Mark(21700).Chunk(21702, Bytes{10, 1, 2, 3}).Mark(21701).Take();
    star.SendMsg(nullptr, WindowMsg::RestoreState, &tenth);
    EXPECT_EQ(Question(WindowId::StarPlaceAccept), "Make this place your star place for good?");
    EXPECT_EQ(star.GetSaveData(), ChunkWriter().Mark(21700).U8(21702, 10).Mark(21701).Take());
}

} // namespace
