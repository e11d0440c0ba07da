// The real log-in mode. Its servers are a socket that only listens; the test feeds what they would send.
#pragma once

#include "core/ClientInfo.h"
#include "net/CLoginMode.h"
#include "script/Messages.h"
#include "session/CSession.h"
#include "support/Client.h"
#include "ui/framework/UIWindowMgr.h"
#include "ui/login/UIMessageBox.h"

#include <netinet/in.h>
#include <unistd.h>

using testing::ElementsAre;

// Runs the real log-in mode against a listening loopback socket, while the servers' answers are
// fed straight into the connection's queue. The constructor opens the port and hooks the client's
// setup; a test then walks forward with SignIn, AcceptAccount or ReachCharacters, each of which
// builds on the screen the one before it has reached. Modes other than the log-in are replaced by
// a stage that records its messages.
class AtLogin : public Client {
protected:
    static constexpr uint32_t kAccountId = 2000001;

    // Read when the client starts, so it has to be set before Start, as RestartAs does.
    std::function<void(ClientInfo&)> m_configure;
    uint16_t m_port = 0;

    AtLogin()
    {
        // No port is given, so the system picks a free one and getsockname tells which. Tests
        // running at the same time in other processes therefore do not collide.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) + listen(m_listener, 64), 0);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
        m_setup.makeMode = [this](ModeType type) -> std::unique_ptr<CMode> {
            if (type == ModeType::Login)
                return std::make_unique<CLoginMode>();
            return std::make_unique<StageMode>(m_record.modeMessages);
        };
        m_setup.configure = [this](ClientInfo& config) {
            config.connection.port = config.connections.at(0).port = m_port;
            // Runs after the port is filled in, so a test can still override it.
            if (m_configure)
                m_configure(config);
        };
    }
    ~AtLogin() override { close(m_listener); }

    static CLoginMode& Mode() { return *ModeMgr().GetLoginMode(); }

    void RestartAs(ServiceType service)
    {
        m_configure = [service](ClientInfo& config) { config.serviceType = service; };
        ASSERT_TRUE(Start());
    }

    void Receive(const Packet& packet)
    {
        // The bytes bypass the socket, so no server thread is needed.
        Connection().Feed(packet.Build());
        Frames(2);
    }

    // Closes the next box with a key, and keeps its text.
    void AnswerBox(Key key = Key::Return)
    {
        WhenModal([this, key] {
            // The text is taken before the key, which may destroy the box. A modal window of
            // another type makes the cast throw.
            m_boxes.push_back(dynamic_cast<UIMessageBox&>(*WindowMgr().GetModalWindow()).Text());
            Press(key);
        });
    }

    void Push(WindowId window, ButtonId id)
    {
        const UIWindow* button = dynamic_cast<UIFrameWnd&>(*WindowMgr().GetWindow(window)).FindChild(id);
        ASSERT_TRUE(button && button->GetShow());
        Click(button->GetGlobalCoor({5, 5}));
        Frames();
    }

    void SignIn(std::string_view account = "marrow", std::string_view password = "secret")
    {
        // With several connections to choose from, a Return first accepts the preselected one;
        // otherwise the account field is already there.
        if (Mode().CurrentState() == LoginState::ChooseConnection)
            Press(Key::Return);
        Frames();
        Type(account);
        Press(Key::Tab);
        Type(password);
        Press(Key::Return);
        Frames();
    }

    Packet& AddServer(Packet& packet, std::string_view name, int state = 0)
    {
        // One entry is 32 bytes: 4 + 2 + 20 + 2 + 2 + 2. The constant is loopback in network order
        // once written low byte first.
        return packet.U32(0x0100007F).U16(m_port).Text(name, 20).U16(12).U16(state).U16(0);
    }

    void AcceptAccount()
    {
        Packet accept(0x0069);
        // The fixed part ends with the byte at 46, so the entries start at 47. The inner call runs
        // first, which puts "Paid" ahead of "Tarn".
        accept.U32(11).U32(kAccountId).U32(22).At(46).U8(11);
        Receive(AddServer(AddServer(accept, "Paid", 3), "Tarn"));
    }

    static Bytes Character(int slot, std::string_view name, uint32_t deleteTime = 0)
    {
        // The record is 144 bytes long, with the slot at offset 108 and the delete time at 128.
        // The slot also goes into the character's id, so two characters in different slots never
        // share one.
        ByteWriter record;
        record.U32(150000 + slot)
            .U32(77)
            .U32(500)
            .Zeros(30)
            .U32(40)
            .U32(45)
            .U16(9)
            .U16(11)
            .U16(150)
            .U16(1)
            .U16(2)
            .U16(0);
        record.U16(12).Zeros(14).Text(name, 24).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6).U8(slot).Zeros(3);
        return record.Text("tarnwick.gat", 16).U32(deleteTime).U32(0).U32(1).U32(1).Take();
    }

    // Nine slots unless told, of which six can be made in; Ann is in slot 0 and Bram in slot 4.
    void ReachCharacters(int slots = 9)
    {
        SignIn();
        AcceptAccount();
        Press(Key::Return);
        Frames();
        // Four raw bytes without a packet id come ahead of the first packet, and a frame runs
        // before the packets follow.
        Connection().Feed(Bytes(4));
        Frames();
        Receive(Packet(0x082D).U8(slots).U8(0).U8(0).U8(6).U8(slots).Zeros(20));
        Receive(Packet(0x006B).At(27).Append(Character(0, "Anna")).Append(Character(4, "Bram")));
        Receive(Packet(0x08B9));
    }

    const Bytes& LastSent() const { return m_record.sent.at(m_record.sent.size() - 1); }

    TextLines m_boxes;

private:
    // Initialized before the constructor's body runs, which already binds it.
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
};
