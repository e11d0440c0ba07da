// The messages that change the mode itself. Those that become requests are in files by topic.
#include "script/Messages.h"
#include "base/Text.h"
#include "core/ModeMgr.h"
#include "gamemode/CGameMode.h"
#include "gamemode/GameHandlers.h"
#include "net/Connection.h"
#include "net/LoginProgress.h"
#include "net/Send.h"
#include "resource/SoundMgr.h"
#include "session/CSession.h"
#include "ui/framework/UIWindowMgr.h"
#include "world/CView.h"

namespace {

// Answers the messages that change the game mode's own state. The table kHandlers ties each
// message to a function that gets the mode and the arguments: longer ones are named functions,
// short ones are lambdas within the table. Most write straight into the mode, while others close
// windows, send a packet or return a value to the sender. Arguments are known by position alone,
// so a sender and its handler must agree on their order and types.
constexpr Argb kGuildMarkColour{0xFFFFA6D2};

// Starts at the second argument because the first is the id that the cell belongs to, as in the
// messages for party marks, guild marks and stand cells.
Point CellOf(const MsgArgs& args)
{
    return {args[1].Int(), args[2].Int()};
}

void DeleteWindows(std::initializer_list<WindowId> ids)
{
    for (WindowId id : ids)
        WindowMgr().DeleteWindow(id);
}

void OnDisconnect(CGameMode& mode, const MsgArgs&)
{
    constexpr int kMsgConnectionLost = 2;
    // The mode is told that it is leaving before the connection closes and the player reads the
    // message. The change of mode itself is left to GoToLogin, so the login state is prepared in
    // one place for both messages.
    mode.BeginLeavingMap();
    Connection().Disconnect();
    TellPlayer(GetMsgString(kMsgConnectionLost));
    mode.SendMsg(GameMsg::GoToLogin);
}

void OnGoToLogin(CGameMode&, const MsgArgs&)
{
    // Set before the switch, so that the login mode finds its starting point ready: entering the
    // account, with no echo awaited.
    Login().startState = LoginState::EnterAccount;
    Login().awaitsAccountEcho = false;
    ModeMgr().Switch(ModeType::Login, "login.rsw");
}

void OnCloseNpcWnds(CGameMode& mode, const MsgArgs&)
{
    using enum WindowId;
    mode.m_isNpcTalking = false;
    DeleteWindows({SayDialog, Choose, ChooseSellBuy, ItemShop, ItemPurchase, ItemSell, VendingShop, VendingPurchase,
                   ItemDescription, ItemParamChange, BuyingStoreShop, BuyingStoreSell, BuyingStoreSellMirror,
                   LimitedShop, LimitedResult, LimitedPurchase});
    mode.m_npcImage = {};
}

// A narrower closing than OnCloseNpcWnds: the dialogue, the choice, the NPC shop windows and the
// NPC's picture stay, though the talk counts as over here too.
void OnCloseShopWnds(CGameMode& mode, const MsgArgs&)
{
    using enum WindowId;
    mode.m_isNpcTalking = false;
    DeleteWindows(
        {VendingShop, VendingPurchase, ItemDescription, BuyingStoreShop, BuyingStoreSell, BuyingStoreSellMirror});
}

// Also reports the end of the talk to the server, which the two closings above do not. The NPC's
// picture is left standing.
void OnNpcClose(CGameMode& mode, const MsgArgs& args)
{
    mode.m_isNpcTalking = false;
    DeleteWindows({WindowId::SayDialog, WindowId::Choose});
    SendPacket(Packet(0x0146).U32(args[0].UInt()));
}

void OnSetNpcImage(CGameMode& mode, const MsgArgs& args)
{
    std::string name = args[0].Text();
    // The ending is added if neither spelling occurs anywhere in the name: "guide" becomes
    // "guide.bmp" and "guide.BMP" stays. An empty name stays empty and does not turn into a bare
    // ".bmp".
    if (!name.empty() && FindText(name, ".bmp") == name.npos && FindText(name, ".BMP") == name.npos)
        name += ".bmp";
    mode.m_npcImage = {.name = name, .position = args[1].Int()};
}

void OnSetAttackLock(CGameMode& mode, const MsgArgs& args)
{
    WorldInput& input = mode.m_input;
    input.attackLock = args[0].Bool();
    // Releasing the lock drops both the pressed actor and the target, so no attack is carried on
    // from them. Setting it leaves them as they are.
    if (!input.attackLock)
        input.pressedActorId = input.attackTargetId = 0;
}

void OnSetPartyMark(CGameMode& mode, const MsgArgs& args)
{
    // The colour is looked up now and kept in the mark, so a later change of the member's colour
    // shows once the mark is set again. A second mark for the same id replaces the first.
    mode.m_marks.party[args[0].UInt()] = {CellOf(args), Session().GetPartyMemberByAid(args[0].UInt()).m_color};
}

// An id queued twice is asked for once: the request takes every entry of its id off the queue.
void OnQueueEmblem(CGameMode& mode, const MsgArgs& args)
{
    mode.m_emblemQueue.push_back(args[0].UInt());
}

void OnRequestEmblem(CGameMode& mode, const MsgArgs& args)
{
    const uint32_t guildId = args[0].UInt();
    if (guildId == 0)
        return; // no guild, no emblem
    // Done before the option is looked at, so the queue empties even while emblems are switched
    // off and no packet goes out.
    std::erase(mode.m_emblemQueue, guildId);
    if (Session().m_options.showEmblem)
        SendPacket(Packet(0x0151).U32(guildId));
}

void OnShake(CGameMode& mode, const MsgArgs& args)
{
    constexpr int kUsualShakeMs = 650;
    const int duration = args[0].Int();
    // Lengths under 650 ms are raised to the usual shake, except for the special value
    // kShortShake, which passes through. A request for 900 stays 900.
    mode.View().StartShake(duration == CView::kShortShake || duration >= kUsualShakeMs ? duration : CView::kUsualShake);
}

void OnShakeParams(CGameMode& mode, const MsgArgs& args)
{
    mode.View().SetShakeAmplitude({args[0].Float(), args[1].Float(), args[2].Float()});
}

// The option has been flipped already.
void OnToggleBgm(CGameMode&, const MsgArgs&)
{
    // Follows the flag as it now stands and does not flip it; a change here would undo the
    // sender's.
    if (SoundMgr().isBgmOn)
        SoundMgr().PlayBgm();
    else
        SoundMgr().StopBgm();
}

using Mode = CGameMode&;
using Args = const MsgArgs&;

// A lambda with a return value answers the sender, as GetSkillLevel does; the rest just act.
// RequestQuit is passed on as RequestDisconnect, so both take the same road out.
const MessageHandlers kHandlers{
    {GameMsg::Disconnect, OnDisconnect},
    {GameMsg::GoToLogin, OnGoToLogin},
    {GameMsg::RequestQuit, [](Mode mode, Args) { mode.SendMsg(GameMsg::RequestDisconnect); }},

    {GameMsg::GetMapName, [](Mode mode, Args) { return mode.GetMapName(); }},
    {GameMsg::GetClickState, [](Mode mode, Args) { return mode.m_targeting.clickState; }},
    {GameMsg::ClearSkillTarget, [](Mode mode, Args) { mode.m_targeting = {}; }},
    {GameMsg::GetSkillLevel, [](Mode mode, Args) { return mode.m_targeting.level; }},

    {GameMsg::CloseNpcWnds, OnCloseNpcWnds},
    {GameMsg::CloseShopWnds, OnCloseShopWnds},
    {GameMsg::NpcClose, OnNpcClose},
    {GameMsg::SetNpcImage, OnSetNpcImage},
    {GameMsg::OpenSeekPartyForm, [](Mode, Args) { WindowMgr().MakeWindow(WindowId::SeekPartyForm); }},
    {GameMsg::OpenSeekPartyList, [](Mode, Args) { WindowMgr().MakeWindow(WindowId::SeekPartyList); }},

    {GameMsg::SetAttackLock, OnSetAttackLock},
    {GameMsg::SetPointer,
     [](Mode mode, Args args) { return mode.ShowPointerAt(args[0].Float(), args[1].Float(), args[2].Bool()); }},
    {GameMsg::HidePointer, [](Mode mode, Args args) { mode.HidePointer(args[0].Int()); }},
    {GameMsg::AddStandCell, [](Mode mode, Args args) { mode.m_standCells[args[0].UInt()] = CellOf(args); }},
    {GameMsg::DelStandCell, [](Mode mode, Args args) { mode.m_standCells.erase(args[0].UInt()); }},

    {GameMsg::SetPartyMark, OnSetPartyMark},
    {GameMsg::DelPartyMark, [](Mode mode, Args args) { mode.m_marks.party.erase(args[0].UInt()); }},
    {GameMsg::ClearPartyMarks, [](Mode mode, Args) { mode.m_marks.party.clear(); }},
    {GameMsg::SetGuildMark,
     [](Mode mode, Args args) {
         // Guild marks share one colour, unlike those of the party. The same id may stand in both
         // maps: the minimap then draws the party's square and skips the guild's triangle.
         mode.m_marks.guild[args[0].UInt()] = {CellOf(args), kGuildMarkColour};
     }},
    {GameMsg::DelGuildMark, [](Mode mode, Args args) { mode.m_marks.guild.erase(args[0].UInt()); }},
    {GameMsg::ClearGuildMarks, [](Mode mode, Args) { mode.m_marks.guild.clear(); }},

    {GameMsg::QueueEmblem, OnQueueEmblem},
    {GameMsg::RequestEmblem, OnRequestEmblem},
    {GameMsg::Shake, OnShake},
    {GameMsg::ShakeParams, OnShakeParams},
    {GameMsg::ToggleBgm, OnToggleBgm},
};

} // namespace
