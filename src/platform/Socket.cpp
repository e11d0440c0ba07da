// TCP and interface queries over the POSIX socket calls.
#include "platform/Socket.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Opens a non-blocking IPv4 stream connection, moves bytes over it, and reads the machine's own
// addresses from its interface list. Connect leaves the handshake running, so Send and Receive may
// be called before the peer has answered. Both hand the system call's result to Outcome, which
// turns it and errno into a Transfer and notes in m_reached that a transfer has succeeded. The two
// address queries share one walk over the interfaces and differ in the family and the reader they
// pass.
std::string DottedAddress(const sockaddr* address)
{
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    return text;
}

// The first answer that `read` gives for an address of the family, loopback aside.
template <class Read> auto FromFirstInterface(int family, Read read) -> decltype(read(nullptr))
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return std::nullopt;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != family || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        if (auto answer = read(entry->ifa_addr))
            return answer;
    }
    return std::nullopt;
}

} // namespace

bool Socket::Connect(const std::string& address, uint16_t port)
{
    // Drops an earlier connection and clears m_reached, so that a failure of the new one is not
    // judged by the old one's success.
    Close();
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    // The short and numeric forms of a dotted address ("127.1") are read too.
    if (inet_aton(address.c_str(), &peer.sin_addr) == 0)
        return false;

    m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_descriptor < 0)
        return false;

    // EINPROGRESS is the normal answer here: the handshake goes on in the background. Any other
    // error closes the descriptor, which makes the result false.
    if (connect(m_descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 && errno != EINPROGRESS)
        Close();
    return IsOpen();
}

void Socket::Close()
{
    if (IsOpen())
        close(m_descriptor);
    m_descriptor = -1;
    m_reached = false;
}

Socket::Transfer Socket::Send(ByteSpan bytes)
{
    // Without MSG_NOSIGNAL, sending to a closed peer would raise SIGPIPE and by default end the
    // process; now it shows as EPIPE.
    return Outcome(send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

Socket::Transfer Socket::Receive(std::span<uint8_t> buffer)
{
    const ssize_t result = recv(m_descriptor, buffer.data(), buffer.size(), 0);
    // Zero bytes mean that the peer ended the stream, which Outcome would count as a success.
    return result == 0 ? Transfer{.status = Status::Lost} : Outcome(result);
}

Socket::Transfer Socket::Outcome(ptrdiff_t result)
{
    if (result >= 0) {
        m_reached = true;
        return {.count = static_cast<size_t>(result)};
    }
    if (errno == EWOULDBLOCK || errno == ENOTCONN || errno == EINTR)
        return {};
    // A reset or a broken pipe implies that there was a connection, even if no transfer had
    // succeeded yet.
    const bool wasAccepted = m_reached || errno == ECONNRESET || errno == EPIPE;
    return {.status = wasAccepted ? Status::Lost : Status::Refused};
}

std::optional<std::string> LocalAddress()
{
    return FromFirstInterface(AF_INET, [](const sockaddr* address) { return std::optional(DottedAddress(address)); });
}

std::optional<std::array<uint8_t, 6>> HardwareAddress()
{
    return FromFirstInterface(AF_PACKET, [](const sockaddr* address) -> std::optional<std::array<uint8_t, 6>> {
        const auto* link = reinterpret_cast<const sockaddr_ll*>(address);
        std::array<uint8_t, 6> bytes{};
        // An address of another length is passed over, and the walk goes on to the next interface.
        if (link->sll_halen != bytes.size())
            return std::nullopt;
        std::copy_n(link->sll_addr, bytes.size(), bytes.begin());
        return bytes;
    });
}
