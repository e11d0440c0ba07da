// Leaving a map server: for another one, for the character selection, or for good.
#include "actor/CGameActor.h"
#include "base/Clock.h"
#include "core/ModeMgr.h"
#include "gamemode/packets/Answers.h"
#include "graphics/CRenderer.h"
#include "guide/CNaviMgr.h"
#include "net/Connection.h"
#include "net/LoginProgress.h"
#include "net/LoginRecords.h"
#include "net/LoginSupport.h"
#include "replay/CReplayMgr.h"
#include "script/CClanInfoMgr.h"
#include "ui/game/UIWaitWnd.h"

namespace {

// These are numbers in the message table, read through GetMsgString. The second also serves as the
// reason for a disconnect code without a row of its own.
constexpr int kMsgConnectFailed = 1;
constexpr int kMsgConnectionLost = 3;
constexpr int kMsgPleaseWait = 122;

void Zc_Disconnect(CGameMode&, const PacketView& packet)
{
    // Pairs of the server's code and a message number. Code 2 gives message 5, while 7 has no row
    // and falls back to kMsgConnectionLost, 3.
    constexpr CodeMessage kReasons[] = {{1, 4},    {2, 5},    {3, 241},    {4, 264},    {5, 305},   {9, 529},
                                        {10, 530}, {15, 579}, {110, 1589}, {113, 2021}, {115, 2347}};
    constexpr int kMsgNoReason = 1816; // for a message table that words the reason with nothing
    const int code = packet.U8(2);
    Connection().Disconnect();
    std::string reason = GetMsgString(MessageOfCode(kReasons, code, kMsgConnectionLost));
    if (reason.empty())
        reason = GetMsgString(kMsgNoReason);
    // The code follows the text in brackets, so code 2 shows message 5 with "(2)" after it, and
    // codes that share the fallback text can still be told apart.
    WindowMgr().ErrorMsg(fmt::format("{}({})", reason, code), {.replace = true});
    SendToMode(ModeMsg::Quit);
}

// Drops what belongs to the old server: names, shortcuts, inventory, timed statuses and the
// connection. It has to run before Zc_MapServerMove connects, because the Disconnect here would
// otherwise close the new connection.
void ForgetServer(CGameMode& mode)
{
    constexpr int kOverlayEnding = 10001;
    mode.m_names.actorNames.clear();
    mode.m_names.charNames.clear();
    CSession& session = Session();
    session.ResetOnMapChange();
    session.ClearShortcutSlots();
    session.ClearInventoryAndEquipment();
    g_timeLimitList.clear();
    Connection().Disconnect();
    mode.BeginLeavingMap();
    mode.Player()->SendMsg(nullptr, ActorMsg::Stop);
    if (session.IsScreenEffectActive())
        Renderer().Overlay().counter = kOverlayEnding;
}

// The old map stays on the screen until the new server accepts the player.
void Zc_MapServerMove(CGameMode& mode, const PacketView& packet)
{
    constexpr uint32_t kSettleMs = 1000;
    ForgetServer(mode);
    // The name fills bytes 2 to 17, then come the cell at 18 and the address at 22. It is kept
    // without an extension, since SwitchToSessionMap adds ".rsw" to it.
    Session().m_map.name = MapNameAt(packet, 2);
    Session().m_map.cell = CellAt(packet, 18);
    Login().mapServer = DecodeServerAddress(packet, 22);

    // A replay connects to no server. It shows the wait window and sets the modal result itself.
    if (g_replayPlaying) {
        ShowWaitWnd(kMsgPleaseWait);
        WindowMgr().SetModalResult(ButtonId::Cancel);
    } else if (Connection().Connect(Login().mapServer)) {
        // The delay is set before the login, so that what LogInToMapServer sends already falls
        // under it.
        Connection().DelayFlush(kSettleMs);
        LogInToMapServer();
        ShowWaitWnd(kMsgPleaseWait);
    } else {
        Connection().Disconnect();
        // This box has no button to wait for, so the way back to the login follows directly.
        WindowMgr().ErrorMsg(GetMsgString(kMsgConnectFailed), {.kind = BoxKind::NoButton, .replace = true});
        mode.SendMsg(GameMsg::GoToLogin);
    }
}

void Zc_RestartAck(CGameMode&, const PacketView& packet)
{
    // Only 1 grants the return to the character selection. After another value the game goes on as
    // it was.
    if (packet.U8(2) != 1)
        return;
    NaviMgr().ResetRoute(true);
    ClanInfoMgr().Clear();
    Connection().Disconnect();
    // Has to be set before the switch, so that the login mode finds it when it starts and goes to
    // the character server.
    Login().startState = LoginState::ConnectCharServer;
    ModeMgr().Switch(ModeType::Login, "login.rsw");
}

void Zc_QuitAck(CGameMode&, const PacketView& packet)
{
    constexpr int kMsgCannotQuitYet = 502;
    // 0 lets the player quit and 1 refuses with a chat line. Other values do nothing.
    if (packet.U16(2) == 0) {
        Connection().Disconnect();
        SendToMode(ModeMsg::Quit);
    } else if (packet.U16(2) == 1) {
        PrintChatMsg(kMsgCannotQuitYet, kChatRed);
    }
}

const PacketHandlers kHandlers{
    {0x0081, Zc_Disconnect},
    {0x0092, Zc_MapServerMove},
    {0x00b3, Zc_RestartAck},
    {0x018b, Zc_QuitAck},
};

} // namespace
