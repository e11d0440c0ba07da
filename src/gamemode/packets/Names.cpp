// The answers to the questions for names.
#include "gamemode/packets/Handlers.h"
#include "ui/framework/SendToWindow.h"

namespace {

// Stores the names that the server sends in the mode's caches, keyed by actor id or by character
// id, and erases the request time kept for that id. The short answer replaces only the name within
// an actor's full names, while the full one replaces all four parts. A name for the player's pet
// also goes to the session and its window, and a character's name releases the notice that waited
// for it.
void Zc_ActorNameAck(CGameMode& mode, const PacketView& packet)
{
    const uint32_t id = packet.U32(2);
    const std::string name = packet.Text(6, kNameSize);
    mode.m_names.actorNames[id] = name;
    mode.m_names.actorFullNames[id].name = name;
    mode.m_names.fullNameRequestTimes.erase(id);
    if (Session().IsMyPetId(id)) {
        Session().m_pet.name = name;
        SendToWindow(WindowId::PetInfo, WindowMsg::Refresh);
    }
}

void Zc_CharNameAck(CGameMode& mode, const PacketView& packet)
{
    const uint32_t charId = packet.U32(2);
    const std::string name = packet.Text(6, kNameSize);
    mode.m_names.charNames[charId] = name;
    mode.m_names.charNameRequestTimes.erase(charId);
    mode.FlushPendingNameNotice(charId, name);
}

void Zc_ActorFullNameAck(CGameMode& mode, const PacketView& packet)
{
    const uint32_t id = packet.U32(2);
    // The four texts lie one after another with a fixed width, so index 2 begins at 6 + 2 *
    // kNameSize.
    const auto text = [&](size_t index) { return packet.Text(6 + index * kNameSize, kNameSize); };
    mode.m_names.actorNames[id] = text(0);
    mode.m_names.actorFullNames[id] = {text(0), text(1), text(2), text(3)};
    mode.m_names.fullNameRequestTimes.erase(id);
}

const PacketHandlers kHandlers{{0x0095, Zc_ActorNameAck}, {0x0194, Zc_CharNameAck}, {0x0195, Zc_ActorFullNameAck}};

} // namespace
