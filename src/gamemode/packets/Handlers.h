// What nearly every file of packet handlers needs. Movement.cpp shows the manner; see docs/game-mode.md.
#pragma once

#include "base/Numeric.h"
#include "gamemode/CGameMode.h"
#include "gamemode/packets/Dispatch.h"
#include "session/CSession.h"
#include "ui/framework/ChatLines.h"

#include <span>

constexpr size_t kNameSize = 24;
constexpr size_t kMapNameSize = 16;

inline bool IsPlayerId(uint32_t id)
{
    return id == Session().m_account.aid;
}

// Two signed 16-bit numbers.
inline Point CellAt(const ByteView& bytes, size_t offset)
{
    return {bytes.I16(offset), bytes.I16(offset + 2)};
}

// The map that a file name of kMapNameSize bytes stands for, without the extension. A name that would lead out of
// the data folder is changed into one that no map has.
std::string MapNameAt(const ByteView& bytes, size_t offset);

// How the player learns the result of a request.
enum class Telling { Chat, ShownChat, Box };

struct ResultLine {
    int code = 0;
    int message = 0;
    Bgr colour = kChatRed;
    ChatKind kind = ChatKind::General;
    Telling telling = Telling::Chat; // ShownChat brings the chat window up first; a Box runs frames until it closes
};

// Tells the row of that code, its message formatted with the arguments. False when the code has no row.
bool TellResult(std::span<const ResultLine> rows, int code, std::initializer_list<MsgArg> args = {});

// Before the map changes: holds a recording or a playback, which the next map's settings take up again.
void HoldReplayForMapChange();
