// Small things that the log-in's states, packets and windows share.
#pragma once

#include "base/Numeric.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>

struct SERVER_INFO;
class PacketView;

// A server's answer and the numbered message that explains it.
struct CodeMessage {
    int code = 0;
    int message = 0;
};

inline int MessageOfCode(std::span<const CodeMessage> rows, int code, int otherwise)
{
    const CodeMessage* row = FindRow(rows, &CodeMessage::code, code);
    return row ? row->message : otherwise;
}

// Shows a numbered message in a box; true when the player pressed OK.
bool TellMessage(int message);

// What the log-in requests say about this client and machine.
uint8_t GetClientType();
std::string GetMacAddressText();

// On a new connection. Every later request is held back until the server has accepted.
void LogInToMapServer();
// The character server sends four bytes ahead of its first packet. Takes them once all have come; true while they
// are awaited, or were taken only now, so that no packet is handled in this frame.
bool TakeAccountEcho();
// The map server's acceptance (0x0073, and the start of 0x02EB): the player's start, the way into the map, and the
// requests held back since the request to enter go out.
void AcceptMapEntry(const PacketView& packet);

void OpenAccountPage();
// Three services start with the plain name layout, whatever the option said.
void ApplyServiceTextFlag();

std::string ServerListLine(const SERVER_INFO& server);
// The size of the crowd, in words.
const std::string& GetUserCountLabel(uint32_t userCount);

// The job names that depend on the service and the player's sex.
std::map<int, std::string> SexJobNames(int sex);
// Into the session's job-name table, for the session's sex.
void SetSexJobNames();
// Always true.
bool SetSexAndJobNames(int sex);
