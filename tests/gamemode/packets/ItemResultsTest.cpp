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
        if (id == 0x0289)
            Receive(Packet(id).U32(700).U32(30).U16(result));
        else
            Receive(Packet(id).U16(0).U16(0).U16(result).U32(700).U32(30));
        EXPECT_EQ(ChatTexts(), Line(message)) << fmt::format("0x{:04x} result {}", id, result);
    }
    EXPECT_EQ(std::pair(Session().m_account.cashPoints, Session().m_account.otherPoints), std::pair(700, 30));
}

TEST_F(InGame, ATimedSaleIsAnnouncedOnlyForAnItemOnSale)
{
    SettingsKey(kCashShopSettings).SetInt("CASH_CATEGORY", 0);
    Receive(Packet(0x09b2).U16(kApple).U32(60));
    EXPECT_THAT(m_chatLines, IsEmpty());
    EXPECT_EQ(SettingsKey(kCashShopSettings).GetInt("CASH_CATEGORY"), kSaleTab) << "the shop opens on the sale";

    Receive(Packet(0x08ca).U16(1).U16(kSaleTab).U16(kApple).U32(100));
    Receive(Packet(0x009a).TerminatedText("Market day"));
    ClearRecords();
    const std::string name = Session().FindCashShopItem(kSaleTab, kApple)->GetExtraText();
    Receive(Packet(0x09b2).U16(kApple).U32(60));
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
        Receive(Packet(0x018f).U16(kind).U16(kApple));
        EXPECT_TRUE(Player().HasEffect(effect)) << kind;
    }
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

    Receive(Packet(0x02bb).U16(kArmour).U32(kStrangerId));
    Receive(Packet(0x02bb).U16(0).U32(kMemberId));
    Receive(Packet(0x02bb).U16(kWeapon).U32(kPlayerId)); // nothing is worn there
    EXPECT_THAT(m_chatLines, IsEmpty());

    Receive(Packet(0x02bb).U16(kArmour).U32(kMemberId));
    Receive(Packet(0x02bb).U16(kWeapon).U32(kMemberId));
    EXPECT_THAT(m_chatLines, ElementsAre(ChatLine{FormatMsg(1303, "Orrin"), kChatRed, ChatKind::EquipmentDamage},
                                         ChatLine{FormatMsg(1302, "Orrin"), kChatRed, ChatKind::EquipmentDamage}));
}
