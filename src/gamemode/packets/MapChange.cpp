// The server's clock, and moves to another map or to another place on this one.
#include "base/Clock.h"
#include "core/ModeMgr.h"
#include "gamemode/packets/Handlers.h"
#include "net/LoginSupport.h"
#include "net/PackedCell.h"
#include "ui/framework/UIWindowMgr.h"

namespace {

void SwitchToSessionMap()
{
    ModeMgr().Switch(ModeType::Game, Session().m_map.name + ".rsw");
}

// Another map server has taken the player in; what was held back for it can go now.
void Zc_AcceptEnter(CGameMode&, const PacketView& packet)
{
    AcceptMapEntry(packet);
}

void Zc_AcceptEnter2(CGameMode& mode, const PacketView& packet)
{
    HoldReplayForMapChange();
    Session().m_player.enterByte = packet.U8(11);
    Zc_AcceptEnter(mode, packet);
}

void Zc_ServerTick(CGameMode& mode, const PacketView& packet)
{
    TickRequest& tick = mode.m_tick;
    if (tick.answerCount++ == 0)
        Session().SetServerTime(packet.U32(2));
    else
        Session().UpdateServerTime(packet.U32(2));
    tick.answered = true;
    Session().AddPingSample(Saturate(ElapsedSince(tick.requestTime)));
}

void LeaveForMap(const std::string& name)
{
    Session().m_map.name = name;
    SwitchToSessionMap();
    WindowMgr().MakeWindow(WindowId::Wait);
    WindowMgr().SetModalResult(ButtonId::Cancel);
    Session().ResetOnMapChange();
}

void Zc_MapMove(CGameMode& mode, const PacketView& packet)
{
    const std::string name = MapNameAt(packet, 2);
    Session().m_map.cell = CellAt(packet, 18);
    HoldReplayForMapChange();

    if (name != Session().m_map.name) {
        LeaveForMap(name);
    } else if (mode.IsRunning()) { // otherwise the map is about to be entered anyway
        mode.ResetScene();
        mode.MakeMapSettings();
        mode.FadeOut();
    }
    std::erase_if(g_timeLimitList, [](const TimedStatus& status) { return IsOneOf(status.id, 200, 201); });
}

const PacketHandlers kHandlers{
    {0x0073, Zc_AcceptEnter},
    {0x02eb, Zc_AcceptEnter2},
    {0x007f, Zc_ServerTick},
    {0x0091, Zc_MapMove},
};

} // namespace
