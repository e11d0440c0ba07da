// What shows on or over an actor: emotions, signs, texts, gauges, numbers and one-off effects.
#include "effect/EffectId.h"
#include "gamemode/packets/ActorPackets.h"
#include "gamemode/packets/Answers.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

using enum EffectId;

constexpr size_t kTitleSize = 80;

// The commonest packet: an actor's id, and a message for it.
template <class... Args> void TellOther(CGameMode& mode, uint32_t id, ActorMsg msg, const Args&... args)
{
    // An id that FindActor does not know is dropped silently, since packets may name actors that
    // are out of sight.
    if (CGameActor* actor = mode.FindActor(id))
        actor->SendMsg(nullptr, msg, args...);
}

// Like TellOther, but the lookup also answers for the player, for packets that may name the
// player's own id.
template <class... Args> void TellAnybody(CGameMode& mode, uint32_t id, ActorMsg msg, const Args&... args)
{
    if (CGameActor* actor = mode.FindActorOrPlayer(id))
        actor->SendMsg(nullptr, msg, args...);
}

void Zc_Emotion(CGameMode& mode, const PacketView& packet)
{
    if (!Session().IsBlockedId(packet.U32(2)))
        TellAnybody(mode, packet.U32(2), ActorMsg::ShowEmotion, packet.U8(6));
}

void Zc_ShopTitle(CGameMode& mode, const PacketView& packet)
{
    // Two packets share this handler and differ only in the message; an id other than 0x0131
    // counts as a buying store.
    const ActorMsg msg = GetPacketId(packet) == 0x0131 ? ActorMsg::ShowShopTitle : ActorMsg::ShowBuyingStoreTitle;
    TellOther(mode, packet.U32(2), msg, packet.Text(6, kTitleSize));
}

void Zc_ShopTitleRemove(CGameMode& mode, const PacketView& packet)
{
    TellOther(mode, packet.U32(2),
              GetPacketId(packet) == 0x0132 ? ActorMsg::RemoveShopTitle : ActorMsg::RemoveBuyingStoreTitle);
}

void Zc_ActorFont(CGameMode& mode, const PacketView& packet)
{
    // The player's own value is kept in the session and is one byte wide; another actor's is kept
    // on the actor and is two.
    if (IsPlayerId(packet.U32(2)))
        Session().m_player.enterByte = packet.U8(6);
    else if (CGameActor* actor = mode.FindActor(packet.U32(2)))
        actor->m_font = packet.U16(6);
}

// The team on a battlefield. The other side is marked.
void Zc_ActorGroupMark(CGameMode& mode, const PacketView& packet)
{
    const int team = packet.U8(30);
    if (IsPlayerId(packet.U32(2))) {
        Session().m_player.team = team;
    } else if (CGameActor* actor = mode.FindActor(packet.U32(2))) {
        actor->m_team = team;
        // For an actor on the player's own side the mark goes away. Its handle is emptied before
        // the window is posted for deletion, so the actor no longer leads to a dying window and a
        // repeated packet finds nothing to remove.
        if (team != Session().m_player.team)
            mode.MakeWordDisplayWnd(*actor);
        else if (UIWindow* mark = std::exchange(actor->m_overhead.wordWnd, {}).Get())
            WindowMgr().PostDeleteWnd(mark);
    }
}

void Zc_MvpMark(CGameMode& mode, const PacketView& packet)
{
    TellAnybody(mode, packet.U32(2), ActorMsg::ShowMvp);
}

void Zc_ActorGuildEmblem(CGameMode& mode, const PacketView& packet)
{
    if (CGameActor* actor = mode.FindActor(packet.U32(2)))
        actor->SetGuildInfo(packet.I32(6), packet.I16(10));
}

void Zc_ActorStateValue(CGameMode& mode, const PacketView& packet)
{
    constexpr int kManner = 4;
    CGameActor* actor = mode.FindActor(packet.U32(2));
    // The word at 6 tells which value follows; kinds other than this one are ignored.
    if (actor && packet.U16(6) == kManner)
        actor->SetStatePoint(packet.I32(8));
}

void Zc_GuildMemberMap(CGameMode& mode, const PacketView& packet)
{
    const uint32_t id = packet.U32(6);
    // The current map name is kept without its extension, while map names in packets carry one
    // ("name.gat"): compare both forms, or a member on this very map would never be tracked.
    const std::string& here = Session().m_map.name;
    const bool isHere = packet.Text(10, kMapNameSize) == here || MapNameAt(packet, 10) == here;
    // The mark goes even when the member has no actor in sight, so this does not wait for the
    // lookup below.
    if (!isHere)
        mode.SendMsg(GameMsg::DelGuildMark, id);
    if (CGameActor* actor = mode.FindActorOrPlayer(id))
        actor->SetTrackedOnMinimap(isHere);
}

void Zc_ActorDelay(CGameMode& mode, const PacketView& packet)
{
    // The session keeps the value whether or not the actor is found.
    Session().SetPairValue(packet.U32(2), packet.I32(6));
    if (CGameActor* actor = mode.FindActorOrPlayer(packet.U32(2)))
        actor->SetMotionEndTime(packet.I32(6));
}

void Zc_ActorSlide(CGameMode& mode, const PacketView& packet)
{
    TellAnybody(mode, packet.U32(2), ActorMsg::Dash, packet.I16(6), packet.I16(8));
}

// Texts

void Zc_ColorChat(CGameMode& mode, const PacketView& packet)
{
    constexpr size_t kLongestText = 255;
    // Tested first, so that a blocked speaker reaches neither the chat, nor the balloon, nor the
    // log.
    if (Session().IsBlockedId(packet.U32(4)))
        return;
    const std::string text = packet.Text(12, kLongestText);
    PrintChat(text, Bgr{packet.U32(8)});
    // Only the balloon needs the speaker in sight; the chat line and the log entry are made in any
    // case.
    TellOther(mode, packet.U32(4), ActorMsg::ShowBalloon, text, packet.U32(8));
    LogChatLine(mode, text);
}

void Zc_ActorText(CGameMode& mode, const PacketView& packet)
{
    constexpr size_t kTextOffset = 8;
    constexpr size_t kLongestText = 259;
    // A packet that ends with its fixed part carries no text and sends no message, not even an
    // empty one.
    if (packet.Size() > kTextOffset)
        TellAnybody(mode, packet.U32(4), ActorMsg::ShowBalloon, packet.Text(kTextOffset, kLongestText));
}

// Gauges

uint32_t ToMilliseconds(uint32_t seconds)
{
    // Widened before the multiplication: in 32 bits, 4294968 seconds would wrap round to 704
    // milliseconds. Saturate limits the product instead.
    return Saturate(int64_t{seconds} * 1000);
}

void Zc_ProgressBar(CGameMode& mode, const PacketView& packet)
{
    mode.Player()->SendMsg(nullptr, ActorMsg::ShowCastGauge, ToMilliseconds(packet.U32(6)));
    // MayActInWorld reads this flag. While it is set, talking to an NPC does not stop the player
    // from acting in the world, so a walk can break off the bar.
    Session().m_player.progressBarRunning = true;
}

void Zc_ActorProgressBar(CGameMode& mode, const PacketView& packet)
{
    // The seconds stand at 10 here, not at 6 as in the player's own packet.
    TellOther(mode, packet.U32(2), ActorMsg::ShowCastGauge, ToMilliseconds(packet.U32(10)));
}

void Zc_ProgressBarEnd(CGameMode& mode, const PacketView&)
{
    mode.Player()->SendMsg(nullptr, ActorMsg::RemoveCastGauge);
}

void Zc_CastCancel(CGameMode& mode, const PacketView& packet)
{
    // A cast shows more than its gauge, so both special effects are stopped along with it.
    for (ActorMsg msg : {ActorMsg::StopSpecialEffect1, ActorMsg::StopSpecialEffect2, ActorMsg::RemoveCastGauge})
        TellAnybody(mode, packet.U32(2), msg);
}

void ShowAllyHp(CGameMode& mode, uint32_t id, int hp, int maxHp)
{
    // The player's own companions get no gauge from these packets.
    if (!Session().IsMyCompanionId(id))
        TellOther(mode, id, ActorMsg::ShowHpGauge, hp, maxHp);
}

void Zc_ActorHp(CGameMode& mode, const PacketView& packet)
{
    ShowAllyHp(mode, packet.U32(2), packet.I32(6), packet.I32(10));
}

void Zc_ActorHp2(CGameMode& mode, const PacketView& packet)
{
    // The same as Zc_ActorHp with 16-bit values, which stand further back in the packet.
    ShowAllyHp(mode, packet.U32(2), packet.I16(30), packet.I16(32));
}

void Zc_PartyMemberHp(CGameMode& mode, const PacketView& packet)
{
    // 0x080e carries 32-bit HP and 0x0106 16-bit HP, so the offset of the maximum moves as well:
    // 10 against 8.
    const bool isWide = GetPacketId(packet) == 0x080e;
    const uint32_t id = packet.U32(2);
    // The two packets leave out different ids: the wide one any companion of the player, the
    // narrow one only the mercenary.
    if (isWide ? Session().IsMyCompanionId(id) : Session().IsMyMercenaryId(id))
        return;
    const int hp = isWide ? packet.I32(6) : packet.I16(6);
    const int maxHp = isWide ? packet.I32(10) : packet.I16(8);
    TellOther(mode, id, ActorMsg::ShowHpGauge, hp, maxHp);
    // The window is told even when the member has no actor in sight, since the gauge over the
    // actor and the list are independent.
    SendToWindow(WindowId::Messenger, WindowMsg::Command, ButtonId::PartyHp, id, hp, maxHp);
}

void Zc_MonsterHp(CGameMode& mode, const PacketView& packet)
{
    TellOther(mode, packet.U32(2), ActorMsg::ShowMonsterHp, packet.I32(6), packet.I32(10));
}

// Numbers and effects

constexpr EffectId kHpRecovery = FlakeBurst;
// These two effects do more than show something: for the local player, ShowEffectWithNumber also
// adds their number to the stored HP or SP.
constexpr EffectId kSpRecovery = FlakeBurst2;

struct NumberColour {
    EffectId effect;
    Argb colour;
};

// An effect without a row here is launched without its number. Blank657 and Blank658 share the
// colours of HP and SP, but unlike the first two rows they change no stored value.
constexpr NumberColour kNumberColours[] = {
    {kHpRecovery, kHpColour},     {kSpRecovery, kSpColour},     {Blank657, kHpColour},
    {Blank658, kSpColour},        {Blank659, Argb{0xFFFF0000}}, {Blank660, Argb{0xFFFF00FF}},
    {Blank661, Argb{0xFF000000}}, {Blank662, Argb{0xFFFFFFFF}}, {Blank663, Argb{0xFFFFFF00}},
    {Blank664, Argb{0xFFFF55B1}},
};

void ShowEffectWithNumber(CGameActor& actor, EffectId effect, int number)
{
    // The session holds only the player's own HP and SP, so a number over somebody else is merely
    // shown. The sums are made in 64 bits, so that 2147483600 plus 100 is limited rather than
    // overflowing.
    if (actor.IsLocalPlayer() && number != 0) {
        CSession& session = Session();
        if (effect == kHpRecovery)
            session.SetHp(Saturate(int64_t{session.m_status.hp} + number));
        else if (effect == kSpRecovery)
            session.SetSp(Saturate(int64_t{session.m_status.sp} + number));
    }
    if (const NumberColour* row = FindRow(kNumberColours, &NumberColour::effect, effect))
        ShowGain(actor, number, row->colour);
    actor.LaunchEffect(effect);
}

void Zc_Recovery(CGameMode& mode, const PacketView& packet)
{
    // Any other kind is ignored, the effect included.
    enum { kHp = 5, kSp = 7 };
    if (const int kind = packet.I16(2); kind == kHp || kind == kSp)
        ShowEffectWithNumber(*mode.Player(), kind == kHp ? kHpRecovery : kSpRecovery, packet.I16(4));
}

void Zc_ActorEffectNumber(CGameMode& mode, const PacketView& packet)
{
    if (CGameActor* actor = mode.FindActorOrPlayer(packet.U32(2)))
        ShowEffectWithNumber(*actor, static_cast<EffectId>(packet.U32(6)), packet.I32(10));
}

// Somebody else gained a level, refined or brewed.
void Zc_NotifyEffect(CGameMode& mode, const PacketView& packet)
{
    // The packet's value is the index, so the order is fixed by the protocol: 3 gives
    // RefineSuccess. None at 4 keeps the later entries in their places and shows nothing, and 10
    // or more finds no entry.
    constexpr EffectId kEffects[] = {AngelAnimation, JobLevelUp, RefineFailed, RefineSuccess,    None,
                                     BrewSuccess,    BrewFailed, Angel,        GreenMagicPlates, AngelPair};
    const EffectId* effect = ElementAt(kEffects, packet.U32(6));
    CGameActor* actor = mode.FindActor(packet.U32(2));
    if (actor && effect && *effect != None)
        actor->LaunchEffect(*effect);
}

void Zc_ActorEffect(CGameMode& mode, const PacketView& packet)
{
    CGameActor* actor = mode.FindActorOrPlayer(packet.U32(2));
    // Id 0 names nobody, and the effect gives way to the player's option to show no effects.
    if (actor && packet.U32(2) != 0 && Session().m_options.effectOn)
        actor->LaunchEffect(Wedding);
}

// Where two ids share a handler that reads them differently, the handler asks GetPacketId and
// treats any id but the one it tests for as the other. A third id added to such a handler would
// fall into that second case.
const PacketHandlers kHandlers{
    {0x00c0, Zc_Emotion},         {0x0131, Zc_ShopTitle},         {0x0814, Zc_ShopTitle},
    {0x0132, Zc_ShopTitleRemove}, {0x0816, Zc_ShopTitleRemove},   {0x02ef, Zc_ActorFont},
    {0x02dd, Zc_ActorGroupMark},  {0x010c, Zc_MvpMark},           {0x01b4, Zc_ActorGuildEmblem},
    {0x01ab, Zc_ActorStateValue}, {0x01ec, Zc_GuildMemberMap},    {0x01d2, Zc_ActorDelay},
    {0x08d2, Zc_ActorSlide},      {0x02c1, Zc_ColorChat},         {0x08b3, Zc_ActorText},
    {0x02f0, Zc_ProgressBar},     {0x09d1, Zc_ActorProgressBar},  {0x02f2, Zc_ProgressBarEnd},
    {0x01b9, Zc_CastCancel},      {0x0a0e, Zc_ActorHp},           {0x02e0, Zc_ActorHp2},
    {0x0106, Zc_PartyMemberHp},   {0x080e, Zc_PartyMemberHp},     {0x0977, Zc_MonsterHp},
    {0x013d, Zc_Recovery},        {0x0284, Zc_ActorEffectNumber}, {0x019b, Zc_NotifyEffect},
    {0x01ea, Zc_ActorEffect},
};

} // namespace

void ShowGain(CGameActor& actor, int number, Argb colour)
{
    constexpr int kRisingNumber = 114;
    actor.ShowNumber(number, colour, kRisingNumber);
}
