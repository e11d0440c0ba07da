// The one TCP connection, used in turn for the account, character and map servers. Main thread only; no call waits.
#pragma once

#include "base/Singleton.h"
#include "net/ByteQueue.h"
#include "net/Packet.h"
#include "net/PacketKeyGenerator.h"
#include "net/PacketView.h"
#include "platform/Socket.h"

#include <functional>
#include <optional>
#include <string>

struct SERVER_ADDR {
    std::string address; // dotted numbers
    uint16_t port = 0;
};

// A byte stream over the socket.
class CConnection {
public:
    static constexpr size_t kReceiveChunk = 2048;
    static constexpr size_t kQueueSize = 40960; // what each queue is reset to

    // Drops the old socket and all queued bytes, lifts the hold and starts connecting. True when that is under way.
    bool Connect(const SERVER_ADDR& address);
    // Drops what was not yet sent; what was received can still be taken.
    void Disconnect();
    bool IsOpen() const { return m_socket.IsOpen(); }

    // Once a frame: receives one chunk at most, then sends. False, once, when the connection has been lost.
    bool Poll();
    // The same step outside the pump, with a socket only: its outcome goes to the error flag, and a loss is also
    // kept for the next Poll to tell.
    void PollAndMark();
    // Whether the last PollAndMark lost the connection; Disconnect and Connect clear it.
    bool ErrorFlag() const { return m_error; }
    // Whether the last loss was of a connection that never reached its server.
    bool WasRefused() const { return m_refused; }

    // While held, sent bytes wait in order; lifting the hold transmits them.
    void SetHold(bool hold);
    // Transmits nothing for this long.
    void DelayFlush(uint32_t milliseconds);

    // Bytes outside any packet. Recv takes exactly count bytes or none when exact is set, else up to count bytes,
    // and answers how many it took.
    void Send(ByteSpan bytes);
    size_t Recv(Bytes& destination, size_t count, bool exact);

    void ResetQueues();

    // Puts bytes into the receive queue as if the server had sent them.
    void Feed(ByteSpan bytes) { m_received.Write(bytes); }

protected:
    CByteQueue m_received{kQueueSize};

private:
    // One network step: receive, then send. False when it lost the connection.
    bool Step();
    void OnRecv();
    void OnSend();
    bool Survives(Socket::Status status);

    Socket m_socket;
    CByteQueue m_unsent{kQueueSize};
    CByteQueue m_held{kQueueSize};
    std::optional<uint32_t> m_nextFlush;
    bool m_hold = false;
    bool m_lossUnreported = false;
    bool m_error = false;
    bool m_refused = false;
};

// Packets over that stream.
class CVorConnection : public CConnection, public Singleton<CVorConnection> {
public:
    using PacketObserver = std::function<void(const PacketView& packet)>;

    // XORs the id with the next key of the key generator, which is used up even when there is no socket, and queues
    // the packet.
    void SendPacket(const Packet& packet);

    // Moves the next whole packet into `packet`. A pump keeps that buffer on its own stack, because a handler's
    // modal box runs the pump again. A length field below 4 cannot be framed and empties the queues.
    bool RecvPacket(Bytes& packet);

    // The length of a request with this id: its fixed length, or the fixed part of a variable one.
    static size_t GetPacketSize(uint16_t id) { return GetRequestLenInfo(id).length; }

    // For good: the replay chooser has been opened.
    void DisableSending() { m_sendingDisabled = true; }

    // Lets a test see each request with its plain id, whether or not there is a socket.
    void SetSendObserver(PacketObserver observer) { m_sendObserver = std::move(observer); }
    // And each whole packet as it is taken from the stream.
    void SetReceiveObserver(PacketObserver observer) { m_receiveObserver = std::move(observer); }

private:
    PacketObserver m_sendObserver;
    PacketObserver m_receiveObserver;
    bool m_sendingDisabled = false;
};

inline CVorConnection& Connection()
{
    return CVorConnection::GetInstance();
}
