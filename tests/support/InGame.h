// The fixture of the tests that play: the real in-game mode on the small test map, with no log-in and no server.
#pragma once

#include "actor/ActorRecords.h"
#include "gamemode/CGameMode.h"
#include "net/Packet.h"
#include "net/PacketView.h"
#include "sample/Landmarks.h"
#include "support/Client.h"
#include "ui/framework/ButtonId.h"
#include "ui/framework/ChatLines.h"
#include "ui/framework/WindowMsg.h"

struct WindowMessage {
    WindowId window;
    WindowMsg msg;
    std::array<MsgArg, 4> args; // a pointer among them is stale: look at those in m_onWindowMessage
};

struct ChatLine {
    std::string text;
    Bgr colour;
    ChatKind kind = ChatKind::General;
    std::string speaker;

    bool operator==(const ChatLine&) const = default;
};

void PrintTo(const ChatLine& line, std::ostream* out);

// Every window that is made by id is a stand-in, which only records its messages and lets the mouse through, so a
// test means the same whatever the real window does. So is a message box, which answers itself after a frame.
class InGame : public Client {
protected:
    static constexpr uint32_t kPlayerId = 2'000'001;
    static constexpr uint32_t kNpcId = 110'001;
    static constexpr uint32_t kMonsterId = 110'002;
    static constexpr uint32_t kOtherPlayerId = 2'000'002;
    static constexpr std::string_view kPlayerName = "Ansa";
    static constexpr Point kStart = sample::kYardStart;

    InGame();
    void SetUp() override;

    // For a derived fixture's constructor.
    std::string m_map{sample::kYard};
    Point m_startCell = kStart;
    std::vector<WindowId> m_realWindows;
    bool m_allWindowsReal = false; // boxes too: see WhenModal

    // Enters a map as after a log-in, and then forgets what was recorded.
    void Enter(std::string_view map, Point cell);
    void ClearRecords();

    // Look them up again after the map has changed.
    static CGameMode& Mode() { return *GameMode(); }
    static CGameActor& Player();

    // Handled at once, without a frame. An id without a handler fails the test.
    void Receive(const Packet& packet);
    // Through the connection and the pump, in one frame.
    void Arrive(std::initializer_list<Packet> packets);

    // Standing, and drawn once so that they can be pointed at.
    CGameActor& Spawn(const ACTOR_ENTRY_INFO& entry);
    CGameActor& SpawnNpc(uint32_t id, Point cell);
    CGameActor& SpawnMonster(uint32_t id, Point cell);
    CGameActor& SpawnPc(uint32_t id, Point cell);
    void Name(uint32_t id, std::string_view name); // as if the server had told it

    static Point OnScreen(Point cell);
    static Point OnScreen(const CGameActor& actor); // a little above its feet

    std::vector<uint16_t> SentIds() const;
    std::vector<Bytes> Sent(uint16_t id) const;
    // Empty when there is none, so that every field reads 0. Good until the next request.
    PacketView LastSent() const;
    PacketView LastSent(uint16_t id) const;
    bool WasSent(const Packet& packet) const; // byte for byte

    std::vector<ChatLine> m_chatLines; // while the chat window is a stand-in
    std::vector<std::string> ChatTexts() const;

    std::vector<std::string> m_boxTexts;
    ButtonId m_boxAnswer = ButtonId::Ok;

    std::vector<WindowMessage> m_windowMessages;
    std::vector<WindowMessage> MessagesTo(WindowId window) const;
    std::vector<WindowMessage> MessagesTo(WindowId window, WindowMsg msg) const;
    // Runs inside the call, and may answer for the window.
    std::function<MsgArg(WindowId, WindowMsg, const MsgArgs&)> m_onWindowMessage;

private:
    class StandIn;
    class StandInBox;

    void UseStandIns();

    CGameActor& SpawnJob(uint32_t id, int job, Point cell);
    MsgArg Note(WindowId window, WindowMsg msg, const MsgArgs& args);
};
