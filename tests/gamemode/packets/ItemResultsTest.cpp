// What the server says of purchases, sales, crafted and damaged items.
#include "actor/CGameActor.h"
#include "effect/EffectId.h"
#include "gamemode/packets/ItemRecords.h"
#include "platform/SettingsStore.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/InGame.h"
#include "ui/controls/UIBalloonText.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Checks what the player sees and hears of after purchases, timed sales, crafting, damaged
// equipment, store searches and the memorial dungeon. Packets go in through Receive, and the
// results are read from the chat, the session, the settings, the player's effects and the messages
// sent to windows. Several tests depend on the order of their packets: a sale is announced once
// its item is known, and a search page adds to the page before it.
constexpr int kSaleTab = 8;
constexpr int kApple = 512;

// Empty when nothing was said.
std::vector<std::string> Line(int message)
{
    return message == 0 ? std::vector<std::string>{} : std::vector{GetMsgString(message)};
}

} // namespace

TEST_F(InGame, ACashPurchaseSaysHowItWent)
{
    const struct {
        uint16_t id;
        int result;
        int message; // 0 for none
    } cases[] = {
        {0x0289, 0, 54}, {0x0289, 3, 56},   {0x0289, 8, 1814},  {0x0289, 9, 1572}, {0x0289, 10, 0},
        {0x0849, 0, 0},  {0x0849, 8, 1814}, {0x0849, 10, 1945}, {0x0849, 13, 57},  {0x0849, 1, 57},
    };
    for (const auto& [id, result, message] : cases) {
        ClearRecords();
        // The two packets carry the same facts in another order: 0x0289 has both balances before
        // the result, 0x0849 has two words and the result before them.
        if (id == 0x0289)
            Receive(Packet(id).U32(700).U32(30).U16(result));
        else
            Receive(Packet(id).U16(0).U16(0).U16(result).U32(700).U32(30));
        EXPECT_EQ(ChatTexts(), Line(message)) << fmt::format("0x{:04x} result {}", id, result);
    }
    // Refused purchases carry the balances as well, and those of the last row, a refusal, are what
    // the session must hold.
    EXPECT_EQ(std::pair(Session().m_account.cashPoints, Session().m_account.otherPoints), std::pair(700, 30));
}

TEST_F(InGame, ATimedSaleIsAnnouncedOnlyForAnItemOnSale)
{
    SettingsKey(kCashShopSettings).SetInt("CASH_CATEGORY", 0);
    // The item is not yet known to the cash shop, so there is no name to announce, but the saved
    // category still moves from 0 to 8.
    Receive(Packet(0x09b2).U16(kApple).U32(60));
    EXPECT_THAT(m_chatLines, IsEmpty());
    EXPECT_EQ(SettingsKey(kCashShopSettings).GetInt("CASH_CATEGORY"), kSaleTab) << "the shop opens on the sale";

    Receive(Packet(0x08ca).U16(1).U16(kSaleTab).U16(kApple).U32(100));
    // A broadcast comes first and takes a balloon, so that the place of the sale's balloon beneath
    // it can be checked.
    Receive(Packet(0x009a).TerminatedText("Market day"));
    ClearRecords();
    const std::string name = Session().FindCashShopItem(kSaleTab, kApple)->GetExtraText();
    Receive(Packet(0x09b2).U16(kApple).U32(60));
    // The sale marks the item's count as -1; the packet after this one ends the sale and adds the
    // second line.
    EXPECT_EQ(Session().FindCashShopItem(kSaleTab, kApple)->m_count, -1);
    Receive(Packet(0x09b3).U16(kApple));
    EXPECT_EQ(ChatTexts(), (std::vector{FormatMsg(2525, name), FormatMsg(2526, name)}));
    const Balloons& balloons = Mode().m_balloons;
    ASSERT_TRUE(balloons.notice.window && balloons.notice2.window);
    EXPECT_EQ(balloons.notice.window->Bounds().y, balloons.notice2.window->Bounds().Bottom() + 17)
        << "below the broadcast";
}

TEST_F(InGame, EachKindOfCraftShowsItsEffectOnThePlayer)
{
    using enum EffectId;
    for (const auto& [kind, effect] : {std::pair{0, RefineSuccess}, {3, BrewFailed}, {7, TransmuteFailed}}) {
        Receive(Packet(0x018f).U16(kind).U16(kApple));
        // The packet is repeated so that a second result of the same kind arrives while the first
        // effect may still be running.
        Receive(Packet(0x018f).U16(kind).U16(kApple));
        EXPECT_TRUE(Player().HasEffect(effect)) << kind;
    }
    // Kind 8 is outside the kinds with an effect and must not turn into one of the rune effects.
    Receive(Packet(0x018f).U16(8).U16(kApple));
    EXPECT_FALSE(Player().HasEffect(RuneSuccess) || Player().HasEffect(RuneFailed));
}

TEST_F(InGame, DamagedEquipmentIsToldOfThePlayerAndOfPartyMembersOnly)
{
    constexpr uint32_t kMemberId = kOtherPlayerId, kStrangerId = kOtherPlayerId + 1;
    constexpr int kWeapon = 2, kArmour = 16;
    MEMBER_INFO member;
    member.m_isValid = true;
    member.m_aid = kMemberId;
    member.m_characterName = "Orrin";
    Session().AddPartyMember(member);

    // Three packets that must stay silent: a player outside the party, a party member with no
    // place named, and the player's own hand with nothing in it.
    Receive(Packet(0x02bb).U16(kArmour).U32(kStrangerId));
    Receive(Packet(0x02bb).U16(0).U32(kMemberId));
    Receive(Packet(0x02bb).U16(kWeapon).U32(kPlayerId)); // nothing is worn there
    EXPECT_THAT(m_chatLines, IsEmpty());

    // The place picks the message: 16 gives 1303 and 2 gives 1302, both with the member's name
    // from the party list.
    Receive(Packet(0x02bb).U16(kArmour).U32(kMemberId));
    Receive(Packet(0x02bb).U16(kWeapon).U32(kMemberId));
    EXPECT_THAT(m_chatLines, ElementsAre(ChatLine{FormatMsg(1303, "Orrin"), kChatRed, ChatKind::EquipmentDamage},
                                         ChatLine{FormatMsg(1302, "Orrin"), kChatRed, ChatKind::EquipmentDamage}));
}

TEST_F(InGame, StoreSearchResultsGrowUntilAFirstPageComes)
{
    const auto page = [](bool isFirst, std::initializer_list<std::string_view> shops) {
        Packet packet(0x0836);
        // The first byte says whether the page starts a new list, and the third is the number of
        // searches left, which the last check reads as 4.
        packet.U8(isFirst).U8(1).U8(4);
        for (std::string_view shop : shops)
            packet.U32(1).U32(2).Text(shop, 80).U16(kApple).U8(0).U32(500).U16(3).U8(0).Zeros(8);
        return packet;
    };
    Receive(page(true, {"Ada's"}));
    Receive(page(false, {"Bo's", "Cy's"}));
    // This refers to the session's own list, so the check after the next page sees the change
    // without fetching it again.
    std::vector<StoreSearchResult>& results = Session().m_storeSearch.results;
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[2].item.m_isIdentified);
    // The list held 1 + 2 = 3 shops; a page marked as first drops them and leaves its own one.
    Receive(page(true, {"Di's"}));
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(Session().m_storeSearch.searchesLeft, 4);
}

TEST_F(InGame, AMemorialDungeonWindowIsToldOnlyOfNews)
{
    const auto state = [](uint32_t deadline) { return Packet(0x02cd).Text("Cave", 61).U32(3600).U32(deadline); };
    Receive(Packet(0x02cb).Text("Cave", 61).U16(2));
    EXPECT_EQ(Session().m_dungeon.queueRank, 2);
    Receive(state(0));
    Receive(state(0));
    // The queue packet and the first state refresh the window once each, which makes 2, and the
    // repeated state adds nothing. Both states with a deadline count, though they are equal, which
    // gives the 4 checked at the end.
    EXPECT_EQ(MessagesTo(WindowId::MemorialDungeon, WindowMsg::Refresh).size(), 2u) << "the second said nothing new";
    Receive(state(900));
    Receive(state(900));
    EXPECT_EQ(Session().m_dungeon.phase, DungeonPhase::Ready);
    EXPECT_EQ(MessagesTo(WindowId::MemorialDungeon, WindowMsg::Refresh).size(), 4u) << "a time to enter is always new";
}
