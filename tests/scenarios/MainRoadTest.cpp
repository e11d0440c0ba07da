// A first visit: talk to the guide, go to the field, win a fight and keep the prize; buy a sword and wear it; lose a
// fight and rise again in town.
#include "actor/CGameActor.h"
#include "actor/CItem.h"
#include "gamemode/CGameMode.h"
#include "session/CSession.h"
#include "session/ChatCommands.h"
#include "support/Online.h"
#include "support/WindowPlay.h"
#include "ui/controls/UIChatHisBox.h"
#include "ui/framework/ButtonId.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/game/chat/UINewChatWnd.h"
#include "ui/item/UIItemBaseWnd.h"
#include "world/CWorld.h"
#include "world/Scene.h"

namespace {

// Plays a first visit through the client and checks that session, actor and windows agree with the
// sample server about items, weight, SP and HP. Requests go out as clicks or as game messages, and
// the tests then wait for the state that the server's answer brings. Amounts are compared with a
// value read just before the step, so what the character carries at the start does not matter.
// Constants marked as the server's repeat its data and must change with it. BodyOf gives the click
// point, 12 above the object's screen position.
Point BodyOf(const CRenderObject& object)
{
    return object.m_screenPos - Point{0, 12};
}

using testing::Contains;

// Reads the newest line of the first history, or an empty string when it has none; the chat window
// must be open.
std::string LastChatLine()
{
    const UIChatHisBox& all = *WindowMgr().GetWindow<UINewChatWnd>(WindowId::Chat)->History(0);
    return all.LineCount() > 0 ? std::string(all.LineText(all.LineCount() - 1)) : "";
}

TEST_F(Online, AVisitorTalksFightsAndPicksUpTheDropAndDropsIt)
{
    constexpr int kTonicIndex = 2, kTonicWeight = 5; // the server's
    EnterWorld();
    SubmitChatLine("Hello");
    Until([] { return CurrentPlayerActor()->m_overhead.balloonWnd.Get() != nullptr; });

    Click(BodyOf(*FindActor(sample::kGuideId)));
    UntilOpen(WindowId::SayDialog);
    Play(400);
    ClickButton(*this, WindowId::SayDialog, ButtonId::Next);
    UntilOpen(WindowId::Choose);
    Play(400);
    // Return takes the entry the list opens on, and that one leads to the field.
    Press(Key::Return);
    Until([] { return FindActor(sample::kFirstMonsterId) != nullptr; });
    EXPECT_EQ(Session().m_map.name, sample::kField);

    const Point lair = sample::kFieldMonsterSpots[0];
    // The goal is beside the lair, three cells along and one across, near enough to click the
    // monster.
    SendToGame(GameMsg::RequestMove, lair.x + 3, lair.y + 1);
    Play(2500);
    // With this set, the one click below carries the fight on until something drops; the lost
    // fight further down does not set it and counts on a single blow.
    Session().m_options.noCtrl = true;
    Click(BodyOf(*FindActor(sample::kFirstMonsterId)));
    Until([] { return !GameMode()->World().Items().empty(); });
    Play(1500);
    const int weight = Session().m_status.weight;
    Click(GameMode()->World().Items().front()->m_screenPos - Point{0, 4});
    Until([] { return Session().FindInventoryItemById(501).m_count == 1; });
    // Waited for after the count, so the two may arrive separately.
    Until([&] { return Session().m_status.weight == weight + kTonicWeight; });

    // Keeps the drop from following the pick-up faster than item requests may follow each other.
    Play(RequestTimes::kItemGapMs);
    SendToGame(GameMsg::DropItem, kTonicIndex, 1);
    Until([] { return Session().FindInventoryItemById(501).m_count == 0; });
    // The weight is back where it began and the tonic lies on the ground as the one item there.
    Until([&] { return Session().m_status.weight == weight && GameMode()->World().Items().size() == 1; });
}

TEST_F(Online, TheGuidesSwordWeighsAndStrikesHarderWhenWorn)
{
    constexpr int kSwordIndex = 62, kSwordItem = 1101, kSwordWeight = 60, kRightHandSlot = 1; // the server's
    EnterWorld();
    const int weight = Session().m_status.weight;
    auto [goods, picks] = OpenGuideShop();
    // The drag starts 64 lower in the goods than the height it ends at, so it takes a line further
    // down; the gain of 60 in weight confirms that the sword was bought.
    Drag(goods.GetGlobalCoor({56, 33 + 64}), picks.GetGlobalCoor({56, 33}));
    ClickButton(*this, picks, ButtonId::Ok);
    Until([&] { return Session().m_status.weight == weight + kSwordWeight; });

    WindowMgr().MakeWindow(WindowId::Status);
    EXPECT_THAT(TextsOf(WindowId::Status), Contains("20 + 0"));
    SendToGame(GameMsg::WearEquip, kSwordIndex, Session().GetInventoryItem(kSwordIndex).m_location);
    Until([] { return CurrentPlayerActor()->GetWeapon() == kSwordItem; });
    // The wait ends as soon as the actor holds the sword; the status window gets some frames to
    // show the new figure before it is read.
    Frames();
    EXPECT_THAT(TextsOf(WindowId::Status), Contains("20 + 25")) << "as the shop's comparison promised";
    EXPECT_EQ(Session().m_status.weight, weight + kSwordWeight) << "what is worn is still carried";

    SendToGame(GameMsg::Restart, 1); // to the characters, and back
    UntilOpen(WindowId::SelectChar);
    PlayCharacter();
    // After the new entry the worn slot, the actor's look and the weight are each checked, since
    // one could be restored without the others.
    EXPECT_EQ(Session().GetEquipItem(kRightHandSlot).GetItemId(), kSwordItem);
    EXPECT_EQ(CurrentPlayerActor()->GetWeapon(), kSwordItem);
    EXPECT_EQ(Session().m_status.weight, weight + kSwordWeight);

    WindowMgr().MakeWindow(WindowId::Status);
    Play(RequestTimes::kItemGapMs);
    // Taking off names the slot, 1, where wearing named the bag index, 62.
    SendToGame(GameMsg::TakeOffEquip, kRightHandSlot, false);
    Until([] { return CurrentPlayerActor()->GetWeapon() == 0; });
    Frames();
    EXPECT_THAT(TextsOf(WindowId::Status), Contains("20 + 0"));
}

TEST_F(Online, TheBandageCostsSpAndHealsAndSoDoesATonic)
{
    constexpr int kBandage = 142, kCost = 3, kHealed = 5, kTonicIndex = 2, kTonicHeals = 45; // the server's
    EnterWorld();
    // Leaves room for the healing to show: 100 becomes 105 with the bandage and 150 with the
    // tonic.
    sample::SetHp(ServerSide(), 100);
    Until([] { return Session().m_status.hp == 100; });
    const int sp = Session().m_status.sp;
    SendToGame(GameMsg::UseSkill, kBandage, Session().m_account.aid, 1);
    Until([&] { return Session().m_status.sp == sp - kCost && Session().m_status.hp == 100 + kHealed; });

    // Written straight into the server's character, one short of the cost, so that the server has
    // to refuse the skill.
    ServerSide().m_character->sp = kCost - 1;
    SendToGame(GameMsg::UseSkill, kBandage, Session().m_account.aid, 1);
    Until([] { return LastChatLine() == "Not enough SP."; });
    // The refused skill took nothing: the 2 points are still there.
    EXPECT_EQ(ServerSide().m_character->sp, kCost - 1);

    sample::PutInBag(ServerSide(), kTonicIndex, {.itemId = 501, .count = 1});
    Until([] { return Session().GetInventoryItem(kTonicIndex).m_count == 1; });
    SendToGame(GameMsg::UseItem, kTonicIndex);
    Until([] { return Session().m_status.hp == 100 + kHealed + kTonicHeals; });
}

TEST_F(Online, AStruckMonsterStrikesBackUntilThePlayerFallsAndHeRisesInTown)
{
    constexpr int kMonsterDamage = 6; // the server's
    // Enough for two strikes: 10 falls to 4, which the test sees on the way, and the second strike
    // takes the rest.
    constexpr int kHp = kMonsterDamage + 4;
    EnterWorld();
    AskGuide(1);
    Until([] { return FindActor(sample::kFirstMonsterId) != nullptr; });
    const Point lair = sample::kFieldMonsterSpots[0];
    SendToGame(GameMsg::RequestMove, lair.x + 3, lair.y + 1);
    Play(2500);
    sample::SetHp(ServerSide(), kHp);
    Click(BodyOf(*FindActor(sample::kFirstMonsterId))); // one blow
    Until([] { return FindActor(sample::kFirstMonsterId)->m_overhead.hpGaugeWnd.Get() != nullptr; });
    Until([] { return Session().m_status.hp == kHp - kMonsterDamage; });
    Until([] { return GameMode()->m_isPlayerDead; });
    // The last strike of 6 meets 4 points, and the result stops at 0 instead of going to -2.
    EXPECT_EQ(Session().m_status.hp, 0);
    UntilOpen(WindowId::EscOption);

    WhenBox(*this, ButtonId::Yes, "Return to your save point?");
    ClickButton(*this, WindowId::EscOption, ButtonId{335});
    // Both are needed, since the player has to be in town and no longer dead before his state is
    // checked.
    Until([] { return Session().m_map.name == sample::kTown && !GameMode()->m_isPlayerDead; });
    Until([] { return Session().m_status.hp == Session().m_status.maxHp; });
    EXPECT_NE(CurrentPlayerActor()->m_state, ActorState::Dead);
}

} // namespace
