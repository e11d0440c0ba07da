// What people say: in public, in the party and in the guild.
#include "actor/CGameActor.h"
#include "core/ClientInfo.h"
#include "gamemode/packets/Answers.h"
#include "script/CForbiddenWordList.h"

namespace {

// The text that fills the rest of the packet; nothing when it has no bytes or more than a line may have.
std::optional<std::string> LineAt(const PacketView& packet, size_t offset)
{
    // The limit applies to the text alone, so the check below adds the offset to both ends: with
    // text at 8, packets of 9 to 264 bytes pass.
    constexpr size_t kMostLineBytes = 256;
    if (!InRange(packet.Size(), offset + 1, offset + kMostLineBytes))
        return std::nullopt;
    return packet.Text(offset);
}

void Speak(CGameActor* speaker, const std::string& line)
{
    // The lookup may have found no actor for the speaker; then the balloon is left out and the
    // line in the chat stands alone.
    if (speaker)
        speaker->SendMsg(nullptr, ActorMsg::ShowBalloon, line);
}

// The staff cannot be muted.
void PrintPublicLine(uint32_t speakerId, const std::string& line, Bgr colour)
{
    // A default Bgr means that the speaker has no staff colour. A staff line takes its own colour
    // instead of the caller's and is printed without the Public kind.
    if (const Bgr staff = GetStaffChatColor(speakerId); staff != Bgr())
        PrintChat(line, staff);
    else if (!IsPublicChatMuted())
        PrintChat(line, colour, ChatKind::Public);
}

Bgr GameMasterColour()
{
    if (IsService(ServiceType::Thailand))
        return kChatCyan;
    return IsService(ServiceType::Germany) ? Bgr(0x1D8DFF) : kChatYellow;
}

void Zc_ActorChat(CGameMode& mode, const PacketView& packet)
{
    const uint32_t speakerId = packet.U32(4);
    const auto line = LineAt(packet, 8);
    // A blocked speaker is dropped here, ahead of the chat, the balloon and the log.
    if (!line || Session().IsBlockedId(speakerId))
        return;
    // While a chat room is open the line goes there instead of to the public chat, and no balloon
    // is shown.
    if (WindowMgr().IsOpen(WindowId::ChatRoom)) {
        PrintInChatRoom(*line, kRoomInk);
    } else {
        // These ids skip PrintPublicLine, so neither the staff colour nor the mute setting is
        // consulted for them.
        if (IsYellowAID(speakerId))
            PrintChat(*line, GameMasterColour(), ChatKind::Public);
        else
            PrintPublicLine(speakerId, *line, kChatWhite);
        // The balloon appears even when muting has kept the line out of the chat.
        Speak(mode.FindActor(speakerId), *line);
    }
    LogChatLine(mode, *line);
}

void Zc_PlayerChat(CGameMode& mode, const PacketView& packet)
{
    // This packet carries no speaker id, so the text starts at 4 and the balloon goes to the
    // player. The line is not const because MaskText changes it in place.
    auto line = LineAt(packet, 4);
    if (!line)
        return;
    if (ForbiddenWords().HasWord(*line))
        ForbiddenWords().MaskText(*line);
    if (WindowMgr().IsOpen(WindowId::ChatRoom)) {
        PrintInChatRoom(*line, kOwnRoomInk);
    } else {
        PrintChat(*line, kChatGreen, ChatKind::Public);
        Speak(mode.Player(), *line);
    }
    LogChatLine(mode, *line);
}

void Zc_PartyChat(CGameMode& mode, const PacketView& packet)
{
    constexpr Bgr kOwnColour{0x00C8FF};
    constexpr Bgr kMemberColour{0xC8C8FF};
    const uint32_t speakerId = packet.U32(4);
    const auto line = LineAt(packet, 8);
    if (!line)
        return;
    if (IsPlayerId(speakerId))
        PrintChat(*line, kOwnColour, ChatKind::Party);
    else
        ShowAndPrintChat(*line, kMemberColour, ChatKind::Party);
    // The speaker can be the player too, which is why this lookup differs from the one in
    // Zc_ActorChat.
    Speak(mode.FindActorOrPlayer(speakerId), *line);
    LogChatLine(mode, *line);
}

void Zc_GuildChat(CGameMode& mode, const PacketView& packet)
{
    constexpr Bgr kColour{0xB4FFB4};
    const auto line = LineAt(packet, 4);
    // With this option set, guild lines are neither printed nor logged.
    if (!line || Session().m_options.noTalkMsg2)
        return;
    PrintChat(*line, kColour, ChatKind::Guild);
    LogChatLine(mode, *line);
}

void Zc_NamedChat(CGameMode& mode, const PacketView& packet)
{
    constexpr Bgr kColour{0x9B00FF};
    const uint32_t speakerId = packet.U32(4);
    // The name field between the id and the text is stepped over unread.
    const auto line = LineAt(packet, 8 + kNameSize);
    if (!line || Session().IsBlockedId(speakerId))
        return;
    PrintPublicLine(speakerId, *line, kColour);
    Speak(mode.FindActor(speakerId), *line);
    LogChatLine(mode, *line);
}

void Zc_ColorText(CGameMode&, const PacketView& packet)
{
    // The kind is at 4, the colour at 5 and the text at 9. Unlike the other handlers, this one
    // sets no upper length and writes no log.
    if (const std::string line = packet.Text(9); !line.empty())
        PrintChat(line, Bgr(packet.U32(5)), ChatKind{packet.U8(4)});
}

const PacketHandlers kHandlers{
    {0x008d, Zc_ActorChat}, {0x008e, Zc_PlayerChat}, {0x0109, Zc_PartyChat},
    {0x017f, Zc_GuildChat}, {0x02dc, Zc_NamedChat},  {0x081f, Zc_ColorText},
};

} // namespace
