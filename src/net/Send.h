// All that a window or a handler needs to make a request.
#pragma once

#include "net/Packet.h"

// Queues the request on the connection. Without a connection or a socket it is dropped.
void SendPacket(const Packet& packet);

// Asks the character to become a friend.
inline void SendNameRequest(std::string_view name)
{
    SendPacket(Packet(0x023b).Text(name, 24));
}
