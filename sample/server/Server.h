// The sample world's account, character and map server, on three free loopback ports. It answers; it is no game server.
// What it answers is in the topic files: see Answers.h.
#pragma once

#include "sample/server/Accounts.h"
#include "sample/server/Reply.h"

#include <functional>

namespace sample {

class Server;

enum class Stage { Account, Character, Map };

// One connection of a client.
class Visitor : public TopicState {
public:
    Visitor(Server& server, Stage stage, int descriptor) : m_server(server), m_stage(stage), m_descriptor(descriptor) {}
    Visitor(const Visitor&) = delete;
    ~Visitor();

    void Send(const Reply& reply) { Send(reply.Data()); }
    void Send(ByteSpan bytes) { m_outgoing.insert(m_outgoing.end(), bytes.begin(), bytes.end()); }
    // After what has been sent so far.
    void HangUp() { m_isOpen = false; }

    Server& m_server;
    // Set by the stage's first request. No other answer runs before that, so the others need not check.
    Account* m_account = nullptr;
    Character* m_character = nullptr; // on the map server only

private:
    friend class Server;

    void Receive();
    // Empty until a whole one is there.
    Bytes TakeRequest();
    void Flush();

    Stage m_stage;
    int m_descriptor;
    bool m_isOpen = true;
    uint32_t m_keyState = 0x0c6e3b95;
    Bytes m_incoming;
    Bytes m_outgoing;
};

// A request comes with its plain id.
using Answer = std::function<void(Visitor& visitor, ByteView request)>;

class Server {
public:
    // Reads the maps' walking grids from the generated world. Throws when it cannot listen.
    explicit Server(std::string worldFolder);
    Server(const Server&) = delete;
    ~Server();

    uint16_t Port(Stage stage) const { return m_listeners[static_cast<size_t>(stage)].port; }
    const std::string& WorldFolder() const { return m_worldFolder; }

    // Does what is due, after waiting at most so long for something to arrive. There is no thread.
    void Step(int waitMs = 0);

    // For tests: replaces the answer to one id, or adds one.
    void Script(uint16_t id, Answer answer) { m_scripted[id] = std::move(answer); }
    const std::vector<Bytes>& Requests() const { return m_requests; }
    void KeepRequests() { m_keepsRequests = true; }

    // Those on the map server, in the order of their coming.
    std::vector<Visitor*> Players();

    Account* FindAccount(uint32_t id);
    uint32_t NewId() { return ++m_lastId; }

    // Hears what the players do, a line each, such as "Marrow is on tarnwick". Tests leave it unset.
    std::function<void(std::string_view line)> m_onDeed;

    std::list<Account> m_accounts;

private:
    struct Listener {
        int descriptor = -1;
        uint16_t port = 0;
    };

    static Listener Listen();
    void Wait(int waitMs);
    void Dispatch(Visitor& visitor, const Bytes& request);

    std::string m_worldFolder;
    std::array<Listener, 3> m_listeners;
    std::list<Visitor> m_visitors;
    std::map<uint16_t, Answer> m_scripted;
    std::vector<Bytes> m_requests;
    bool m_keepsRequests = false;
    uint32_t m_lastId = 2'000'000;
};

} // namespace sample
