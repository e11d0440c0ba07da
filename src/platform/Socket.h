// A non-blocking TCP client socket, and what the log-in requests ask about this machine's network.
#pragma once

#include "base/Bytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class Socket {
public:
    enum class Status {
        Ok,      // which includes "nothing could be moved just now"
        Refused, // the server was never reached
        Lost,
    };

    struct Transfer {
        Status status = Status::Ok;
        size_t count = 0;
    };

    Socket() = default;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { Close(); }

    // Starts connecting to a dotted IPv4 address and returns at once; a refusal may show only in a later transfer.
    bool Connect(const std::string& address, uint16_t port);
    void Close();
    bool IsOpen() const { return m_descriptor >= 0; }

    Transfer Send(ByteSpan bytes);
    Transfer Receive(std::span<uint8_t> buffer);

private:
    Transfer Outcome(ptrdiff_t result);

    int m_descriptor = -1;
    bool m_reached = false;
};

// The dotted address of this machine's first network interface other than loopback.
std::optional<std::string> LocalAddress();
// The hardware address of the first interface that has one.
std::optional<std::array<uint8_t, 6>> HardwareAddress();
