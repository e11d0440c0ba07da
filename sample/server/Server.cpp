// The sample server's sockets, and the way from their bytes to an answer.
#include "sample/server/Server.h"

#include "net/PacketLength.h"
#include "sample/server/Answers.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <system_error>
#include <unistd.h>

namespace sample {
namespace {

// Step drives everything on the caller's thread: it waits, accepts, reads what came, cuts it into
// whole requests and dispatches them, announces the Step event to the players, flushes the replies
// and drops closed visitors. Replies collect in each visitor's outgoing buffer until that flush.
// The sockets do not block, so a read or write that cannot proceed is simply tried again in a
// later step.
constexpr Stage kStages[] = {Stage::Account, Stage::Character, Stage::Map};
// The only requests that may come before the visitor is known: those that say who he is, and the request for the salt
// of a password digest.
struct Introduction {
    Stage stage;
    uint16_t id;
};

constexpr Introduction kIntroductions[] = {
    {Stage::Account, 0x0064}, {Stage::Account, 0x01db}, {Stage::Account, 0x01dd},   {Stage::Account, 0x01fa},
    {Stage::Account, 0x027c}, {Stage::Account, 0x0825}, {Stage::Character, 0x0065}, {Stage::Map, 0x022d},
};
constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

} // namespace

Visitor::~Visitor()
{
    // A Visitor owns its descriptor and cannot be copied, so it is closed once, when the server's
    // list drops the visitor.
    close(m_descriptor);
}

void Visitor::Receive()
{
    uint8_t buffer[4096];
    // One read of at most 4096 bytes a step; the rest waits in the socket. A count of 0 means that
    // the client has closed its side.
    const ssize_t count = recv(m_descriptor, buffer, sizeof buffer, 0);
    if (count > 0)
        m_incoming.insert(m_incoming.end(), buffer, buffer + count);
    else if (count == 0 || errno != EAGAIN)
        HangUp();
}

Bytes Visitor::TakeRequest()
{
    constexpr uint32_t kKeyFactor = 0x7d35a9e6;
    const ByteView waiting(m_incoming);
    // Worked out here but stored only once a whole request is taken. A partial request is looked
    // at again in a later step and must be decoded with the same key.
    const uint32_t keyState = (m_keyState + 1) * kKeyFactor;
    const auto id = static_cast<uint16_t>(waiting.U16(0) ^ (m_stage == Stage::Map ? keyState >> 16 & 0x7fff : 0));
    const PACKET_LEN_INFO info = GetRequestLenInfo(id);
    const bool isFixed = info.framing == Framing::Fixed;
    const size_t header = isFixed ? kPacketIdSize : kVariableHeaderSize;
    // A stated size below the header is raised to it, so the subtraction below cannot wrap and
    // each request taken removes bytes from the buffer.
    const size_t size = std::max<size_t>(header, isFixed ? info.length : waiting.U16(2));
    if (waiting.Size() < size)
        return {};

    Bytes request = ByteWriter().U16(id).Append(waiting.Sub(kPacketIdSize, size - kPacketIdSize).Span()).Take();
    m_incoming.erase(m_incoming.begin(), m_incoming.begin() + static_cast<ptrdiff_t>(size));
    m_keyState = keyState;
    return request;
}

void Visitor::Flush()
{
    if (m_outgoing.empty())
        return;
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the process. What the socket does not take stays at the front of the buffer.
    const ssize_t count = send(m_descriptor, m_outgoing.data(), m_outgoing.size(), MSG_NOSIGNAL);
    if (count >= 0)
        m_outgoing.erase(m_outgoing.begin(), m_outgoing.begin() + count);
    else if (errno != EAGAIN)
        HangUp();
}

Server::Server(std::string worldFolder)
    : m_worldFolder(std::move(worldFolder)), m_listeners{Listen(), Listen(), Listen()}
{
}

Server::~Server()
{
    for (const Listener& listener : m_listeners)
        close(listener.descriptor);
}

Server::Listener Server::Listen()
{
    const int descriptor = socket(AF_INET, SOCK_STREAM | kSocketFlags, 0);
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on); // the connections inherit it
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port is left at 0, so bind picks a free one; getsockname then writes it into the
    // address, where the return reads it.
    if (bind(descriptor, name, size) != 0 || listen(descriptor, SOMAXCONN) != 0 ||
        getsockname(descriptor, name, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    return {descriptor, ntohs(address.sin_port)};
}

void Server::Wait(int waitMs)
{
    std::vector<pollfd> watched;
    for (const Listener& listener : m_listeners)
        watched.push_back({listener.descriptor, POLLIN, 0});
    for (const Visitor& visitor : m_visitors)
        watched.push_back({visitor.m_descriptor, POLLIN, 0});
    // The result is not needed, since Step tries every socket anyway; the poll just ends the wait
    // early.
    poll(watched.data(), watched.size(), waitMs);
}

void Server::Step(int waitMs)
{
    Wait(waitMs);
    for (const Stage stage : kStages) {
        // At most one new connection per stage is accepted in a step; others stay queued for the
        // next.
        const int descriptor =
            accept4(m_listeners[static_cast<size_t>(stage)].descriptor, nullptr, nullptr, kSocketFlags);
        if (descriptor >= 0)
            m_visitors.emplace_back(*this, stage, descriptor);
    }
    for (Visitor& visitor : m_visitors) {
        visitor.Receive();
        // A taken request holds at least its id, so an empty one means that no whole request is
        // left. A hang-up during an answer ends the loop, and later requests go unanswered.
        for (Bytes request; visitor.m_isOpen && !(request = visitor.TakeRequest()).empty();)
            Dispatch(visitor, request);
    }
    for (Visitor* player : Players())
        Announce(Event::Step, *player);
    // Runs for closed visitors too, before they are removed, so a reply sent just before HangUp
    // still gets its write.
    for (Visitor& visitor : m_visitors)
        visitor.Flush();
    m_visitors.remove_if([](const Visitor& visitor) { return !visitor.m_isOpen; });
}

void Server::Dispatch(Visitor& visitor, const Bytes& request)
{
    const uint16_t id = ByteView(request).U16(0);
    if (m_keepsRequests)
        m_requests.push_back(request);
    // Scripted answers come before the introduction check, so they also run for a visitor without
    // an account, and they replace the built-in answer.
    if (const auto scripted = m_scripted.find(id); scripted != m_scripted.end())
        return scripted->second(visitor, request);
    const bool introduces = std::ranges::any_of(
        kIntroductions, [&](const Introduction& row) { return row.stage == visitor.m_stage && row.id == id; });
    // True in two cases: an introduction from a visitor who already has an account, and any other
    // request from one who has none.
    if (introduces == (visitor.m_account != nullptr))
        return visitor.HangUp();
    // An id without an answer is ignored, and the connection stays open.
    if (const Answer* answer = FindAnswer(visitor.m_stage, id))
        (*answer)(visitor, request);
}

std::vector<Visitor*> Server::Players()
{
    std::vector<Visitor*> players;
    for (Visitor& visitor : m_visitors) {
        if (visitor.m_isOpen && visitor.m_character)
            players.push_back(&visitor);
    }
    return players;
}

Account* Server::FindAccount(uint32_t id)
{
    const auto found = std::ranges::find(m_accounts, id, &Account::id);
    return found == m_accounts.end() ? nullptr : &*found;
}

} // namespace sample
