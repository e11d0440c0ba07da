// Moves bytes between the queues and the socket, and cuts the received ones into packets.
#include "net/Connection.h"

#include "base/Clock.h"
#include "base/Report.h"
#include "net/Send.h"

#include <array>
#include <fmt/format.h>
#include <utility>

// The receive queue has to be emptied here as well, because Disconnect keeps it, and leftover
// bytes would be framed as packets of the new server.
bool CConnection::Connect(const SERVER_ADDR& address)
{
    Disconnect();
    ResetQueues();
    m_hold = false;
    m_refused = false;
    return m_socket.Connect(address.address, address.port);
}

void CConnection::Disconnect()
{
    if (IsOpen()) {
        m_socket.Close();
        m_unsent.Reset(kQueueSize);
        m_held.Reset(kQueueSize);
    }
    // A wanted disconnect is not a loss, so Poll has nothing to report after it.
    m_lossUnreported = false;
    m_error = false;
}

bool CConnection::Poll()
{
    Step();
    // The loss may also have been met by a request, or by PollAndMark, since the last step.
    return !std::exchange(m_lossUnreported, false);
}

void CConnection::PollAndMark()
{
    if (IsOpen())
        m_error = !Step();
}

bool CConnection::Step()
{
    // Having no socket counts as success, so false comes only from the step that lost the
    // connection.
    if (!IsOpen())
        return true;
    OnRecv();
    // OnRecv closes the socket when it meets a loss, hence the second check.
    if (IsOpen())
        OnSend();
    return IsOpen();
}

void CConnection::SetHold(bool hold)
{
    m_hold = hold;
    if (hold)
        return;
    // A flush that loses the connection empties the hold queue too, which ends the loop.
    while (m_held.GetSize() > 0) {
        m_unsent.Write(m_held.Unread());
        m_held.Skip(m_held.GetSize());
        OnSend();
    }
}

void CConnection::DelayFlush(uint32_t milliseconds)
{
    m_nextFlush = Now() + milliseconds;
}

void CConnection::Send(ByteSpan bytes)
{
    if (!IsOpen())
        return;
    if (m_hold) {
        m_held.Write(bytes);
        return;
    }
    m_unsent.Write(bytes);
    OnSend();
}

size_t CConnection::Recv(Bytes& destination, size_t count, bool exact)
{
    // With 10 bytes queued and count 16, an exact call takes 0 and an inexact one takes 10.
    const size_t taken = exact ? count : std::min(count, m_received.GetSize());
    return m_received.Read(taken, destination) ? taken : 0;
}

void CConnection::ResetQueues()
{
    m_received.Reset(kQueueSize);
    m_unsent.Reset(kQueueSize);
    m_held.Reset(kQueueSize);
}

void CConnection::OnRecv()
{
    std::array<uint8_t, kReceiveChunk> chunk;
    const Socket::Transfer received = m_socket.Receive(chunk);
    if (Survives(received.status))
        m_received.Write({chunk.data(), received.count});
}

void CConnection::OnSend()
{
    // The queue waits until the clock has gone past the deadline, not merely reached it.
    if (m_nextFlush && !HasPassed(*m_nextFlush + 1))
        return;
    // Once passed, the deadline is dropped, and later sends go out at once.
    m_nextFlush.reset();
    while (m_unsent.GetSize() > 0) {
        const Socket::Transfer sent = m_socket.Send(m_unsent.Unread());
        // The socket may accept part of the bytes, or none. What it did not accept stays at the
        // front of the queue for a later call.
        if (!Survives(sent.status) || sent.count == 0)
            return;
        m_unsent.Skip(sent.count);
    }
}

bool CConnection::Survives(Socket::Status status)
{
    if (status == Socket::Status::Ok)
        return true;
    // Disconnect clears m_lossUnreported, so the flag must be set after it, or Poll would never
    // tell of the loss.
    Disconnect();
    m_lossUnreported = true;
    m_refused = status == Socket::Status::Refused;
    return false;
}

void CVorConnection::SendPacket(const Packet& packet)
{
    if (m_sendingDisabled)
        return;
    Bytes bytes = packet.Build();
    if (bytes.empty()) {
        Report(fmt::format("Request 0x{:04x} is too long to send", packet.Id()));
        return;
    }
    if (m_sendObserver)
        m_sendObserver(bytes);

    // The key is drawn after both early returns, so a packet dropped there leaves the key sequence
    // where it was.
    const auto key = static_cast<uint16_t>(GeneratePacketKey(CPacketKeyGenerator::kNextKey));
    // Only the two id bytes change. With key 0x1234, the bytes 64 00 become 50 12.
    bytes[0] ^= static_cast<uint8_t>(key);
    bytes[1] ^= static_cast<uint8_t>(key >> 8);
    Send(bytes);
}

bool CVorConnection::RecvPacket(Bytes& packet)
{
    // Unread only looks at the queue. Nothing is taken until the whole packet is there, so a
    // partial one is tried again on a later call.
    const PacketView head(m_received.Unread());
    if (head.Size() < kPacketIdSize)
        return false;
    const PACKET_LEN_INFO info = GetPacketLenInfo(GetPacketId(head));
    size_t length = info.length;
    if (info.framing != Framing::Fixed) {
        if (head.Size() < kVariableHeaderSize)
            return false;
        length = head.U16(kPacketIdSize);
        // The length counts the header too, so 4 is a packet without a body. A length of 0 would
        // take nothing and meet the same head for ever.
        if (length < kVariableHeaderSize) {
            ResetQueues();
            return false;
        }
    }
    if (!m_received.Read(length, packet))
        return false;
    if (m_receiveObserver)
        m_receiveObserver(PacketView(ByteView(packet)));
    return true;
}

void SendPacket(const Packet& packet)
{
    if (CVorConnection::Exists())
        Connection().SendPacket(packet);
}
